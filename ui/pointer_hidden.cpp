/*
 * Pairs one hidePointer call with one showPointer call per scope.
 */
#include "ui/pointer_hidden.h"

#include "ui/input.h"

namespace ui {

PointerHidden::PointerHidden() {
  hidePointer(mouseState());
}

PointerHidden::~PointerHidden() {
  showPointer(mouseState());
}

}  // namespace ui
