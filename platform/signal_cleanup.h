#pragma once

#include <string>

namespace platform {

// A file name that is removed if the process is ended by SIGTERM, SIGINT or SIGHUP while this
// object lives: the temporary file of a write in progress. Only signals left to their default
// action are taken over (the process still ends by the signal, after the removal); a program
// that handles a signal itself ends its writes on its own. A name longer than the host's
// path limit, or beyond the few writes that can be in progress at once, is not watched.
class RemovedOnSignal {
 public:
  RemovedOnSignal() = default;
  explicit RemovedOnSignal(const std::string& path);
  RemovedOnSignal(RemovedOnSignal&& other) noexcept;
  RemovedOnSignal& operator=(RemovedOnSignal&& other) noexcept;
  ~RemovedOnSignal();

  // Stops watching the name (the file has been renamed or removed).
  void release();

 private:
  int slot_ = -1;
};

}  // namespace platform
