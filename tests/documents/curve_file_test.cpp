/*
 * Opens record bytes as curves, saves curves back to bytes and checks both directions, failed
 * reads and writes included. Typically a CurveRecord is serialized, put in the test store and
 * opened, which makes it the current curve. writeCurveFile is given just a path: it saves the
 * current curve in the layout of that path's extension, and the test parses the stored bytes to
 * compare them. The window list and the session are shared state, so tests that open unrelated
 * curves in a loop call disposeWindowList between them.
 */
#include <cmath>

#include "analysis/recompute.h"
#include "documents/document_state.h"
#include "tests/documents/files_fixture.h"

namespace {

using curve::CurveKind;
using files::CurveRecord;

class CurveFiles : public files_test::FilesTest {
 protected:
  // The curve belongs to its window, so the reference must not be used after disposeWindowList.
  curve::Curve& openRecord(const std::string& path, const CurveRecord& record) {
    putFile(path, files::serializeCurveRecord(record));
    curve::Curve* curve = open(path);
    EXPECT_NE(curve, nullptr) << path;
    return *curve;
  }
  // Flattens the chain of blocks into one list that can be compared with a record's points.
  static std::vector<curve::PointValues> points(curve::Curve& curve) {
    std::vector<curve::PointValues> result;
    curve::forEachPoint(
        curve, [&](const curve::PointBlock& block, int i) { result.push_back(block.pointAt(i)); });
    return result;
  }
  // Gives the last filled index of each block, -1 for an empty one. The loop stops before the
  // block without a successor, so the closing block of the chain is not listed.
  static std::vector<int> blocks(curve::Curve& curve) {
    std::vector<int> last;
    for (curve::PointBlock* b = curve.firstBlock; b->next != nullptr; b = b->next.get()) {
      last.push_back(b->lastIndex);
    }
    return last;
  }
};

// Runs parallel to kPaths: index k must name the same kind in both.
const CurveKind kKinds[] = {CurveKind::ISO, CurveKind::DPS, CurveKind::P_T, CurveKind::HYS};
const char* const kPaths[] = {"C:\\D\\A.ISO", "C:\\D\\A.DPS", "C:\\D\\A.P_T", "C:\\D\\A.HYS"};

TEST_F(CurveFiles, WritingAndReadingBackKeepsEverything) {
  for (std::size_t k = 0; k < 4; ++k) {
    graph::disposeWindowList();
    const CurveRecord record = files_test::sampleRecord(kKinds[k], 40);
    curve::Curve& curve = openRecord(kPaths[k], record);
    const std::string copy =
        std::string("C:\\D\\COPY") + std::string(curve::extensionOf(kKinds[k]));
    ASSERT_TRUE(documents::writeCurveFile(copy));
    CurveRecord written;
    // The parser gets bytes but no path, so the kind has to be set before the call.
    written.kind = kKinds[k];
    ASSERT_EQ(files::parseCurveRecord(file(copy), written), files::RecordProblem::none);
    EXPECT_EQ(written, record) << kPaths[k];

    // The copy is also opened as a curve, since equal records alone don't show that the lists and
    // ranges in memory are rebuilt alike.
    curve::Curve& again = *open(copy);
    EXPECT_EQ(again.header, curve.header);
    EXPECT_EQ(again.texts, curve.texts);
    EXPECT_EQ(points(again), record.points);
    EXPECT_EQ(again.ranges, curve.ranges);
    EXPECT_EQ(again.axList.count, 1);
    EXPECT_EQ(again.pointsList.count, 2);
    EXPECT_EQ(again.pointsList.last().point1X, 50);
    EXPECT_EQ(again.amList.first().point2Y, 70);
    if (kKinds[k] == CurveKind::DPS) {
      EXPECT_EQ(again.depositionList->count, 2);
      EXPECT_TRUE(again.depositionList->last().upStroke);
      EXPECT_EQ(again.depositionList->last().time2, 40);
    }
  }
}

TEST_F(CurveFiles, RewritingAFileChangesOnlyFillerAndTextTails) {
  for (std::size_t k = 0; k < 4; ++k) {
    // Bytes that carry no data are overwritten with non-zero values and marked in free. After
    // opening and saving, the marked bytes must be zero and all others unchanged.
    std::vector<std::uint8_t> original =
        files::serializeCurveRecord(files_test::sampleRecord(kKinds[k], 20));
    const std::size_t lists = files::headerSize(kKinds[k]);
    // Four lists come before the texts, each with a 2-byte count. Their entries take 16, 16, 16
    // and 8 bytes in the sample record, so the texts start 64 bytes after the header.
    const std::size_t texts = lists + 2 + 16 + 2 + 16 + 2 + 16 + 2 + 8;
    const std::size_t textCount = kKinds[k] == CurveKind::DPS ? 14 : 10;
    std::vector<bool> free(original.size(), false);
    const auto textStart = [&](std::size_t i) {
      return i < 10 ? texts + 256 * i : texts + 2560 + 256 * (i - 10);
    };
    for (std::size_t i = 0; i < textCount; ++i) {
      const std::size_t start = textStart(i);
      // A text slot has 256 bytes, the first of which is the length. With a length of 12 the text
      // ends at byte 12, and bytes 13 to 255 are its tail.
      for (std::size_t b = start + 1 + original[start]; b < start + 256; ++b) {
        original[b] = 0xE5, free[b] = true;
      }
    }
    // Counted back from the end, because what precedes the points differs in size between the
    // kinds.
    const std::size_t pointData = original.size() - files::pointDataSize(20);
    // Six points of 20 bytes fill the first 120 bytes of a 500-byte row, and the rest is filler.
    // Of 20 points, 18 fill three rows; the last two take 40 bytes with no filler after them,
    // hence three rows here.
    for (std::size_t r = 0; r < 3; ++r) {
      for (std::size_t b = 120; b < 500; ++b) {
        original[pointData + 500 * r + b] = 0x5A, free[pointData + 500 * r + b] = true;
      }
    }
    putFile(kPaths[k], original);
    ASSERT_NE(open(kPaths[k]), nullptr);
    ASSERT_TRUE(documents::writeCurveFile(kPaths[k]));
    const std::vector<std::uint8_t>& rewritten = file(kPaths[k]);
    ASSERT_EQ(rewritten.size(), original.size());
    for (std::size_t b = 0; b < original.size(); ++b) {
      if (free[b]) {
        EXPECT_EQ(rewritten[b], 0) << "filler and text tails are written as zero bytes";
      } else {
        ASSERT_EQ(rewritten[b], original[b]) << kPaths[k] << " byte " << b;
      }
    }
  }
}

TEST_F(CurveFiles, PointsFillBlocksOf16000) {
  // An empty curve still has one block, with last index -1. 16000 points fill exactly one block up
  // to index 15999, and one point more opens a second block whose last index is 0.
  const std::pair<std::size_t, std::vector<int>> cases[] = {
      {0, {-1}}, {16000, {15999}}, {16001, {15999, 0}}};
  for (const auto& [count, lastIndexes] : cases) {
    graph::disposeWindowList();
    curve::Curve& curve =
        openRecord("C:\\D\\BIG.ISO", files_test::sampleRecord(CurveKind::ISO, count));
    EXPECT_EQ(curve::pointCount(curve), count);
    EXPECT_EQ(blocks(curve), lastIndexes);
    // lastBlock is the last block in use; exactly one closing block follows it.
    EXPECT_EQ(curve.lastBlock->next->next, nullptr);
    EXPECT_EQ(curve.cursorBlock, curve.firstBlock);
  }
}

TEST_F(CurveFiles, StoredAreaExtremesHaveNoEffect) {
  CurveRecord record = files_test::sampleRecord(CurveKind::HYS, 12);
  // The ranges are copied here, before disposeWindowList below frees the curve they belong to.
  const curve::CurveRanges expected = openRecord("C:\\D\\A.HYS", record).ranges;
  // If the stored extremes were used, the ranges would grow to a billion either way. They come
  // from the points instead, and the header field reads 0 after opening.
  record.header.areaMaximum = 1e9f, record.header.areaMinimum = -1e9f;
  graph::disposeWindowList();
  curve::Curve& curve = openRecord("C:\\D\\A.HYS", record);
  EXPECT_EQ(curve.ranges, expected);
  EXPECT_EQ(curve.ranges.areaMax, 90.0f);
  EXPECT_EQ(curve.header.areaMaximum, 0.0f);
}

TEST_F(CurveFiles, LowerCaseExtensionWritesThatLayout) {
  openRecord("C:\\D\\A.DPS", files_test::sampleRecord(CurveKind::DPS, 7));
  // The open curve is a deposition run, but the extension decides the layout, in lower case too.
  ASSERT_TRUE(documents::writeCurveFile("C:\\D\\out.iso"));
  CurveRecord read;
  read.kind = CurveKind::ISO;
  ASSERT_EQ(files::parseCurveRecord(file("C:\\D\\out.iso"), read), files::RecordProblem::none);
  // The header takes 84 bytes, the four list counts 8, two 16-byte and three 8-byte entries 56,
  // and ten texts 2560. Seven points take 520: a full row of 500 for six and 20 for the seventh.
  EXPECT_EQ(file("C:\\D\\out.iso").size(), 84u + 8 + 16 * 2 + 8 * 3 + 2560 + 520);
  EXPECT_EQ(read.points.size(), 7u);
}

// A result may stand at a zero coordinate (a lift-off marked at Π = 0): a list read with
// entries keeps all of them, and one picked in memory is written with its real count.
TEST_F(CurveFiles, ListsWithAZeroCoordinateInTheFirstEntryKeepAllTheirEntries) {
  CurveRecord record = files_test::sampleRecord(CurveKind::DPS, 7);
  record.axList = {{60, 0, 50, 7.5f}, {80, 5, 70, 7.5f}};
  // The first entry has a zero coordinate, so a reader or writer that took zero for "no entry"
  // would lose the list.
  record.pointsList = {{60, 0}, {50, 20}};
  record.depositionList = {{100, 0, 97.5f, 20, 5, 60, false, 2.5f}};
  curve::Curve& curve = openRecord("C:\\D\\A.DPS", record);
  EXPECT_EQ(curve.pointsList.first().result1, 60) << "read entries get their values";
  analysis::ResultList& picked = curve.collapseList;
  // After its one entry is removed the list still offers a blank first entry to fill. holdsResult
  // is what makes it count, so {55, 0} is written although its second coordinate is 0.
  picked.removeEntry(picked.begin());
  picked.first().point1X = 55;
  picked.first().holdsResult = true;  // as a pick leaves it, at Π = 0
  ASSERT_TRUE(documents::writeCurveFile("C:\\D\\B.DPS"));
  CurveRecord read;
  read.kind = CurveKind::DPS;
  ASSERT_EQ(files::parseCurveRecord(file("C:\\D\\B.DPS"), read), files::RecordProblem::none);
  EXPECT_EQ(read.axList, record.axList);
  EXPECT_EQ(read.pointsList, record.pointsList);
  EXPECT_EQ(read.depositionList, record.depositionList);
  EXPECT_EQ(read.collapseList, (std::vector<files::StoredPoint>{{55, 0}}));
}

TEST_F(CurveFiles, ListWithoutResultsIsWrittenEmpty) {
  CurveRecord record = files_test::sampleRecord(CurveKind::DPS, 7);
  record.axList.clear();
  record.depositionList.clear();
  curve::Curve& curve = openRecord("C:\\D\\A.DPS", record);
  curve.axList.first().point1X = 50;  // coordinates alone are no result
  // Now the list has two entries, neither marked as a result, and the written count must still be
  // 0.
  curve.axList.appendEntry();
  ASSERT_TRUE(documents::writeCurveFile("C:\\D\\B.DPS"));
  CurveRecord read;
  read.kind = CurveKind::DPS;
  ASSERT_EQ(files::parseCurveRecord(file("C:\\D\\B.DPS"), read), files::RecordProblem::none);
  EXPECT_TRUE(read.axList.empty());
  EXPECT_TRUE(read.depositionList.empty());
  EXPECT_EQ(read.amList.size(), 1u);
}

TEST_F(CurveFiles, DepositionListWithoutStrokesTakesTheSubstrateSize) {
  CurveRecord record = files_test::sampleRecord(CurveKind::DPS, 7);
  record.depositionList.clear();
  record.header.substrateSize = 4.5f;
  curve::Curve& curve = openRecord("C:\\D\\A.DPS", record);
  // With no stored stroke to supply an area, the header's value serves as the default, for the
  // blank first entry and for one appended later.
  EXPECT_EQ(curve.depositionList->defaultSubstrateArea, 4.5f);
  EXPECT_EQ(curve.depositionList->first().substrateArea, 4.5f);
  EXPECT_EQ(curve.depositionList->appendEntry().substrateArea, 4.5f);
}

TEST_F(CurveFiles, CurveThatIsNotADepositionRunSavedAsDpsGetsAnEmptyDepositionSection) {
  openRecord("C:\\D\\A.ISO", files_test::sampleRecord(CurveKind::ISO, 7));
  // A value other than 0 is set so that the 0 read back shows that it was not carried into the new
  // deposition section.
  graph::currentCurve()->header.substrateSize = 9;
  ASSERT_TRUE(documents::writeCurveFile("C:\\D\\A.DPS"));
  CurveRecord read;
  read.kind = CurveKind::DPS;
  ASSERT_EQ(files::parseCurveRecord(file("C:\\D\\A.DPS"), read), files::RecordProblem::none);
  for (std::size_t i = curve::kCommonTexts; i < curve::kAllTexts; ++i) EXPECT_EQ(read.texts[i], "");
  EXPECT_TRUE(read.depositionList.empty());
  EXPECT_EQ(read.header.substrateSize, 0.0f);
  EXPECT_EQ(read.points.size(), 7u);
}

TEST_F(CurveFiles, ReadingRecomputesTheDerivedValues) {
  CurveRecord record = files_test::sampleRecord(CurveKind::DPS, 0);
  for (int i = 0; i < 8; ++i)
    record.points.push_back({50, 1, static_cast<float>(i) * 0.5f + 1, 100, 20});
  // Neither this 77 nor the date code 5 may survive opening, as both are derived anew.
  record.header.processTime = 77;
  record.header.dateCode = 5;
  record.header.day = 31.9f, record.header.month = 300, record.header.year = 2026.7f;
  // Set before opening, because the curve takes its fileDate from the session at that time.
  graph::session().chosenFileDate = "01-02-26";
  curve::Curve& curve = openRecord("C:\\D\\A.DPS", record);
  EXPECT_EQ(curve.header.processTime, 4) << "time maximum 4.5 rounds to the even second";
  // Fractions are cut off and the month keeps its low byte: 31.9 gives 31, 300 gives 44 and 2026.7
  // gives 2026. The code is 2026 * 65536 + 44 * 256 + 31 = 132787231.
  EXPECT_EQ(curve.header.dateCode, 2026 * 65536 + (300 & 0xFF) * 256 + 31);
  EXPECT_EQ(curve.fileName, "C:\\D\\A.DPS");
  EXPECT_EQ(curve.fileDate, "01-02-26");
  EXPECT_EQ(curve.valueN, 1);
  EXPECT_EQ(curve.scaleFactors, (std::array<float, 3>{1, 0, 1})) << "no area span";
  EXPECT_EQ(curve.subphaseTemperature, 21.5f);
  EXPECT_EQ(curve.pointsList.last().result1, 50);
  EXPECT_EQ(curve.pointsList.last().result2, 20);
  EXPECT_EQ(curve.collapseList.first().result2, 30);
  EXPECT_FALSE(curve.fromText);
  const analysis::ResultEntry& stroke = curve.depositionList->first();
  EXPECT_FLOAT_EQ(stroke.areaChange, 2.5f);
  EXPECT_FLOAT_EQ(stroke.transferRatio, 1.0f);
}

TEST_F(CurveFiles, FirstCurveFitsTheWindowRanges) {
  curve::Curve& curve = openRecord("C:\\D\\A.ISO", files_test::sampleRecord(CurveKind::ISO, 40));
  const graph::GraphWindow& window = *graph::currentWindow();
  EXPECT_EQ(window.shownRange, graph::session().viewRange);
  EXPECT_EQ(window.zoomBackRange, graph::session().viewRange);
  EXPECT_EQ(window.autoRange.xMax, curve.ranges.areaMax);
  EXPECT_EQ(window.autoRange.xMin, 0) << "refitAutoRange includes 0";
  EXPECT_EQ(notices_->busy, (std::vector<std::string>{"Open file \"A.ISO\". Wait..."}));
  // No busy notice may be left open once the work has ended, and the failure tests below check the
  // same.
  EXPECT_EQ(notices_->busyOpen, 0);
}

TEST_F(CurveFiles, MissingOrTruncatedFilesAreAbandonedWithANotice) {
  for (std::size_t k = 0; k < 4; ++k) {
    const std::vector<std::uint8_t> whole =
        files::serializeCurveRecord(files_test::sampleRecord(kKinds[k], 3));
    const std::size_t lists = files::headerSize(kKinds[k]);
    // The cuts fall at nothing, one byte before the header's end, within the lists, in the first
    // text, in a later text, and one byte before the points. The last takes off 61 bytes: three
    // points of 20 bytes and one more.
    for (std::size_t size :
         {std::size_t{0}, lists - 1, lists + 40, lists + 200, lists + 2000, whole.size() - 61}) {
      // Starting without a window makes the failed open create one, whose removal is then checked.
      graph::disposeWindowList();
      notices_->messages.clear();
      putFile(kPaths[k], std::vector<std::uint8_t>(whole.begin(), whole.begin() + size));
      EXPECT_EQ(open(kPaths[k]), nullptr) << kPaths[k] << " cut at " << size;
      ASSERT_EQ(notices_->messages.size(), 1u);
      EXPECT_NE(notices_->messages[0].find("A" + std::string(curve::extensionOf(kKinds[k]))),
                std::string::npos)
          << notices_->messages[0];
      EXPECT_NE(notices_->messages[0].find("shorter than"), std::string::npos);
      EXPECT_EQ(graph::session().windowList, nullptr) << "the window made for the file is gone";
      EXPECT_TRUE(graph::session().noGraphWindows);
      EXPECT_TRUE(graph::session().newWindowNeeded);
      EXPECT_EQ(notices_->busyOpen, 0);
    }
  }
  graph::disposeWindowList();
  notices_->messages.clear();
  std::vector<std::uint8_t> cut =
      files::serializeCurveRecord(files_test::sampleRecord(CurveKind::ISO, 7));
  // The seventh point stands alone after the first 500-byte row, so 13 of its 20 bytes remain.
  // That is a broken point and not a missing section, and the message differs accordingly.
  cut.resize(cut.size() - 7);
  putFile("C:\\D\\CUT.ISO", cut);
  EXPECT_EQ(open("C:\\D\\CUT.ISO"), nullptr);
  EXPECT_EQ(notices_->messages,
            (std::vector<std::string>{"Can't open file \"CUT.ISO\": its last point is cut short"}));
  EXPECT_EQ(graph::session().windowList, nullptr);

  graph::disposeWindowList();
  notices_->messages.clear();
  EXPECT_EQ(open("C:\\D\\NONE.ISO"), nullptr);
  EXPECT_EQ(notices_->messages,
            (std::vector<std::string>{"Can't open file \"NONE.ISO\": file not found"}));
}

TEST_F(CurveFiles, FailedLoadIntoAWindowRemovesOnlyTheNewCurve) {
  curve::Curve& first = openRecord("C:\\D\\A.ISO", files_test::sampleRecord(CurveKind::ISO, 5));
  putFile("C:\\D\\BAD.ISO", {1, 2, 3});
  // loadIntoWindow takes no argument and reads its path from the session, so this has to come
  // first.
  graph::session().currentPath = "C:\\D\\BAD.ISO";
  documents::loadIntoWindow();
  const graph::GraphWindow& window = *graph::currentWindow();
  // The window must point to the old curve in all three places; a pointer left on the removed
  // curve would dangle.
  EXPECT_EQ(window.firstCurve.get(), &first);
  EXPECT_EQ(window.lastCurve, &first);
  EXPECT_EQ(window.currentCurve, &first);
  EXPECT_EQ(notices_->messages.size(), 1u);
}

TEST_F(CurveFiles, UnknownExtensionIsRefusedForSaving) {
  openRecord("C:\\D\\A.ISO", files_test::sampleRecord(CurveKind::ISO, 5));
  // .TXT is a known kind but one for import, and .BAK is no kind at all; neither has a layout to
  // save in.
  EXPECT_FALSE(documents::writeCurveFile("C:\\D\\A.TXT"));
  EXPECT_FALSE(documents::writeCurveFile("C:\\D\\A.BAK"));
  EXPECT_FALSE(store_->files.contains("C:\\D\\A.TXT"));
  EXPECT_FALSE(store_->files.contains("C:\\D\\A.BAK"));
  EXPECT_EQ(notices_->messages.back(), "File name is \"A.BAK\" Reload name for saving, pls");
  // The busy notice appears before the extension is refused, so the refusal has to close it as
  // well.
  EXPECT_EQ(notices_->busy.back(), "Save file \"A.BAK\". Wait...");
  EXPECT_EQ(notices_->busyOpen, 0);
}

TEST_F(CurveFiles, FailedWriteLeavesTheOldFileAndSaysSo) {
  openRecord("C:\\D\\A.ISO", files_test::sampleRecord(CurveKind::ISO, 5));
  // Held as a copy, so a change in the store can't change it too.
  const std::vector<std::uint8_t> old = file("C:\\D\\A.ISO");
  // Makes the new bytes differ from the old ones; otherwise a write that did go through would pass
  // the comparison.
  graph::currentCurve()->header.molarMass = 1;
  store_->failingPath = "C:\\D\\A.ISO";
  EXPECT_FALSE(documents::writeCurveFile("C:\\D\\A.ISO"));
  EXPECT_EQ(file("C:\\D\\A.ISO"), old);
  EXPECT_EQ(notices_->messages.back(), "Can't save file \"A.ISO\": disk full");
}

TEST_F(CurveFiles, KeepFileDateKeepsTheOldStampOnceAndIsCleared) {
  openRecord("C:\\D\\A.ISO", files_test::sampleRecord(CurveKind::ISO, 5));
  // 400 days back, far enough that a fresh stamp can't be confused with it.
  const files::FileStamp old = files::FileStamp::clock::now() - std::chrono::hours(24 * 400);
  store_->stamps["C:\\D\\A.ISO"] = old;
  documents::documentState().keepFileDate = true;
  ASSERT_TRUE(documents::writeCurveFile("C:\\D\\A.ISO"));
  EXPECT_EQ(store_->stamps["C:\\D\\A.ISO"], old);
  EXPECT_FALSE(documents::documentState().keepFileDate);
  // The flag held for one save, so this one, with nothing set again, must give the file a new
  // stamp.
  ASSERT_TRUE(documents::writeCurveFile("C:\\D\\A.ISO"));
  EXPECT_GT(store_->stamps["C:\\D\\A.ISO"], old);

  documents::documentState().keepFileDate = true;
  EXPECT_FALSE(documents::writeCurveFile("C:\\D\\A.XYZ"));
  EXPECT_FALSE(documents::documentState().keepFileDate) << "a refused write clears it too";
}

}  // namespace
