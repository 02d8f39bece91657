/*
 * Checks that the list counts of a curve record can be read from its serialized bytes without
 * loading the whole record. Each test builds a record, serializes it and passes the bytes through
 * countsOf, which hands readListCounts the size and a callback fetching 16 bits at an offset.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "files/curve_record.h"
#include "survey/list_counts.h"

namespace {

using curve::CurveKind;

// The list lengths 3, 1, 4, 2 and 5 all differ, so a count read from another list's place shows up
// as a mismatch.
files::CurveRecord recordWithLists(CurveKind kind) {
  files::CurveRecord r;
  r.kind = kind;
  r.axList.resize(3, {80, 5, 70, 7});
  r.amList.resize(1, {5, 80, 10, 70});
  r.pointsList.resize(4, {60, 15});
  r.collapseList.resize(2, {30, 30});
  if (kind == CurveKind::DPS) r.depositionList.resize(5);
  r.points.resize(7);
  return r;
}

std::optional<survey::ListCounts> countsOf(const std::vector<std::uint8_t>& bytes, CurveKind kind) {
  return survey::readListCounts(kind, bytes.size(), [&](std::uint64_t at) {
    // memcpy because an offset into the bytes need not be aligned for a 16-bit read.
    std::uint16_t count;
    std::memcpy(&count, bytes.data() + at, 2);
    return std::optional<std::uint16_t>(count);
  });
}

TEST(ListCounts, ReadAtTheOffsetsOfEveryKind) {
  for (const CurveKind kind : {CurveKind::ISO, CurveKind::DPS, CurveKind::P_T, CurveKind::HYS}) {
    const auto bytes = files::serializeCurveRecord(recordWithLists(kind));
    // Kinds other than DPS have no strokes, so their last count must come back as 0.
    const survey::ListCounts expected{3, 1, 4, 2,
                                      static_cast<std::uint16_t>(kind == CurveKind::DPS ? 5 : 0)};
    EXPECT_EQ(countsOf(bytes, kind), expected) << static_cast<int>(kind);
  }
}

TEST(ListCounts, AFileTooShortForItsCountsGivesNone) {
  for (const CurveKind kind : {CurveKind::ISO, CurveKind::DPS}) {
    files::CurveRecord record = recordWithLists(kind);
    // Without points the file ends with the data the counts depend on, so losing even the last
    // byte must give none.
    record.points.clear();
    const auto whole = files::serializeCurveRecord(record);
    EXPECT_TRUE(countsOf(whole, kind));
    // Cut anywhere before the points: a count, an entry, a text or the substrate size missing.
    for (const std::size_t cut : {std::size_t{0}, std::size_t{85}, std::size_t{200},
                                  whole.size() - 300, whole.size() - 1}) {
      const std::vector<std::uint8_t> part(whole.begin(), whole.begin() + cut);
      EXPECT_FALSE(countsOf(part, kind)) << cut;
    }
  }
  // A count far beyond what the file holds is not believed.
  auto bytes = files::serializeCurveRecord(recordWithLists(CurveKind::ISO));
  // Sets both bytes of a count to FF, making it 65535 entries; the cut at 85 above leaves just one
  // of these bytes.
  bytes[84] = 0xFF, bytes[85] = 0xFF;
  EXPECT_FALSE(countsOf(bytes, CurveKind::ISO));
}

}  // namespace
