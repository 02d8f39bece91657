#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/image.h"

namespace ui {

// The root of every screen object: a 3-D push button with a caption. Descendants keep the
// virtual operations in this order and override what they need; the destructor stands in
// the slot of the done operation.
class Button {
 public:
  // Caption cut to 20 characters; width from the caption, one line high, drawn raised.
  Button(int x, int y, std::string_view caption);
  Button(const Button&) = delete;
  Button& operator=(const Button&) = delete;

  // Saves the background under the button (cut at the screen's right and bottom edges) and
  // draws it pressed or raised as the pressed flag says.
  virtual void draw();
  // Puts the saved background back. Does nothing when nothing is saved.
  virtual void hide();
  virtual ~Button();
  // Sunken look, caption moved down and right, then the press delay so the press is seen.
  virtual void press();
  // Raised look.
  virtual void release();
  // Blue bar with a yellow caption; shows the pointer.
  virtual void highlight();
  // Grey bar with a black caption; leaves the pointer hidden.
  virtual void unhighlight();
  virtual void handleKey() {}
  // Told after a drag has moved the object; a and b are the pointer position.
  virtual void moved(int& a, int& b) { (void)a, (void)b; }

  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::string caption;
  // Empty while the button is not drawn.
  platform::Image savedImage;
  // Child windows tell their kind by this code and are handed the pointer through onPointer.
  char kindCode = 0;
  bool pressed = false;
  std::function<void()> onPointer;

 protected:
  // The caption as shown, in colour at (tx, ty), in the size-5 font.
  void drawCaption(int tx, int ty, int colour) const;
};

// How long a pressed button stays visibly pressed before anything else happens.
constexpr std::int32_t kPressDelayMs = 100;

}  // namespace ui
