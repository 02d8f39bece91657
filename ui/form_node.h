#pragma once

#include <cstdint>
#include <memory>

#include "ui/button.h"

namespace ui {

// One control of a dialog form in the form's ring, or the empty node that ends the chain
// (no control, no next). The node owns its control.
struct FormNode {
  FormNode* next = nullptr;
  FormNode* prev = nullptr;
  std::unique_ptr<Button> control;
  // The number the owner gave the control; the owner tells the focused control by it.
  std::uint8_t identifier = 0;
};

}  // namespace ui
