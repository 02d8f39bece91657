#pragma once

#include "platform/graphics.h"

namespace ui {

// Draws through a view port while it lives: sets the rectangle (coordinates relative to its
// corner, clipped to it when clip is set) and puts the one before back when it ends.
class ViewPortScope {
 public:
  ViewPortScope(int x1, int y1, int x2, int y2, bool clip);
  ~ViewPortScope();
  ViewPortScope(const ViewPortScope&) = delete;
  ViewPortScope& operator=(const ViewPortScope&) = delete;

 private:
  platform::ViewPort before_;
};

}  // namespace ui
