/*
 * Follows tab-separated text from the store into a curve, and checks the header defaults, file
 * names, axes and point blocks that result. The recorder's answer to the type question decides
 * between isotherm and deposition, and so the new extension and the axes. Files are opened either
 * through the fixture's open, which makes a window, or through loadIntoWindow, which reads the
 * session's current path and adds the curve to the window already there.
 */
#include "documents/document_state.h"
#include "graph/quantity_functions.h"
#include "tests/documents/files_fixture.h"

namespace {

class TextImport : public files_test::FilesTest {};

TEST_F(TextImport, IsothermImportGetsTheDefaultsAndTheIsoName) {
  // Decimal points and commas are mixed on purpose, even within one line. The third, fourth and
  // fifth fields are area, pressure and temperature, as the ranges below show. The empty last line
  // gives neither a point nor a notice.
  putText("C:\\D\\RUN.TXT", "0.5\t120\t95,3\t1,25\t21\r\n1\t118\t90\t2\t21.5\r\n\r\n");
  curve::Curve* curve = open("C:\\D\\RUN.TXT");
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(notices_->questions,
            (std::vector<std::string>{
                "File \"RUN.TXT\". Select experiments type, pls [Isoterm|Deposition]"}));
  // The curve and the session both take the .ISO name, so a later save under this name does not
  // overwrite the text file.
  EXPECT_EQ(curve->fileName, "C:\\D\\RUN.ISO");
  EXPECT_EQ(graph::session().currentPath, "C:\\D\\RUN.ISO");
  EXPECT_TRUE(curve->fromText);
  EXPECT_FALSE(curve->isDeposition);
  EXPECT_EQ(curve->depositionList, nullptr);
  const curve::ExperimentHeader& h = curve->header;
  EXPECT_EQ(h.pressureRef, 1);
  EXPECT_EQ(h.timeZero, 1);
  EXPECT_EQ(h.reserved1, 10);
  EXPECT_EQ(h.reserved2, 1000);
  EXPECT_EQ(h.reserved4, 20);
  EXPECT_EQ(h.reserved5, 3);
  EXPECT_EQ(h.reserved3, 0);
  EXPECT_EQ(h.molarMass, 0);
  EXPECT_EQ(h.dateCode, 0);
  EXPECT_EQ(h.processTime, 1);
  // Value-initialised, so the comparison also demands that every other text is empty.
  std::array<std::string, curve::kAllTexts> texts{};
  texts[curve::kSubphaseTemperatureText] = "21.25";  // the mean of the temperature column
  EXPECT_EQ(curve->texts, texts);
  // (21 + 21.5) / 2 = 21.25 is exact in a float, so plain equality works.
  EXPECT_EQ(curve->subphaseTemperature, 21.25f);
  EXPECT_TRUE(notices_->messages.empty());
  EXPECT_EQ(curve->ranges.areaMax, 95.3f);
  EXPECT_EQ(curve->ranges.pressureMax, 2);
  EXPECT_EQ(curve->ranges.temperatureMax, 21.5f);
  EXPECT_EQ(graph::currentWindow()->xQuantity, curve::QuantityCode::area);
  EXPECT_EQ(graph::currentWindow()->yQuantity, curve::QuantityCode::pressure);
  EXPECT_EQ(curve::pointCount(*curve), 2u);
}

TEST_F(TextImport, DepositionImportGetsTimeAndTroughAreaAxesAndAStrokeList) {
  // Picks the second choice of the type question, Deposition.
  notices_->answerFirst = false;
  putText("C:\\D\\DIP.TXT", "0\t100\t0\t0\t20\n5\t97.5\t0\t0\t20\n");
  curve::Curve* curve = open("C:\\D\\DIP.TXT");
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->fileName, "C:\\D\\DIP.DPS");
  EXPECT_TRUE(curve->isDeposition);
  ASSERT_NE(curve->depositionList, nullptr);
  EXPECT_EQ(curve->depositionList->defaultSubstrateArea, 0);
  EXPECT_EQ(curve->header.troughAreaRef, 1);
  EXPECT_EQ(curve->header.substrateSize, 0);
  EXPECT_EQ(graph::currentWindow()->xQuantity, curve::QuantityCode::time);
  EXPECT_EQ(graph::currentWindow()->yQuantity, curve::QuantityCode::troughArea);

  // Writing and parsing the record shows that the import's defaults and both points survive a
  // save.
  ASSERT_TRUE(documents::writeCurveFile(curve->fileName));
  files::CurveRecord read;
  read.kind = curve::CurveKind::DPS;
  ASSERT_EQ(files::parseCurveRecord(file("C:\\D\\DIP.DPS"), read), files::RecordProblem::none);
  EXPECT_EQ(read.header.reserved2, 1000);
  EXPECT_EQ(read.points.size(), 2u);
}

TEST_F(TextImport, SixteenThousandAndOneLinesGiveTwoBlocks) {
  std::string text;
  // The line number serves as the time, so a point's time tells which line it came from.
  for (int i = 0; i < 16001; ++i) text += std::to_string(i) + "\t100\t50\t10\t20\r\n";
  putText("C:\\D\\LONG.TXT", text);
  curve::Curve* curve = open("C:\\D\\LONG.TXT");
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->firstBlock->lastIndex, 15999);
  EXPECT_EQ(curve->firstBlock->next.get(), curve->lastBlock);
  EXPECT_EQ(curve->lastBlock->lastIndex, 0);
  EXPECT_EQ(curve->lastBlock->time[0], 16000);
  // The last block in use is followed by one more block, which ends the chain.
  EXPECT_EQ(curve->lastBlock->next->next, nullptr);
}

TEST_F(TextImport, LoadIntoWindowKeepsTheCurrentCurveAndTheWindowsAxes) {
  putText("C:\\D\\A.TXT", "0\t100\t80\t1\t20\n1\t90\t70\t2\t20\n");
  putFile("C:\\D\\B.DPS",
          files::serializeCurveRecord(files_test::sampleRecord(curve::CurveKind::DPS, 7)));
  curve::Curve* first = open("C:\\D\\A.TXT");
  ASSERT_NE(first, nullptr);
  graph::session().currentPath = "C:\\D\\B.DPS";
  documents::loadIntoWindow();
  const graph::GraphWindow& window = *graph::currentWindow();
  // The added curve becomes the window's last one with number 2, while the current curve and its
  // number stay as they were.
  EXPECT_EQ(window.currentCurve, first);
  EXPECT_EQ(window.currentCurveNumber, 1);
  ASSERT_NE(window.lastCurve, first);
  EXPECT_EQ(window.lastCurve->curveNumber, 2);
  // The deposition curve is plotted by area as the window demands, not by time as in a window of
  // its own.
  EXPECT_EQ(window.lastCurve->firstBlock->xColumn, window.lastCurve->firstBlock->area.data());
  EXPECT_EQ(window.xQuantity, curve::QuantityCode::area);

  putText("C:\\D\\C.TXT", "0\t100\t80\t1\t20\n");
  graph::session().currentPath = "C:\\D\\C.TXT";
  documents::loadIntoWindow();
  EXPECT_EQ(window.lastCurve->fileName, "C:\\D\\C.ISO");
  // Here loadIntoWindow has to undo the extension swap itself; the fixture's open calls
  // restoreTextExtension for that.
  EXPECT_FALSE(documents::documentState().textExtensionSwapped);
  EXPECT_EQ(window.currentCurve, first);
}

TEST_F(TextImport, LoadIntoWindowTellsATextFileByItsExtensionAlone) {
  putFile("C:\\D\\A.ISO",
          files::serializeCurveRecord(files_test::sampleRecord(curve::CurveKind::ISO, 5)));
  // The folder name contains .TXT while the file is a record. The point counts tell the files
  // apart: 5 in A.ISO, 9 in B.ISO and 1 in B.TXT, so taking the folder for an extension would show
  // as a question or a wrong count.
  putFile("C:\\DATA.TXT\\B.ISO",
          files::serializeCurveRecord(files_test::sampleRecord(curve::CurveKind::ISO, 9)));
  putText("C:\\DATA.TXT\\B.TXT", "0\t100\t80\t1\t20\n");
  ASSERT_NE(open("C:\\D\\A.ISO"), nullptr);
  graph::session().currentPath = "C:\\DATA.TXT\\B.ISO";
  documents::loadIntoWindow();
  EXPECT_TRUE(notices_->questions.empty());
  curve::Curve& loaded = *graph::currentWindow()->lastCurve;
  EXPECT_EQ(loaded.fileName, "C:\\DATA.TXT\\B.ISO");
  EXPECT_FALSE(loaded.fromText);
  EXPECT_EQ(curve::pointCount(loaded), 9u);
}

}  // namespace
