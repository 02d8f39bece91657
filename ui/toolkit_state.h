#pragma once

#include <cstdint>
#include <string>

#include "platform/image.h"
#include "ui/current_part.h"
#include "ui/info_box.h"
#include "ui/input.h"

namespace ui {

// What the toolkit's loops share while the program runs. The program object holds the one
// toolkit state; a fresh one starts with the pointer hidden and no key taken.
class ToolkitState {
 public:
  ToolkitState();
  ToolkitState(const ToolkitState&) = delete;
  ToolkitState& operator=(const ToolkitState&) = delete;

 private:
  CurrentPart<ToolkitState> current_;

 public:
  MouseState mouse;
  // The last key any loop took: its character code, or its scan code when it has none.
  std::uint8_t lastKey = 0;
  // Set by pollKey: a key was taken, and it had no character code.
  bool keyAvailable = false;
  bool extendedKey = false;
  // The text the last confirmed editLine gave back.
  std::string editResult;
  // The one notice record the program shares: only one notice is on the screen at a time.
  InfoBox infoBox;
  // The one-pixel image the rubber-band lines are put with.
  platform::Image xorBrush;
};

// The toolkit state of the running program.
ToolkitState& toolkit();

}  // namespace ui
