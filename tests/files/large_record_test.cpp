// A large record read back as the program reads it: every point in its place, bit for bit,
// and the ranges as widening by each point in turn gives them.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

#include "curve/curve.h"
#include "files/curve_reader.h"
#include "files/curve_record.h"
#include "tests/support/memory_file_store.h"
#include "tests/support/sample_record.h"

namespace {

using curve::CurveKind;
using curve::PointValues;

// Values a measurement gives, with now and then a value no measurement gives.
float valueFor(std::mt19937& random) {
  constexpr float kSpecial[] = {std::numeric_limits<float>::quiet_NaN(),
                                std::numeric_limits<float>::infinity(),
                                -std::numeric_limits<float>::infinity(),
                                -0.0f,
                                0.0f,
                                std::numeric_limits<float>::denorm_min(),
                                std::numeric_limits<float>::max(),
                                -70000.0f};
  const std::uint32_t draw = random();
  if (draw % 5000 == 0) return kSpecial[(draw >> 13) % std::size(kSpecial)];
  return std::uniform_real_distribution<float>(-50.0f, 200.0f)(random);
}

bool sameBits(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

TEST(LargeRecord, ReadsEveryPointAndTheRangesOfEachInTurn) {
  // Blocks of 16000 and records of six: the count leaves a part block and a tail of points.
  constexpr std::size_t kPoints = 100'003;
  for (const CurveKind kind : {CurveKind::ISO, CurveKind::DPS}) {
    files::CurveRecord record = test_support::sampleRecord(kind, 0);
    std::mt19937 random(static_cast<unsigned>(kind == CurveKind::ISO ? 1 : 2));
    record.points.resize(kPoints);
    for (PointValues& p : record.points) {
      p = {valueFor(random), valueFor(random), valueFor(random), valueFor(random),
           valueFor(random)};
    }
    const std::string path = kind == CurveKind::ISO ? "C:\\BIG.ISO" : "C:\\BIG.DPS";
    test_support::MemoryFileStore store;
    store.files[path] = files::serializeCurveRecord(record);

    curve::Curve curve(path);
    files::CurveReadRequest request;
    request.path = path;
    ASSERT_EQ(files::readCurveData(curve, request, store), std::nullopt);

    curve::CurveRanges expected;
    for (const PointValues& p : record.points) curve::notePoint(expected, p);
    EXPECT_EQ(curve.ranges, expected);
    std::size_t n = 0;
    int differences = 0;
    curve::forEachPoint(curve, [&](const curve::PointBlock& block, int i) {
      const PointValues got = block.pointAt(i);
      const PointValues& want = record.points[n++];
      const bool same = sameBits(got.area, want.area) && sameBits(got.pressure, want.pressure) &&
                        sameBits(got.time, want.time) &&
                        sameBits(got.troughArea, want.troughArea) &&
                        sameBits(got.temperature, want.temperature);
      if (!same && ++differences <= 3) ADD_FAILURE() << "point " << n - 1 << ": " << got;
    });
    EXPECT_EQ(n, kPoints);
    EXPECT_EQ(differences, 0);
  }
}

}  // namespace
