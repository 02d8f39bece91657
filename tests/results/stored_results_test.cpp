// Results a file brings: their markers stand on the graph and an opened table lists them with
// the numbers `lbtrough info` prints for the file.
#include <gtest/gtest.h>

#include <ostream>

#include <nlohmann/json.hpp>
#include <sstream>

#include "files/info_command.h"
#include "graph/quantity_choice.h"
#include "results/markers.h"
#include "tests/results/table_fixture.h"
#include "tests/support/curve_files.h"

namespace results {
namespace {

using analysis::ResultEntry;
using analysis::ResultKind;
using nlohmann::json;

// The list field is the key under "results" in the JSON that info prints, and file is the name
// written into the test's temporary folder.
struct StoredCase {
  const char* name;
  ResultKind kind;
  const char* file;
  const char* list;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in its messages in
// place of the struct's raw bytes.
void PrintTo(const StoredCase& c, std::ostream* os) {
  *os << c.name;
}

// The entry info describes, with the values a table shows.
ResultEntry entryOf(const json& j) {
  ResultEntry e;
  // The key must be there, since operator[] on a const json object does not add a missing one.
  e.number = j["number"].get<std::uint16_t>();
  // A key that info leaves out reads as 0, so such a value has to give the same cell text as an
  // entry holding 0.
  const auto value = [&](const char* key) { return j.contains(key) ? j[key].get<float>() : 0.0f; };
  e.result1 = value("result1");
  e.result2 = value("result2");
  e.result3 = value("result3");
  e.result4 = value("result4");
  e.areaChange = value("areaChange");
  e.substrateArea = value("substrateArea");
  e.transferRatio = value("transferRatio");
  e.upStroke = j.contains("upStroke") && j["upStroke"].get<bool>();
  return e;
}

// Fills two entries of the kind's list: the one first() returns, then an appended one. The
// isotherm kinds get only their end points and the holdsResult flag, while strokes also get result
// values.
void giveResults(curve::Curve& c, ResultKind kind) {
  if (kind == ResultKind::deposition) {
    // The list is dereferenced unchecked, so the curve must already have its deposition list.
    analysis::ResultList& strokes = *c.depositionList;
    for (int i = 0; i < 2; ++i) {
      ResultEntry& e = i == 0 ? strokes.first() : strokes.appendEntry();
      // The strokes run from 20 to 60 s, falling from 140 to 137.5, and from 120 to 160 s, falling
      // from 130 to 127.5.
      e.time1 = 20.0f + 100.0f * static_cast<float>(i);
      e.point1Y = 140.0f - 10.0f * static_cast<float>(i);
      e.time2 = e.time1 + 40;
      e.point2Y = e.point1Y - 2.5f;
      e.result1 = 3;
      e.result3 = 12.5f;
      e.substrateArea = 5;
      e.holdsResult = true;
    }
    return;
  }
  // A kind not named here falls through to the points list.
  analysis::ResultList& list = kind == ResultKind::ax         ? c.axList
                               : kind == ResultKind::am       ? c.amList
                               : kind == ResultKind::collapse ? c.collapseList
                                                              : c.pointsList;
  // Neighbouring entries share a point: the first runs from point 60 to 120, the second from 120
  // to 170. The point list therefore needs at least 171 points.
  const curve::PointValues a = test_support::isothermPoints()[60];
  const curve::PointValues b = test_support::isothermPoints()[120];
  const curve::PointValues d = test_support::isothermPoints()[170];
  for (int i = 0; i < 2; ++i) {
    ResultEntry& e = i == 0 ? list.first() : list.appendEntry();
    const curve::PointValues& p = i == 0 ? a : b;
    const curve::PointValues& q = i == 0 ? b : d;
    // Am entries keep pressure in X and area in Y, the reverse of the other isotherm kinds.
    if (kind == ResultKind::am) {
      e.point1X = p.pressure;
      e.point1Y = p.area;
      e.point2X = q.pressure;
      e.point2Y = q.area;
    } else {
      e.point1X = p.area;
      e.point1Y = p.pressure;
      e.point2X = q.area;
      e.point2Y = q.pressure;
    }
    e.holdsResult = true;
  }
}

// TableTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class StoredResults : public TableTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(StoredResults, ShowTheirMarkersAndTheRowsInfoPrints) {
  const StoredCase& c = GetParam();
  test_support::TempFolder folder;
  const bool strokes = c.kind == ResultKind::deposition;
  std::vector<curve::PointValues> points = test_support::isothermPoints();
  test_support::writeCurveFile(folder, c.file,
                               strokes ? curve::CurveKind::DPS : curve::CurveKind::ISO, points,
                               [&](curve::Curve& curve) {
                                 curve.header.substrateSize = 5;
                                 giveResults(curve, c.kind);
                               });
  std::ostringstream out, err;
  ASSERT_EQ(files::runInfoCommand({(folder / c.file).string()}, out, err), 0) << err.str();
  const json listed = json::parse(out.str())["results"][c.list];
  // The loop below indexes this array once per entry, so a wrong count has to stop the test here.
  ASSERT_EQ(listed.size(), 2u) << listed;

  curve::Curve& curve = load((folder / c.file).string(), "");
  // The Am points need pressure on the x axis. The quantities are switched before the table opens
  // because openTable hands it the window's current ones. The range puts 40 at the top of y and 50
  // at the end of x.
  if (c.kind == ResultKind::am) {
    graph::chooseQuantity(graph::Axis::x, graph::QuantityChoice::pressure);
    graph::chooseQuantity(graph::Axis::y, graph::QuantityChoice::pressureArea);
    graph::session().viewRange = {40, 50, 0, 0};
    graph::currentWindow()->shownRange = graph::session().viewRange;
  }
  ResultsTable& table = openTable(curve, c.kind, 315, 150);
  redraw();
  analysis::ResultList& list = *results::resultListOf(curve, c.kind);
  ASSERT_EQ(table.rowCount, 2);
  int row = 0;
  for (ResultEntry& entry : list) {
    EXPECT_TRUE(entry.shown);
    EXPECT_TRUE(entry.marker1.shown) << "row " << entry.number;
    // Collapse and Points entries show a single marker; the other kinds mark both ends.
    const bool second = c.kind == ResultKind::ax || c.kind == ResultKind::am || strokes;
    EXPECT_EQ(entry.marker2.shown, second) << "row " << entry.number;
    EXPECT_EQ(entry.marker1.number, entry.number);
    // Rows are paired by position, so info must print the entries in list order.
    const ResultEntry printed = entryOf(listed[static_cast<std::size_t>(row++)]);
    for (int column = 0; column < table.columnCount; ++column) {
      // Comparing cell text rather than floats ignores differences too small for the table to
      // show.
      EXPECT_EQ(table.formatCell(entry, column), cellText(c.kind, printed, column))
          << "row " << entry.number << " column " << column;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StoredResults,
    testing::Values(StoredCase{"Ax", ResultKind::ax, "AX.ISO", "axList"},
                    StoredCase{"Am", ResultKind::am, "AM.ISO", "amList"},
                    StoredCase{"Collapse", ResultKind::collapse, "COL.ISO", "collapseList"},
                    StoredCase{"Points", ResultKind::points, "PTS.ISO", "pointsList"},
                    StoredCase{"Strokes", ResultKind::deposition, "RUN.DPS", "depositionList"}),
    [](const testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace results
