#pragma once

#include <cstdint>
#include <string_view>

namespace parameters {

// The seconds since midnight of a typed clock text such as "12:05:30" or "7:5:3". The text
// is read in up to three parts, hours, minutes and seconds: a part is its first character
// and the second one unless that is a blank, ":", "," or "."; one separator character
// follows it. Reading stops at the first part that is not a number or is out of range
// (hours above 23, minutes or seconds above 59; a sign other than "+" or a fraction is no
// number here), keeping what the earlier parts added.
std::int32_t parseClock(std::string_view text);

}  // namespace parameters
