#pragma once

#include "ui/menu.h"

namespace app {

// The time-scale bar's items "second", "minute", "hour", "hh:mm:ss", as the time unit
// codes they set.
enum class TimeUnitCommand : char { second = 's', minute = 'm', hour = 'h', clock = 'a' };

// Sets the time unit the bar's item stands for.
void setTimeUnit(TimeUnitCommand unit);

// Whether the current window shows time on one of its axes.
bool currentWindowShowsTime();

// Shows the current window over its full automatic range in the new unit: the open menu
// chain from innermost up is hidden while the window is redrawn, then drawn again.
void applyTimeUnit(ui::Menu& innermost);

}  // namespace app
