#pragma once

#include <cstdint>
#include <ctime>
#include <ostream>
#include <string>

namespace platform {

// A file's date and time stamp in the packed form DOS keeps in a directory entry:
// date = (year - 1980) << 9 | month << 5 | day, time = hour << 11 | minute << 5 | second / 2.
struct DosDateTime {
  std::uint16_t date = (1 << 5) | 1;  // 1 January 1980, the earliest stamp DOS can hold
  std::uint16_t time = 0;

  static DosDateTime pack(int year, int month, int day, int hour = 0, int minute = 0,
                          int second = 0);
  // The local time of a host time stamp, held to the years 1980..2107 that the packed
  // form can express.
  static DosDateTime fromUnixTime(std::time_t seconds);
  std::time_t toUnixTime() const;

  int year() const { return 1980 + (date >> 9); }
  int month() const { return (date >> 5) & 0x0F; }
  int day() const { return date & 0x1F; }
  int hour() const { return time >> 11; }
  int minute() const { return (time >> 5) & 0x3F; }
  int second() const { return (time & 0x1F) * 2; }

  bool operator==(const DosDateTime&) const = default;
};

std::ostream& operator<<(std::ostream& out, const DosDateTime& stamp);

// "05-03-97": day, month and the last two digits of the year, as the file lists show it.
std::string dashedDate(const DosDateTime& stamp);
// "05.03.1997": day, month and the four-digit year, as the survey tables write it.
std::string dottedDate(const DosDateTime& stamp);

}  // namespace platform
