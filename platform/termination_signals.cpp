#include "platform/termination_signals.h"

#include <csignal>
#include <initializer_list>

namespace platform {

namespace {

volatile std::sig_atomic_t signalled = 0;

extern "C" void noteTerminationSignal(int) {
  signalled = 1;
}

}  // namespace

void installTerminationSignals() {
  struct sigaction action {};
  action.sa_handler = noteTerminationSignal;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
}

bool terminationSignalled() {
  return signalled != 0;
}

}  // namespace platform
