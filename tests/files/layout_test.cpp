/*
 * Pins down the byte layout of curve records from both sides: serialized samples are inspected at
 * fixed offsets, and hand-made byte strings are parsed and compared field by field. A record is a
 * header, four counted lists, ten texts of 256 bytes, for DPS a deposition section, and then the
 * points. The bytes do not tell the kind, so tests set it on the record before parsing, and it
 * decides the header's layout. Further tests cover round trips, ignored filler, and cut or
 * oversized input, for which the parser names the section that failed.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "files/curve_record.h"
#include "files/header_fields.h"
#include "tests/support/sample_record.h"

namespace {

using curve::CurveKind;
using files::CurveRecord;
using files::RecordProblem;

// Copies the bytes because the offset need not be aligned: lists follow two-byte counts and
// strokes take 29 bytes. The value is read in the host's byte order, and the caller must keep
// offset plus size within the vector.
template <class T>
T at(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

constexpr CurveKind kKinds[] = {CurveKind::ISO, CurveKind::DPS, CurveKind::P_T, CurveKind::HYS};

// A point takes 20 bytes, and six fill 120 bytes of a 500-byte record. Only a record with more
// points after it is padded, so 6 points take 120 bytes but 7 take 500 + 20 = 520. For 16001
// points, 2666 full records and 5 points give 1333000 + 100 bytes.
TEST(CurveLayout, PointDataTakesRecordsOfSixAndAnUnpaddedTail) {
  const struct {
    std::size_t points, bytes;
  } cases[] = {{0, 0}, {1, 20}, {6, 120}, {7, 520}, {12, 620}, {13, 1020}, {16001, 1333100}};
  for (const auto& c : cases) {
    EXPECT_EQ(files::pointDataSize(c.points), c.bytes) << c.points;
    CurveRecord record = test_support::sampleRecord(CurveKind::ISO, c.points);
    // With the lists empty, only their four two-byte counts remain, which is the 8 in the size
    // below; 84 is the ISO header and 2560 the ten texts.
    record.axList.clear(), record.amList.clear(), record.pointsList.clear();
    record.collapseList.clear();
    const std::vector<std::uint8_t> bytes = files::serializeCurveRecord(record);
    EXPECT_EQ(bytes.size(), 84 + 8 + 2560 + c.bytes) << c.points;
    EXPECT_EQ(files::storedPointCount(c.bytes), c.points);
  }
}

TEST(CurveLayout, HeaderFieldsSitAtTheirOffsets) {
  for (CurveKind kind : kKinds) {
    const std::vector<std::uint8_t> bytes =
        files::serializeCurveRecord(test_support::sampleRecord(kind, 7));
    const bool hys = kind == CurveKind::HYS;
    // HYS keeps its relaxation time at offset 40, which pushes the fields from the barrier speed
    // on back by 4 bytes.
    const std::size_t shift = hys ? 4 : 0;
    EXPECT_EQ(at<float>(bytes, 0), 30.0f);
    EXPECT_EQ(at<float>(bytes, 24), 284.5f);
    EXPECT_EQ(at<float>(bytes, 36), 15.0f);
    EXPECT_EQ(at<float>(bytes, 40 + shift), 10.0f) << "barrierSpeed";
    // The sample's process time is one less than its number of points, so 7 points give 6.
    EXPECT_EQ(at<std::int32_t>(bytes, 52 + shift), 6) << "processTime";
    EXPECT_EQ(at<float>(bytes, 64 + shift), 36000.0f) << "startTime";
    // The date code packs year, month and day as year * 65536 + month * 256 + day, here 21
    // December 2026. The year is stored once more as a single just after it.
    EXPECT_EQ(at<std::int32_t>(bytes, 68 + shift), 2026 * 65536 + 12 * 256 + 21);
    EXPECT_EQ(at<float>(bytes, 72 + shift), 2026.0f) << "year";
    EXPECT_EQ(at<float>(bytes, 76 + shift), 90.0f) << "area maximum";
    if (hys) {
      EXPECT_EQ(at<float>(bytes, 40), 60.0f) << "relaxationTime";
      EXPECT_EQ(at<std::int32_t>(bytes, 88), 40) << "hysSplitTime";
    } else if (kind != CurveKind::ISO) {
      EXPECT_EQ(at<float>(bytes, 84), 250.0f) << "troughAreaRef";
      EXPECT_EQ(at<float>(bytes, 88), 12.0f) << "timeZero";
    }
    const std::size_t lists = files::headerSize(kind);
    EXPECT_EQ(at<std::uint16_t>(bytes, lists), 1) << "Ax count";
    EXPECT_EQ(at<float>(bytes, lists + 2), 80.0f);
    // Each list is a two-byte count and its entries. The sample's lists hold 16, 16, 16 and 8
    // bytes, so the texts begin 64 bytes after the header.
    const std::size_t texts = lists + 2 + 16 + 2 + 16 + 2 + 16 + 2 + 8;
    // A text is one length byte and room for 255 characters, so the fifth starts 4 * 256 bytes in
    // and its characters one byte later.
    EXPECT_EQ(bytes[texts + 256 * 4], 4) << "length of text 5";
    EXPECT_EQ(std::string(bytes.begin() + texts + 256 * 4 + 1, bytes.begin() + texts + 256 * 4 + 5),
              "21.5");
    if (kind == CurveKind::DPS) {
      // DPS has four more texts after the common ten, and the strokes follow them.
      const std::size_t strokes = texts + 256 * 14;
      EXPECT_EQ(at<std::uint16_t>(bytes, strokes), 2);
      // A stroke is six singles, a flag byte and one more single: 24 + 1 + 4 = 29 bytes. The flag
      // is at 24, the second stroke starts 29 bytes on, and the substrate size follows both at 58.
      EXPECT_EQ(bytes[strokes + 2 + 24], 0) << "upStroke of the first stroke";
      EXPECT_EQ(bytes[strokes + 2 + 29 + 24], 1) << "upStroke of the second stroke";
      EXPECT_EQ(at<float>(bytes, strokes + 2 + 58), 2.5f) << "substrateSize";
    }
  }
}

// The table's fields that a kind keeps at the start of its records fill its header exactly,
// and each field is named once.
TEST(CurveLayout, TheHeaderTableFillsEachKindsHeader) {
  for (const CurveKind kind : kKinds) {
    std::size_t bytes = 0;
    for (const files::HeaderField& field : files::kHeaderFields) {
      // Fields placed at depositionEnd are stored behind the strokes and so do not count towards
      // the header. Each of the others takes 4 bytes, whether single or integer.
      if (field.place != files::HeaderPlace::depositionEnd && files::keptIn(field.place, kind)) {
        bytes += 4;
      }
    }
    EXPECT_EQ(bytes, files::headerSize(kind)) << curve::extensionOf(kind);
  }
  for (std::size_t i = 0; i < files::kHeaderFields.size(); ++i) {
    // Starting at i + 1 compares each pair once and never a field with itself.
    for (std::size_t k = i + 1; k < files::kHeaderFields.size(); ++k) {
      EXPECT_NE(files::kHeaderFields[i].name, files::kHeaderFields[k].name);
    }
  }
}

// A hand-made header: every 4-byte slot holds its own offset (as an int32 in the int32 slots,
// as a single elsewhere), so each field must come from the offset the layout gives it.
TEST(CurveLayout, HeaderFieldsComeFromTheirOffsets) {
  using Header = curve::ExperimentHeader;
  using Field = float Header::*;
  using Whole = std::int32_t Header::*;
  // These ten slots are the same in both layouts below; the kinds part ways at offset 40.
  const std::vector<std::pair<std::size_t, Field>> common = {
      {0, &Header::pressureRef},     {4, &Header::reserved1},      {8, &Header::reserved2},
      {12, &Header::reserved3},      {16, &Header::reserved4},     {20, &Header::reserved5},
      {24, &Header::molarMass},      {28, &Header::concentration}, {32, &Header::spreadVolume},
      {36, &Header::evaporationTime}};
  const struct {
    CurveKind kind;
    std::vector<std::pair<std::size_t, Field>> singles;
    std::vector<std::pair<std::size_t, Whole>> wholes;
  } layouts[] = {
      {CurveKind::P_T,
       {{40, &Header::barrierSpeed},
        {44, &Header::depositionPressure},
        {48, &Header::apod},
        {56, &Header::day},
        {60, &Header::month},
        {64, &Header::startTime},
        {72, &Header::year},
        {84, &Header::troughAreaRef},
        {88, &Header::timeZero}},
       {{52, &Header::processTime}, {68, &Header::dateCode}}},
      {CurveKind::HYS,
       {{40, &Header::relaxationTime},
        {44, &Header::barrierSpeed},
        {48, &Header::depositionPressure},
        {52, &Header::apod},
        {60, &Header::day},
        {64, &Header::month},
        {68, &Header::startTime},
        {76, &Header::year}},
       {{56, &Header::processTime}, {72, &Header::dateCode}, {88, &Header::hysSplitTime}}},
  };
  for (const auto& layout : layouts) {
    std::vector<std::uint8_t> bytes(92);
    // Every slot first gets its offset as a single, then the integer slots are overwritten. A
    // field read from the wrong place or as the wrong type therefore shows a wrong number.
    for (std::size_t offset = 0; offset < 92; offset += 4) {
      const float value = static_cast<float>(offset);
      std::memcpy(bytes.data() + offset, &value, 4);
    }
    for (const auto& [offset, field] : layout.wholes) {
      const auto value = static_cast<std::int32_t>(offset);
      std::memcpy(bytes.data() + offset, &value, 4);
    }
    bytes.resize(92 + 4 * 2 + 10 * 256, 0);  // four empty lists, ten empty texts
    CurveRecord read;
    read.kind = layout.kind;
    ASSERT_EQ(files::parseCurveRecord(bytes, read), RecordProblem::none);
    for (const auto& list : {common, layout.singles}) {
      for (const auto& [offset, field] : list) {
        EXPECT_EQ(read.header.*field, static_cast<float>(offset)) << "offset " << offset;
      }
    }
    for (const auto& [offset, field] : layout.wholes) {
      EXPECT_EQ(read.header.*field, static_cast<std::int32_t>(offset)) << "offset " << offset;
    }
    // The area maximum and minimum are neighbours, at 76 and 80, or 4 bytes later in a HYS header.
    const std::size_t areaMaximum = layout.kind == CurveKind::HYS ? 80 : 76;
    EXPECT_EQ(read.header.areaMaximum, static_cast<float>(areaMaximum));
    EXPECT_EQ(read.header.areaMinimum, static_cast<float>(areaMaximum + 4));
  }
}

// A hand-made DPS file after its header: lists in the order Ax, Am, Points, Collapse, the ten
// texts, the four Substrate texts, one 29-byte stroke and the substrate size.
TEST(CurveLayout, ListsTextsAndStrokesComeInTheirOrder) {
  std::vector<std::uint8_t> bytes(92, 0);
  // Counts are stored low byte first. The high byte is fixed at 0, so this helper serves counts
  // below 256 only.
  const auto count = [&](std::uint16_t n) {
    bytes.push_back(static_cast<std::uint8_t>(n)), bytes.push_back(0);
  };
  const auto singles = [&](std::initializer_list<float> values) {
    for (float v : values) {
      std::uint8_t raw[4];
      std::memcpy(raw, &v, 4);
      bytes.insert(bytes.end(), raw, raw + 4);
    }
  };
  count(1), singles({1, 2, 3, 4});     // Ax
  count(1), singles({5, 6, 7, 8});     // Am
  // Ax and Am entries take four singles, but a Points entry takes two, so the same 16 bytes count
  // as two entries here.
  count(2), singles({9, 10, 11, 12});  // Points
  count(0);                            // Collapse
  for (int t = 0; t < 14; ++t) {
    bytes.push_back(1);
    bytes.push_back(static_cast<std::uint8_t>('a' + t));
    // The filler behind the single letter must not show up in the text, which ends where its
    // length byte says.
    bytes.resize(bytes.size() + 254, 0xCC);
  }
  // The flag byte is 0x80 instead of 1, so the parser must not accept 1 alone as an up stroke.
  count(1), singles({13, 14, 15, 16, 17, 18}), bytes.push_back(0x80), singles({19});
  singles({20});                  // substrate size
  singles({21, 22, 23, 24, 25});  // one point

  CurveRecord read;
  read.kind = CurveKind::DPS;
  ASSERT_EQ(files::parseCurveRecord(bytes, read), RecordProblem::none);
  EXPECT_EQ(read.axList, (std::vector<files::StoredPair>{{1, 2, 3, 4}}));
  EXPECT_EQ(read.amList, (std::vector<files::StoredPair>{{5, 6, 7, 8}}));
  EXPECT_EQ(read.pointsList, (std::vector<files::StoredPoint>{{9, 10}, {11, 12}}));
  EXPECT_TRUE(read.collapseList.empty());
  EXPECT_EQ(read.texts[0], "a");
  EXPECT_EQ(read.texts[4], "e") << "subphase, °C";
  EXPECT_EQ(read.texts[13], "n") << "the last Substrate text";
  EXPECT_EQ(read.depositionList,
            (std::vector<files::StoredStroke>{{13, 14, 15, 16, 17, 18, true, 19}}));
  EXPECT_EQ(read.header.substrateSize, 20);
  EXPECT_EQ(read.points, (std::vector<curve::PointValues>{{21, 22, 23, 24, 25}}))
      << "area, pressure, time, trough area, temperature";
}

TEST(CurveLayout, EveryKindParsesBackToTheSameRecord) {
  for (CurveKind kind : kKinds) {
    // The sizes cover no points, one full record without padding, the first padded record, and 40
    // points, which are six padded records and a tail of four.
    for (std::size_t points : {0u, 6u, 7u, 40u}) {
      const CurveRecord record = test_support::sampleRecord(kind, points);
      CurveRecord read;
      read.kind = kind;
      ASSERT_EQ(files::parseCurveRecord(files::serializeCurveRecord(record), read),
                RecordProblem::none);
      EXPECT_EQ(read, record);
    }
  }
}

TEST(CurveLayout, FillerAndTextTailsAreIgnored) {
  const CurveRecord record = test_support::sampleRecord(CurveKind::P_T, 13);
  std::vector<std::uint8_t> bytes = files::serializeCurveRecord(record);
  const std::size_t texts = 92 + 2 + 16 + 2 + 16 + 2 + 16 + 2 + 8;
  // Byte 200 of each text lies behind the sample's short strings, so changing it must not change
  // what is read.
  for (std::size_t i = 0; i < 10; ++i) bytes[texts + 256 * i + 200] = 0xAA;
  const std::size_t points = texts + 2560;
  // Thirteen points make two padded records and a tail of one point. Only bytes 120 to 499 of each
  // padded record are filler; the tail has none.
  for (std::size_t r = 0; r < 2; ++r) {
    for (std::size_t k = 120; k < 500; ++k) bytes[points + 500 * r + k] = 0x7F;
  }
  CurveRecord read;
  read.kind = CurveKind::P_T;
  ASSERT_EQ(files::parseCurveRecord(bytes, read), RecordProblem::none);
  EXPECT_EQ(read, record);
}

// Point data is whole records of 500 bytes and then whole points of 20: anything else was cut
// short (or has stray bytes) and is refused rather than read as far as it goes.
TEST(CurveLayout, PointDataEndingInAPartialPointIsRefused) {
  const std::vector<std::uint8_t> whole =
      files::serializeCurveRecord(test_support::sampleRecord(CurveKind::ISO, 7));
  // Seven points take 520 bytes at the end of the file, so the point data starts that far from the
  // end.
  const std::size_t points = whole.size() - 520;
  // Whole 500-byte records are taken off first, then the rest must divide by 20. Of 513 bytes 13
  // are left over, and of 533 there are 33, one point and 13 stray bytes, so both are refused. No
  // point data at all is a valid record.
  const struct {
    std::size_t pointBytes;
    RecordProblem problem;
  } cases[] = {{0, RecordProblem::none},   {7, RecordProblem::partialPoint},
               {20, RecordProblem::none},  {499, RecordProblem::partialPoint},
               {500, RecordProblem::none}, {513, RecordProblem::partialPoint},
               {520, RecordProblem::none}, {533, RecordProblem::partialPoint}};
  for (const auto& c : cases) {
    std::vector<std::uint8_t> bytes(whole.begin(), whole.begin() + points);
    bytes.resize(points + c.pointBytes, 0x41);
    CurveRecord read;
    EXPECT_EQ(files::parseCurveRecord(bytes, read), c.problem) << c.pointBytes;
  }
}

TEST(CurveLayout, TruncatedRecordsNameTheSectionThatIsShort) {
  for (CurveKind kind : kKinds) {
    const std::vector<std::uint8_t> whole =
        files::serializeCurveRecord(test_support::sampleRecord(kind, 3));
    const std::size_t lists = files::headerSize(kind);
    const std::size_t texts = lists + 2 + 16 + 2 + 16 + 2 + 16 + 2 + 8;
    const std::size_t afterTexts = texts + 2560;
    std::vector<std::pair<std::size_t, RecordProblem>> cuts = {
        {0, RecordProblem::shortHeader},
        {lists - 1, RecordProblem::shortHeader},
        {lists, RecordProblem::shortLists},
        {lists + 10, RecordProblem::shortLists},
        {texts - 1, RecordProblem::shortLists},
        {texts, RecordProblem::shortTexts},
        {afterTexts - 1, RecordProblem::shortTexts},
    };
    // Where another kind's points would begin, DPS still needs its deposition section, so a cut
    // right after the ten texts is an error for this kind. The next cut leaves the four Substrate
    // texts, the count and 28 of the first stroke's 29 bytes. The last drops the 60 bytes of the
    // three points and one byte of the substrate size.
    if (kind == CurveKind::DPS) {
      cuts.emplace_back(afterTexts, RecordProblem::shortDepositionSection);
      cuts.emplace_back(afterTexts + 1024 + 30, RecordProblem::shortDepositionSection);
      cuts.emplace_back(whole.size() - 60 - 1, RecordProblem::shortDepositionSection);
    }
    for (const auto& [size, problem] : cuts) {
      CurveRecord read;
      read.kind = kind;
      const std::span<const std::uint8_t> bytes(whole.data(), size);
      EXPECT_EQ(files::parseCurveRecord(bytes, read), problem) << size;
    }
  }
}

TEST(CurveLayout, CountsBeyondTheFileAreRefusedBeforeAnythingIsAllocated) {
  std::vector<std::uint8_t> bytes(84, 0);
  // The first list claims 65535 entries of 16 bytes, about a megabyte, with only 100 bytes behind
  // the count. The parser has to compare the two before it reserves memory, which the capacity of
  // 0 shows.
  bytes.push_back(0xFF);
  bytes.push_back(0xFF);
  bytes.resize(bytes.size() + 100, 0);
  CurveRecord read;
  EXPECT_EQ(files::parseCurveRecord(bytes, read), RecordProblem::shortLists);
  EXPECT_EQ(read.axList.capacity(), 0u);
}

TEST(RecordHead, TheLargestHeadFitsTheBoundReadersUse) {
  files::CurveRecord r;
  r.kind = curve::CurveKind::DPS;
  // 65535 is the most a two-byte count can hold, and 255 the most a text's length byte can, so no
  // record has a longer head. The strokes alone come to 65535 * 29 = 1900515 bytes.
  r.axList.resize(65535);
  r.amList.resize(65535);
  r.pointsList.resize(65535);
  r.collapseList.resize(65535);
  r.depositionList.resize(65535);
  r.texts.fill(std::string(255, 'x'));
  std::vector<std::uint8_t> head;
  files::serializeRecordHead(r, head);
  EXPECT_LE(head.size(), files::kLargestRecordHead);
  // A bound that is merely large enough would pass the check above, so this one keeps it close to
  // the real maximum.
  EXPECT_GT(head.size(), files::kLargestRecordHead * 3 / 4) << "the bound is far too large";
}

}  // namespace
