#pragma once

#include <memory>
#include <string_view>

#include "platform/machine.h"
#include "platform/script_backend.h"
#include "ui/input.h"

namespace test_support {

inline constexpr std::uint64_t kTenOClock = 10ull * 3600 * 1000;

// Opens the machine's screen the way the program opens it.
inline platform::Graphics& startMachine(platform::Machine& machine) {
  machine.graphics.initGraph();
  machine.graphics.setTextStyle(5);
  machine.graphics.setTextJustify(platform::HorizontalJustify::kLeft,
                                  platform::VerticalJustify::kCentre);
  return machine.graphics;
}

// Installs a fresh machine whose input comes from the script text, started by startMachine.
inline platform::ScriptBackend& installScript(std::string_view script,
                                              std::uint64_t startMilliseconds = kTenOClock) {
  auto backend = std::make_unique<platform::ScriptBackend>(platform::parseScript(script, "test"),
                                                           startMilliseconds);
  auto& ref = *backend;
  startMachine(platform::installMachine(std::move(backend)));
  return ref;
}

// Installs a fresh machine without input, started by startMachine.
inline platform::Graphics& installQuietMachine() {
  return startMachine(platform::installMachine(std::make_unique<platform::NullBackend>()));
}

inline platform::Graphics& screen() {
  return platform::machine().graphics;
}

}  // namespace test_support
