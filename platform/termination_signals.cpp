#include "platform/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace platform {

namespace {

// Written by the handler, read by the program: lock-free by the type's contract.
volatile std::sig_atomic_t signalled = 0;
int pipeEnds[2] = {-1, -1};

extern "C" void onTerminationSignal(int) {
  signalled = 1;
  if (pipeEnds[1] >= 0) {
    const char byte = 1;
    // A full pipe already wakes its reader; nothing to do when the write fails.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
  }
}

}  // namespace

void installTerminationSignals() {
  if (pipeEnds[0] < 0 && ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
    pipeEnds[0] = pipeEnds[1] = -1;
  }
  struct sigaction action {};
  action.sa_handler = onTerminationSignal;
  sigemptyset(&action.sa_mask);
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) sigaction(number, &action, nullptr);
}

bool terminationSignalled() {
  return signalled != 0;
}

int terminationSignalDescriptor() {
  return pipeEnds[0];
}

}  // namespace platform
