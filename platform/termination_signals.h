#pragma once

namespace platform {

// SIGTERM, SIGHUP and SIGINT ask the program to end, as closing the window does, except that
// nobody is there to answer a question: the program then keeps unsaved work without asking.
// The handlers only note the signal; the keyboard reports it as a close request.
void installTerminationSignals();
// Whether one of those signals came.
bool terminationSignalled();

}  // namespace platform
