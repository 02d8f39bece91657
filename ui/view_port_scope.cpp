/*
 * Swaps the shared view port, so nested scopes must end in reverse order.
 */
#include "ui/view_port_scope.h"

#include "ui/machine_access.h"

namespace ui {

ViewPortScope::ViewPortScope(int x1, int y1, int x2, int y2, bool clip)
    : before_(gfx().getViewSettings()) {
  // Must follow the save into before_, or the old rectangle is lost.
  gfx().setViewPort(x1, y1, x2, y2, clip);
}

ViewPortScope::~ViewPortScope() {
  gfx().setViewPort(before_.x1, before_.y1, before_.x2, before_.y2, before_.clip);
}

}  // namespace ui
