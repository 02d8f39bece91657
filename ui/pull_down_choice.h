#pragma once

#include <memory>
#include <optional>

#include "ui/menu.h"

namespace ui {

// Runs a drawn pull-down until an item is chosen with Enter or a click (its command id is
// returned), Esc is pressed or a left click beside the items drops it (none). The menu is closed on
// return; a dropping click is waited out so that it reaches nothing under the menu.
std::optional<int> choosePullDownItem(std::unique_ptr<Menu>& menu);

}  // namespace ui
