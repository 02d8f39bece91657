#pragma once

#include <memory>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/dos_files.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"

namespace platform {

// The PC the program runs on: screen, input devices, clock, speaker and disks, all in front
// of one backend.
class Machine {
 public:
  explicit Machine(std::unique_ptr<Backend> backend);
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  Backend& backend() { return *backend_; }

 private:
  std::unique_ptr<Backend> backend_;

 public:
  Graphics graphics;
  Keyboard keyboard{*backend_};
  MouseDriver mouse{*backend_};
  Clock clock{*backend_};
  Speaker speaker{*backend_};
  DosFileSystem files;
};

// The machine the program is running on. installMachine replaces it (tests install a fresh
// one for every case); before the first install a machine with a NullBackend is made.
// removeMachine ends the installed one, so its devices go while the program that used them
// still decides the order.
Machine& machine();
Machine& installMachine(std::unique_ptr<Backend> backend);
void removeMachine();

}  // namespace platform
