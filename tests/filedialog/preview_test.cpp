/*
 * Checks the texts that the file dialog shows for a selected curve file. The parser is fed records
 * built by record() and turned into bytes by the program's own serializer, so writer and reader
 * must agree on the layout of each kind. Further tests cover over-long texts, cut-off data and the
 * choice of kind from a path. The last two go through readPreview() with real files in the host's
 * temporary folder, which need a script machine installed before the DOS path is asked for.
 */
#include "filedialog/preview.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>

#include "files/curve_record.h"
#include "platform/machine.h"
#include "tests/support/print_case.h"
#include "tests/support/script_machine.h"

namespace filedialog {
namespace {

using curve::CurveKind;

// Builds a small record with a different value in nearly every field, so that a text taken from
// the wrong place shows up in the comparison.
files::CurveRecord record(CurveKind kind) {
  files::CurveRecord r;
  r.kind = kind;
  curve::ExperimentHeader& h = r.header;
  h.molarMass = 284.4f;
  h.concentration = 1.25f;
  h.spreadVolume = 50;
  h.evaporationTime = 15;
  // No expected text contains 99. If the parser took this field of a HYS record for the barrier
  // speed, the preview would show 99 where 10.000 belongs.
  h.relaxationTime = 99;
  h.barrierSpeed = 10;
  h.depositionPressure = 25;
  h.substrateSize = 2.5f;
  r.texts[0] = "Stearic acid";
  r.texts[5] = "chloroform";
  r.texts[6] = "14.03.25";
  r.texts[9] = "first run";
  r.texts[10] = "quartz";
  r.axList.push_back({30, 10, 20, 40});
  // Only a DPS record gets an entry here; for the other kinds the list stays empty.
  if (kind == CurveKind::DPS) r.depositionList.push_back({});
  return r;
}

// The result is empty when the bytes cannot be read as a record of that kind, so callers test it
// before they dereference it.
std::optional<PreviewTexts> previewOf(const files::CurveRecord& r) {
  const std::vector<std::uint8_t> bytes = files::serializeCurveRecord(r);
  return previewTexts(bytes, r.kind);
}

// The three preview texts that depend on the kind; the other eight are the same for all four
// kinds.
struct KindCase {
  CurveKind kind;
  const char* depositionPressure;
  const char* substrateName;
  const char* substrateSize;
};

class PreviewOfKind : public testing::TestWithParam<KindCase> {};

void PrintTo(const KindCase& c, std::ostream* os) {
  test_support::printCase(c.kind, os);
}

// The values follow the kind's layout: a relaxation time before the barrier speed in HYS,
// no deposition pressure shown for ISO, a substrate only for DPS.
TEST_P(PreviewOfKind, ShowsTheHeaderOfItsLayout) {
  const KindCase& c = GetParam();
  const std::optional<PreviewTexts> texts = previewOf(record(c.kind));
  ASSERT_TRUE(texts);
  const PreviewTexts expected = {"Stearic acid M=284",
                                 "chloroform",
                                 "1.25000",
                                 "14.03.25",
                                 "50.0000",
                                 "15.00",
                                 "10.000",
                                 c.depositionPressure,
                                 c.substrateName,
                                 c.substrateSize,
                                 "first run"};
  EXPECT_EQ(*texts, expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PreviewOfKind,
                         testing::Values(KindCase{CurveKind::ISO, "0.00", "", ""},
                                         KindCase{CurveKind::P_T, "25.00", "", ""},
                                         KindCase{CurveKind::HYS, "25.00", "", ""},
                                         KindCase{CurveKind::DPS, "25.00", "quartz", "2.50"}));

// The 60 characters exceed both limits, so the texts come out cut to 42 and 44. The concentration
// is shortened as well: the eight characters of 12.50000 become seven.
TEST(Preview, TextsLeaveTheLastCharacterOfTheirBoxFree) {
  files::CurveRecord r = record(CurveKind::ISO);
  r.texts[0] = std::string(60, 'S');
  r.texts[9] = std::string(60, 'C');
  r.header.concentration = 12.5f;  // "12.50000" is wider than its box of 7
  const std::optional<PreviewTexts> texts = previewOf(r);
  ASSERT_TRUE(texts);
  // The name alone uses up all 42 characters, so the " M=284" that normally follows it is cut off
  // too.
  EXPECT_EQ((*texts)[0], std::string(42, 'S'));
  EXPECT_EQ((*texts)[10], std::string(44, 'C'));
  EXPECT_EQ((*texts)[2], "12.5000");
}

TEST(Preview, AFileThatEndsInItsTextsShowsNothing) {
  std::vector<std::uint8_t> bytes = files::serializeCurveRecord(record(CurveKind::ISO));
  // Leaves 876 bytes: 108 before the texts and 256 × 3 = 768 of the texts. A partly readable head
  // gives no result at all, not a half-filled one.
  bytes.resize(84 + 2 + 16 + 6 + 256 * 3);
  EXPECT_FALSE(previewTexts(bytes, CurveKind::ISO));
  EXPECT_FALSE(previewTexts({}, CurveKind::DPS));
}

// The extension may be all capitals or all small letters. A mixed one such as .Iso counts as no
// curve file, just like .TXT.
TEST(Preview, ReadsPathsWithACurveExtensionInOneCase) {
  EXPECT_EQ(previewKind("D:\\S1.ISO"), CurveKind::ISO);
  EXPECT_EQ(previewKind("d:\\s1.iso"), CurveKind::ISO);
  EXPECT_EQ(previewKind("D:\\RUN.DPS"), CurveKind::DPS);
  EXPECT_EQ(previewKind("D:\\R.p_t"), CurveKind::P_T);
  EXPECT_EQ(previewKind("D:\\C.HYS"), CurveKind::HYS);
  EXPECT_FALSE(previewKind("D:\\S1.Iso"));
  EXPECT_FALSE(previewKind("D:\\A.TXT"));
}

TEST(PreviewReading, AHeadLargerThanTheFirstReadIsStillShown) {
  files::CurveRecord r = record(CurveKind::ISO);
  r.axList.assign(20000, {30, 10, 20, 40});  // 320 kB of list before the texts
  r.points.assign(10, {});
  test_support::installScript("");
  const std::string host = (std::filesystem::temp_directory_path() / "LBPREV1.ISO").string();
  const std::vector<std::uint8_t> bytes = files::serializeCurveRecord(r);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before it is read back.
  std::ofstream(host, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  const std::string path = *platform::machine().files.dosPath(host);
  const std::optional<PreviewTexts> texts =
      readPreview(path, CurveKind::ISO, static_cast<std::uint32_t>(bytes.size()));
  // Removed ahead of the assertion, which would leave the function on failure and so leave the
  // file behind.
  std::filesystem::remove(host);
  ASSERT_TRUE(texts);
  EXPECT_EQ((*texts)[1], "chloroform");
}

TEST(PreviewReading, AHugeDamagedFileCostsNoMoreMemoryThanAHead) {
  // A head whose first list claims more entries than the file's first 64 kB hold, in a
  // sparse file of 2.5 GB.
  std::vector<std::uint8_t> bytes = files::serializeCurveRecord(record(CurveKind::ISO));
  // The count of the first list stands right after the header. Two bytes of 0xFF make it 65535 in
  // either byte order, and at 16 bytes an entry that claims about 1 MB.
  const std::size_t countAt = files::headerSize(CurveKind::ISO);
  bytes[countAt] = 0xFF;
  bytes[countAt + 1] = 0xFF;
  const std::string host = (std::filesystem::temp_directory_path() / "LBPREV2.ISO").string();
  std::ofstream(host, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // The size is above the signed 32-bit limit of 2,147,483,647 but still fits the unsigned 32-bit
  // size that readPreview() is given.
  std::filesystem::resize_file(host, 2'500'000'000u);
  test_support::installScript("");
  const std::string path = *platform::machine().files.dosPath(host);

  struct rusage before {};
  ::getrusage(RUSAGE_SELF, &before);
  // The result is ignored on purpose: only the memory used by the call matters here.
  readPreview(path, CurveKind::ISO, 2'500'000'000u);
  struct rusage after {};
  ::getrusage(RUSAGE_SELF, &after);
  std::filesystem::remove(host);
  // ru_maxrss is the highest memory use of the process so far, in kB on Linux, and never falls.
  // The difference is thus the growth beyond the earlier peak, and it must stay below 64 MB.
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "kB more at the peak";
}

}  // namespace
}  // namespace filedialog
