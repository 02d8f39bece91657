// Whether a curve holds unsaved work: what a save would write against what was read or saved.
#include "documents/curve_changes.h"

#include <gtest/gtest.h>

#include "tests/support/curve_builder.h"

namespace {

using documents::curveChanged;
using documents::noteCurveStored;

class CurveChanges : public ::testing::Test {
 protected:
  void SetUp() override {
    test_support::fillPoints(curve, test_support::isothermPoints(), curve::QuantityCode::area,
                             curve::QuantityCode::pressure);
    curve.header.molarMass = 284.48f;
    curve.texts[0] = "Stearic acid";
    noteCurveStored(curve);
  }
  curve::Curve curve{"C:\\DATA\\RUN.ISO"};
};

TEST_F(CurveChanges, WhatASaveWouldStoreCountsAndNothingElse) {
  EXPECT_FALSE(curveChanged(curve));
  // Shown markers, the line style and an empty row are not stored.
  curve.axList.first().shown = true;
  curve.pointsOnly = true;
  curve.pointsList.appendEntry();
  EXPECT_FALSE(curveChanged(curve));

  curve.header.molarMass = 300;
  EXPECT_TRUE(curveChanged(curve));
  curve.header.molarMass = 284.48f;  // put back by hand
  EXPECT_FALSE(curveChanged(curve));

  curve.texts[0] = "Stearic acid, 2nd run";
  EXPECT_TRUE(curveChanged(curve));
  noteCurveStored(curve);  // saved
  EXPECT_FALSE(curveChanged(curve));

  analysis::ResultEntry& pick = curve.pointsList.first();
  pick.point1X = 22;
  pick.point1Y = 30;
  pick.holdsResult = true;
  EXPECT_TRUE(curveChanged(curve));
}

}  // namespace
