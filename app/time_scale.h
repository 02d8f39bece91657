#pragma once

#include "ui/menu.h"

namespace app {

// Sets the time unit from the time-scale bar's item index: second, minute, hour, hh:mm:ss.
void setTimeUnit(int index);

// Whether the current window shows time on one of its axes.
bool currentWindowShowsTime();

// Shows the current window over its full automatic range in the new unit: the open menu
// chain from innermost up is hidden while the window is redrawn, then drawn again.
void applyTimeUnit(ui::Menu& innermost);

}  // namespace app
