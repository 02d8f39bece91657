#include "graph/pixel_mapping.h"

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/graph/graph_fixture.h"

namespace {

class PixelMapping : public graph_test::GraphTest {};

TEST_F(PixelMapping, ValuesMapToTheNearestPixelWithTiesToEven) {
  const struct {
    float value, width, minimum;
    int pixels, x, y;
  } cases[] = {
      {0, 100, 0, 585, 50, 461},    {100, 100, 0, 585, 635, -124},
      {50, 100, 0, 585, 342, 169},  // 292.5 rounds to 292
      {0.5f, 4, 0, 4, 50, 461},     // 0.5 rounds to 0
      {1.5f, 4, 0, 4, 52, 459},     // 1.5 rounds to 2
      {-10, 20, -10, 457, 50, 461}, {7.5f, 10, 2.5f, 10, 55, 456},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(graph::toPixelX(c.value, c.width, c.minimum, c.pixels), c.x) << c.value;
    EXPECT_EQ(graph::session().plotPoint.x, c.x);
    EXPECT_EQ(graph::toPixelY(c.value, c.width, c.minimum, c.pixels), c.y) << c.value;
    EXPECT_EQ(graph::session().plotPoint.y, c.y);
  }
}

TEST_F(PixelMapping, ViewportRelativeMapsTheMinimumToTheViewportCorner) {
  graph::session().viewportRelative = true;
  EXPECT_EQ(graph::toPixelX(3, 10, 3, graph::session().plotWidth), 0);
  EXPECT_EQ(graph::toPixelY(3, 10, 3, graph::session().plotHeight), graph::kMaxY - 22);
  EXPECT_EQ(graph::toPixelY(13, 10, 3, graph::session().plotHeight), 0);
}

TEST_F(PixelMapping, DegenerateRangesAndHugeValuesStayOnDefinedPixels) {
  // With zero width the quotient would be 0 / 0, yet the result is the pixel of the minimum.
  EXPECT_EQ(graph::toPixelX(5, 0, 5, 585), 50);
  EXPECT_EQ(graph::toPixelY(5, 0, 5, 457), graph::kMaxY - 18);
  // Results saturate at the 16-bit limits. The row is subtracted, so a huge value ends at the
  // negative limit.
  EXPECT_EQ(graph::toPixelX(1e30f, 1, 0, 585), 32767);
  EXPECT_EQ(graph::toPixelY(1e30f, 1, 0, 457), -32768);
}

// A range of an axis and the values to map on it.
struct MappingRange {
  float width, minimum;
  int pixels;
};

// Values whose quotient lies on or next to a half-integer: for every pixel step k, the
// single nearest to (k + ½) · width / pixels + minimum and its neighbours on either side.
std::vector<float> nearHalves(const MappingRange& r, int steps) {
  std::vector<float> values;
  for (int k = -steps; k <= steps; ++k) {
    const double exact = (k + 0.5) * static_cast<double>(r.width) / r.pixels + r.minimum;
    float v = static_cast<float>(exact);
    for (int i = 0; i < 3; ++i) v = std::nextafter(v, -std::numeric_limits<float>::infinity());
    for (int i = 0; i < 7; ++i) {
      values.push_back(v);
      v = std::nextafter(v, std::numeric_limits<float>::infinity());
    }
  }
  return values;
}

// The values whose pixels, mapped many at a time and one at a time, differ from the division's
// (each named, the first five as failures).
int differencesFromTheDivision(const MappingRange& r, const std::vector<float>& values,
                               const std::string& context) {
  const graph::AxisMapping x(graph::Axis::x, r.width, r.minimum, r.pixels);
  const graph::AxisMapping y(graph::Axis::y, r.width, r.minimum, r.pixels);
  std::vector<std::int16_t> columns(values.size()), rows(values.size());
  x.mapAll(values.data(), values.size(), columns.data());
  y.mapAll(values.data(), values.size(), rows.data());
  int differences = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const float v = values[i];
    const std::int16_t column = graph::toPixelX(v, r.width, r.minimum, r.pixels);
    const std::int16_t row = graph::toPixelY(v, r.width, r.minimum, r.pixels);
    const bool same = x(v) == column && y(v) == row && columns[i] == column && rows[i] == row;
    if (!same && ++differences <= 5) {
      ADD_FAILURE() << "value " << v << " on width " << r.width << " from " << r.minimum << " over "
                    << r.pixels << context;
    }
  }
  return differences;
}

TEST_F(PixelMapping, TheMultiplyingMappingGivesThePixelsOfTheDivision) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  const MappingRange ranges[] = {
      {100, 0, 585},
      {4, 0, 4},
      {1, 0, 2},  // exact quotients, true ties
      // True ties with a width whose reciprocal is inexact.
      {3, 0, 6},
      {342.75f, 0, 457},
      {438.75f, -20, 585},
      {7, -3.5f, 14},
      {0.3f, 0.1f, 457},
      {3e6f, -1e6f, 585},
      {1e-30f, 1e-30f, 457},
      {1e-44f, 0, 585},
      {3e38f, -1e38f, 457},
      {-50, 60, 585},  // a reversed range
      {0, 5, 585},
      {kInf, 0, 585},
      {kNaN, 0, 457},
      {7, kNaN, 457},
      {1e38f, 3e38f, 585},
  };
  std::mt19937 random(18);
  std::uniform_real_distribution<float> unit(-0.5f, 1.5f);
  std::uniform_int_distribution<std::uint32_t> bits;
  for (const bool relative : {false, true}) {
    graph::session().viewportRelative = relative;
    for (const MappingRange& r : ranges) {
      std::vector<float> values = nearHalves(r, 700);
      for (int i = 0; i < 5000; ++i) values.push_back(r.minimum + unit(random) * r.width);
      for (int i = 0; i < 5000; ++i) values.push_back(std::bit_cast<float>(bits(random)));
      for (const float v :
           {r.minimum, r.minimum + r.width, std::nextafter(r.minimum, -kInf),
            std::nextafter(r.minimum + r.width, kInf), 0.0f, -0.0f, kInf, -kInf, kNaN,
            std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()}) {
        values.push_back(v);
      }
      EXPECT_EQ(differencesFromTheDivision(r, values, relative ? " (relative)" : ""), 0);
    }
  }
}

}  // namespace

namespace {

// Every single in the stretches that reach the plot of two usual views (one whole binade
// each), mapped many at a time, against the division one value at a time.
TEST_F(PixelMapping, EverySingleOnTheScreenMapsAsTheDivisionGivesIt) {
  const struct {
    MappingRange range;
    float from, to;
  } sweeps[] = {
      {{80, 20, 585}, 64, 128},  // A 20 … 100 across: the stretch 64 … 100 and beyond
      {{50, 0, 457}, 16, 32},    // Π 0 … 50 down
      {{3000, 500, 585}, 2048, 4096},
  };
  for (const auto& s : sweeps) {
    std::vector<float> values;
    for (float v = s.from; v < s.to; v = std::nextafter(v, s.to)) values.push_back(v);
    EXPECT_EQ(differencesFromTheDivision(s.range, values, ""), 0);
  }
}

// The mapping of points of a view gives each axis's pixels and, for the points the view
// holds (its limits included), their packed pixel; NaN and points off the view have none.
TEST_F(PixelMapping, PointsOfAViewMapWithTheirPixelsAndWhetherTheViewHoldsThem) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  const graph::AxisRange view{50, 100, 0, 20};  // yMax, xMax, yMin, xMin
  std::mt19937 random(3);
  std::uniform_real_distribution<float> across(0, 120);
  std::uniform_real_distribution<float> down(-10, 60);
  std::vector<float> xs, ys;
  for (int i = 0; i < 3000; ++i) {
    xs.push_back(across(random));
    ys.push_back(down(random));
  }
  xs.insert(xs.end(), {20, 100, 20, 100, kNaN, 50, std::nextafter(20.0f, 0.0f), 1e30f});
  ys.insert(ys.end(), {0, 50, 50, 0, 25, kNaN, 25, 25});
  const graph::ViewMapping mapping(view, 585, 457);
  std::vector<std::int16_t> columns(xs.size()), rows(xs.size());
  std::vector<graph::PixelKey> keys(xs.size());
  mapping.mapAll(xs.data(), ys.data(), xs.size(), columns.data(), rows.data(), keys.data());
  const graph::AxisMapping x(graph::Axis::x, 80, 20, 585);
  const graph::AxisMapping y(graph::Axis::y, 50, 0, 457);
  for (std::size_t i = 0; i < xs.size(); ++i) {
    EXPECT_EQ(columns[i], x(xs[i])) << i;
    EXPECT_EQ(rows[i], y(ys[i])) << i;
    const graph::PixelKey expected =
        view.holds(xs[i], ys[i]) ? graph::keyOf(columns[i], rows[i]) : graph::kOutside;
    EXPECT_EQ(keys[i], expected) << xs[i] << ", " << ys[i];
  }
}

}  // namespace
