// What the axis menus offer and what their captions and the window's quantities mean.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "graph/axis_menu_definitions.h"
#include "graph/quantity_bar.h"

namespace graph {
namespace {

// Copies only the entries in use, so that a menu can be compared with a plain list whatever its
// length.
std::vector<std::string> captionsOf(AxisMenuKind kind) {
  const auto used = axisMenuDefinition(kind).inUse();
  return {used.begin(), used.end()};
}

TEST(AxisMenuTables, EachKindOfCurveHasItsMenuAndPlace) {
  // The caption of pressure times area is written as two literals because A is a hex digit:
  // "\x14A" would be read as one escape. The same split is needed wherever this caption occurs
  // below.
  const std::vector<std::string> full = {"A",
                                         "\x14",
                                         "S",
                                         "T, C",
                                         "\x14"
                                         "A",
                                         "\x14/\x14o",
                                         "Time"};
  // The general menu is the full one with S/So added at the end, so the positions of the first
  // seven items agree.
  std::vector<std::string> general = full;
  general.push_back("S/So");
  const struct {
    const char* fileName;
    AxisMenuKind kind;
    std::vector<std::string> captions;
    int yRow;
  } cases[] = {
      {"C:\\DATA\\STEARIC.ISO", AxisMenuKind::isotherm, full, 160},
      {"c:\\data\\relax.p_t", AxisMenuKind::pressureTime, {"A", "\x14", "S", "T, C"}, 152},
      {"C:\\DATA\\LOOP.HYS", AxisMenuKind::hysteresis, full, 162},
      {"C:\\DATA\\GLASS.DPS", AxisMenuKind::general, general, 182},
      {"C:\\DATA\\POINTS.TXT", AxisMenuKind::general, general, 182},
      // Only the extension tells the kind, not a folder named like a curve file.
      {"C:\\RUN.ISO\\GLASS.DPS", AxisMenuKind::general, general, 182},
  };
  // The lower-case path shows that the case of the extension does not matter, and .DPS and .TXT
  // both fall to the general menu. The row of the y menu depends on the kind, while the x menu
  // opens at the same place for all four.
  for (const auto& c : cases) {
    const AxisMenuKind kind = axisMenuKindOf(c.fileName);
    EXPECT_EQ(kind, c.kind) << c.fileName;
    EXPECT_EQ(captionsOf(kind), c.captions) << c.fileName;
    EXPECT_EQ(axisMenuAnchor(kind, Axis::y), (MenuAnchor{5, c.yRow})) << c.fileName;
    EXPECT_EQ(axisMenuAnchor(kind, Axis::x), (MenuAnchor{589, 459})) << c.fileName;
  }
}

TEST(AxisMenuTables, EveryItemStandsForTheQuantityOfItsCaption) {
  const struct {
    const char* caption;
    QuantityChoice choice;
  } cases[] = {
      {"A", QuantityChoice::area},
      {"\x14", QuantityChoice::pressure},
      {"\x14"
       "A",
       QuantityChoice::pressureArea},
      {"S", QuantityChoice::troughArea},
      {"Time", QuantityChoice::time},
      {"T, C", QuantityChoice::temperature},
      {"S/So", QuantityChoice::relativeTroughArea},
      {"\x14/\x14o", QuantityChoice::relativePressure},
  };
  for (const AxisMenuKind kind : {AxisMenuKind::isotherm, AxisMenuKind::pressureTime,
                                  AxisMenuKind::hysteresis, AxisMenuKind::general}) {
    // Captions and commands run in parallel: the command at index i is the number of the quantity
    // that caption i stands for. An item added to one list but not to the other would shift this
    // pairing.
    const ui::MenuDefinition& definition = axisMenuDefinition(kind);
    const std::size_t count = definition.inUse().size();
    for (std::size_t i = 0; i < count; ++i) {
      const auto c = std::find_if(std::begin(cases), std::end(cases), [&](const auto& each) {
        return definition.captions[i] == each.caption;
      });
      // An ASSERT, because the next line reads the case found. A caption new to the menus
      // therefore needs a row in the table above.
      ASSERT_NE(c, std::end(cases)) << definition.captions[i];
      EXPECT_EQ(static_cast<QuantityChoice>(definition.commands[i]), c->choice) << c->caption;
    }
  }
}

TEST(AxisMenuTables, TheQuantityBarNamesFollowCodeAndRelativeFlag) {
  // The relative flag changes the name of pressure and trough area, but time reads "T" with or
  // without it. The bar's name for time also differs from the menu caption, which is "Time".
  const struct {
    QuantityCode code;
    bool relative;
    const char* name;
  } cases[] = {
      {QuantityCode::area, false, "A"},
      {QuantityCode::pressure, false, "\x14"},
      {QuantityCode::pressure, true, "\x14/\x14o"},
      {QuantityCode::troughArea, false, "S"},
      {QuantityCode::troughArea, true, "S/So"},
      {QuantityCode::time, false, "T"},
      {QuantityCode::time, true, "T"},
      {QuantityCode::temperature, false, "T, C"},
      {QuantityCode::pressureArea, false,
       "\x14"
       "A"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(quantityName(c.code, c.relative), c.name) << static_cast<int>(c.code);
  }
}

}  // namespace
}  // namespace graph
