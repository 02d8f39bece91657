/*
 * Converts between host time stamps and the packed DOS date and time, and formats stamps as text.
 * Both conversions use the host's local time zone, so the same stamp stands for different moments
 * in different zones.
 */
#include "platform/dos_time.h"

#include <algorithm>
#include <cstdio>

namespace platform {

DosDateTime DosDateTime::pack(int year, int month, int day, int hour, int minute, int second) {
  DosDateTime stamp;
  // 5 March 1997 packs to 17 << 9 | 3 << 5 | 5 = 8805. Nothing is range-checked, so callers must
  // pass values that fit their fields.
  stamp.date = static_cast<std::uint16_t>(((year - 1980) << 9) | (month << 5) | day);
  // Halving drops odd seconds: 31 is stored as 15 and reads back as 30.
  stamp.time = static_cast<std::uint16_t>((hour << 11) | (minute << 5) | (second / 2));
  return stamp;
}

DosDateTime DosDateTime::fromUnixTime(std::time_t seconds) {
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return DosDateTime{};
  const int year = local.tm_year + 1900;
  // An earlier year would make the year field negative, so it becomes the default stamp.
  if (year < 1980) return DosDateTime{};
  if (year > 2107) return pack(2107, 12, 31, 23, 59, 58);
  // A leap second (tm_sec 60) still fits the packed field's 0..29 range as 58.
  return pack(year, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
              std::min(local.tm_sec, 59));
}

std::time_t DosDateTime::toUnixTime() const {
  std::tm local{};
  local.tm_year = year() - 1900;
  local.tm_mon = month() - 1;
  local.tm_mday = day();
  local.tm_hour = hour();
  local.tm_min = minute();
  local.tm_sec = second();
  // Lets mktime work out whether daylight saving time applied on that date.
  local.tm_isdst = -1;
  return std::mktime(&local);
}

std::ostream& operator<<(std::ostream& out, const DosDateTime& stamp) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", stamp.year(), stamp.month(),
                stamp.day(), stamp.hour(), stamp.minute(), stamp.second());
  return out << text;
}

std::string dashedDate(const DosDateTime& stamp) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d-%02d-%02d", stamp.day(), stamp.month(),
                stamp.year() % 100);
  return text;
}

std::string dottedDate(const DosDateTime& stamp) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", stamp.day(), stamp.month(), stamp.year());
  return text;
}

}  // namespace platform
