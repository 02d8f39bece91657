/*
 * Checks the packed DOS date and time: its bit fields, its conversion to and from Unix time, and
 * its two text forms. The conversion tests go through toUnixTime and back instead of naming Unix
 * values, so they do not depend on the time zone of the host.
 */
#include "platform/dos_time.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(DosTime, PackedFields) {
  const DosDateTime stamp = DosDateTime::pack(1997, 3, 5, 14, 7, 33);
  EXPECT_EQ(stamp.date, ((1997 - 1980) << 9) | (3 << 5) | 5);
  // Seconds are stored halved: 33 becomes 16 and reads back as 32.
  EXPECT_EQ(stamp.time, (14 << 11) | (7 << 5) | 16);
  EXPECT_EQ(stamp.year(), 1997);
  EXPECT_EQ(stamp.month(), 3);
  EXPECT_EQ(stamp.day(), 5);
  EXPECT_EQ(stamp.hour(), 14);
  EXPECT_EQ(stamp.minute(), 7);
  EXPECT_EQ(stamp.second(), 32);  // two-second steps
}

TEST(DosTime, HostTimeRoundTripsThroughLocalTime) {
  // The seconds are even, since an odd value would come back one lower. The first and last stamps
  // are the ends of the range.
  const DosDateTime stamps[] = {
      DosDateTime::pack(1980, 1, 1),
      DosDateTime::pack(1997, 3, 5, 14, 7, 32),
      DosDateTime::pack(2000, 2, 29, 23, 59, 58),
      DosDateTime::pack(2024, 7, 1, 0, 0, 2),
      DosDateTime::pack(2107, 12, 31, 23, 59, 58),
  };
  for (const DosDateTime& stamp : stamps) {
    EXPECT_EQ(DosDateTime::fromUnixTime(stamp.toUnixTime()), stamp) << stamp;
  }
}

TEST(DosTime, HostTimesOutsideTheDosRangeAreHeldToIt) {
  EXPECT_EQ(DosDateTime::fromUnixTime(0), DosDateTime::pack(1980, 1, 1));
  EXPECT_EQ(DosDateTime::fromUnixTime(-1000), DosDateTime::pack(1980, 1, 1));
  const DosDateTime late = DosDateTime::pack(2107, 12, 31, 23, 59, 58);
  // 400 days past the last stamp is far more than a time zone offset could hide.
  EXPECT_EQ(DosDateTime::fromUnixTime(late.toUnixTime() + 86400 * 400), late);
}

TEST(DosTime, DateTexts) {
  const DosDateTime stamp = DosDateTime::pack(1997, 3, 5);
  EXPECT_EQ(dashedDate(stamp), "05-03-97");
  EXPECT_EQ(dottedDate(stamp), "05.03.1997");
  EXPECT_EQ(dashedDate(DosDateTime::pack(2003, 11, 28)), "28-11-03");
  EXPECT_EQ(dottedDate(DosDateTime::pack(2003, 11, 28)), "28.11.2003");
}

}  // namespace
}  // namespace platform
