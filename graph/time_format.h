#pragma once

#include <string>

namespace graph {

// A time value (in seconds) as the chosen time unit shows it: 's' seconds, 'm' minutes and
// 'h' hours as a whole number when the value is whole in that unit and with two decimals
// otherwise; 'a' the clock text of wholeSeconds (the value truncated toward zero). Any
// other unit gives an empty text.
std::string formatTime(double value, double wholeSeconds, char timeUnit);

// "hh:mm:ss" (8 characters), each part cut to two digits, so that 100 hours show as "10";
// a negative time is the text of its size led by a minus.
std::string formatClock(double seconds);

}  // namespace graph
