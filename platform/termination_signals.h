#pragma once

namespace platform {

// SIGTERM, SIGINT and SIGHUP ask the program to end as a closed window does. Their handlers
// only set a flag and write one byte to a pipe (both safe in a handler); the keyboard turns
// the flag into its close request, and a backend that blocks watches the pipe to wake.
void installTerminationSignals();

// A termination signal has arrived.
bool terminationSignalled();

// The read end of the pipe the handlers write to, or -1 before the install.
int terminationSignalDescriptor();

}  // namespace platform
