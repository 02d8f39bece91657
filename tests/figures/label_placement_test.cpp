// Placing the analyses' labels: apart from each other and the taken boxes, inside the frame,
// near their points, off the curve where there is room, equal ones merged.
#include "figures/label_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace figures {
namespace {

const Box kFrame{0, 0, 200, 100};

LabelRequest at(const std::string& text, double x, double y, double width = 20) {
  return {text, {x, y}, {x + 2, y - 10, x + 2 + width, y}, {}};
}

TEST(PlaceLabels, LabelsAtOneSpotAreStackedApartWithLeaders) {
  const std::vector<LabelRequest> requests{at("1", 100, 50, 5), at("4", 100, 50, 5),
                                           at("Ax = 24.69", 100, 50), at("Ax = 24.67", 101, 50)};
  const std::vector<PlacedLabel> placed = placeLabels(requests, kFrame, {}, {});
  ASSERT_EQ(placed.size(), 4u);
  EXPECT_EQ(placed[0].box.left, requests[0].preferred.left);
  EXPECT_FALSE(placed[0].leader);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    EXPECT_TRUE(kFrame.contains(placed[i].box)) << placed[i].text;
    for (std::size_t j = i + 1; j < placed.size(); ++j)
      EXPECT_FALSE(placed[i].box.overlaps(placed[j].box)) << placed[i].text << placed[j].text;
  }
  EXPECT_TRUE(placed[1].leader);
}

TEST(PlaceLabels, EqualLabelsAtOneSpotAreOne) {
  const std::vector<LabelRequest> requests{at("collapse", 50, 50), at("collapse", 50.5, 50),
                                           at("collapse", 150, 50)};
  const std::vector<PlacedLabel> placed = placeLabels(requests, kFrame, {}, {});
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[1].anchor.x, 150);
}

TEST(PlaceLabels, KeepInsideTheFrameAndOffTakenBoxesAndTheCurve) {
  // A label whose place runs past the right edge, and one whose place is under the legend.
  const Box legend{120, 30, 200, 60};
  std::vector<PagePoint> curve;
  for (int y = 0; y <= 100; ++y) curve.push_back({60, static_cast<double>(y)});
  const std::vector<LabelRequest> requests{at("edge", 190, 80), at("legend", 125, 45),
                                           at("curve", 50, 50)};
  const std::vector<PlacedLabel> placed = placeLabels(requests, kFrame, {legend}, curve);
  ASSERT_EQ(placed.size(), 3u);
  for (const PlacedLabel& label : placed) {
    EXPECT_TRUE(kFrame.contains(label.box)) << label.text;
    EXPECT_FALSE(label.box.overlaps(legend)) << label.text;
  }
  // The curve at x = 60 crossed the preferred box of "curve" (52 to 72): it moved off it.
  EXPECT_TRUE(placed[2].box.right < 60 || placed[2].box.left > 60)
      << placed[2].box.left << " " << placed[2].box.right;
}

}  // namespace
}  // namespace figures
