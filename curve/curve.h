#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/result_list.h"
#include "curve/curve_ranges.h"
#include "curve/experiment_header.h"
#include "curve/host_file.h"
#include "curve/point_block.h"

namespace curve {

// Numbers of the texts a curve file stores (1-based in the file's description, 0-based here):
// ten for every kind, then the four "Substrate" texts of a deposition run.
inline constexpr std::size_t kCommonTexts = 10;
inline constexpr std::size_t kAllTexts = 14;
inline constexpr std::size_t kSubphaseTemperatureText = 4;  // "subphase, °C"

// The index of the area scale factor among a curve's three scale factors.
inline constexpr std::size_t kAreaScale = 1;

// What the screen keeps for a curve (its child windows, panels and tables). The screen
// library extends it; the curve only owns it, so the parts go when the curve goes.
class ScreenParts {
 public:
  virtual ~ScreenParts() = default;
};

// One experiment record in memory: its points in a chain of blocks, its parameters, the
// extremes of its columns and its results. A curve owns its blocks and its result lists;
// the graph window it belongs to owns the curve.
class Curve {
 public:
  // A curve named after path, with one empty data block between the head sentinel and
  // nothing, the four analysis lists and the flags of the path's kind.
  explicit Curve(std::string_view path);
  Curve(const Curve&) = delete;
  Curve& operator=(const Curve&) = delete;
  ~Curve();

  PointBlock* firstBlock = nullptr;
  PointBlock* lastBlock = nullptr;
  std::string fileName;
  // The host file the curve was read from, where File -> Save writes it back whatever its
  // DOS name stands for by then; none for curves without one (a text import, a new curve).
  std::optional<HostFile> hostFile;
  PointBlock* cursorBlock = nullptr;
  std::unique_ptr<Curve> nextCurve;
  Curve* prevCurve = nullptr;
  ExperimentHeader header;
  // N of the Param panel; 1 after every load, never stored.
  float valueN = 0;
  CurveRanges ranges;
  float areaSpan = 0;
  float pressureSpan = 0;
  std::array<float, 3> scaleFactors{};
  // The number read from the "subphase, °C" text; the temperature of the Am analysis.
  float subphaseTemperature = 0;
  std::int16_t panelX = 495;
  std::int16_t panelY = 1;
  // The date text of the file as the file list showed it when it was chosen.
  std::string fileDate;
  std::uint8_t curveNumber = 0;
  bool pointsOnly = false;
  bool isHysteresis = false;
  bool isDeposition = false;
  bool fromText = false;
  // The texts of the file, code page 437: the master copy the writer stores until the
  // parameter window holds them.
  std::array<std::string, kAllTexts> texts;
  std::unique_ptr<analysis::ResultList> depositionList;  // deposition runs only
  analysis::ResultList axList{14, 0};
  analysis::ResultList collapseList{12, 4};
  analysis::ResultList pointsList{1, 9};
  analysis::ResultList amList{14, 0};
  // A digest of the record bytes the curve gave when it was last read or saved; the curve
  // holds unsaved work when the bytes it would be saved as now differ. None until then.
  std::optional<std::uint64_t> storedDigest;
  // The screen's parts of the curve; none until the screen makes them.
  std::unique_ptr<ScreenParts> screenParts;

  // The block before firstBlock; its next owns the chain.
  PointBlock& headSentinel() { return *head_; }

 private:
  std::unique_ptr<PointBlock> head_;
};

// A new, empty list of deposition strokes with the colours of that list.
std::unique_ptr<analysis::ResultList> makeDepositionList();

// Gives the block at cursorBlock its five column arrays.
void allocateColumns(Curve& curve);
// Binds the plotted columns of the block at cursorBlock to the columns of the two codes; a
// code that names no column leaves its binding as it was.
void bindBlockColumns(Curve& curve, QuantityCode xQuantity, QuantityCode yQuantity);
// Widens the curve's ranges by point i of the block at cursorBlock.
void notePoint(Curve& curve, int i);
// Widens ranges by one point's values (inline: the readers note every point).
inline void notePoint(CurveRanges& r, const PointValues& p) {
  // Choices rather than conditional stores, so that they compile to min and max
  // instructions: every point of every record passes here. A value without a number (NaN)
  // leaves both extremes as they are.
  const auto widen = [](float value, float& maximum, float& minimum) {
    maximum = value > maximum ? value : maximum;
    minimum = value < minimum ? value : minimum;
  };
  widen(p.pressure, r.pressureMax, r.pressureMin);
  widen(p.area, r.areaMax, r.areaMin);
  widen(p.time, r.timeMax, r.timeMin);
  widen(p.troughArea, r.troughAreaMax, r.troughAreaMin);
  widen(p.temperature, r.temperatureMax, r.temperatureMin);
  widen(pressureAreaProduct(p.pressure, p.area), r.productMax, r.productMin);
}
// Closes the block at cursorBlock and links a new empty block (without columns) after it,
// which becomes lastBlock and cursorBlock.
void appendBlock(Curve& curve);
// Ends a reader's filling: the empty block after the last filled one stays as the tail
// sentinel (one is appended when the block at cursorBlock holds points, or is the only data
// block), and lastBlock becomes the block before it.
void finishBlocks(Curve& curve);

// Sets cursorBlock back to firstBlock and recomputes the area scale factor: the largest
// minus the smallest A over areaSpan, or 0 when areaSpan is 0.
void rewindAndScaleArea(Curve& curve);

// Visits the points in recording order as visit(block, index), keeping cursorBlock on the
// block visited, until visit returns true. Returns whether it was stopped.
template <class Visit>
bool walkPoints(Curve& curve, Visit&& visit) {
  curve.cursorBlock = curve.firstBlock;
  while (curve.cursorBlock != nullptr && curve.cursorBlock->next != nullptr) {
    PointBlock& block = *curve.cursorBlock;
    for (int i = 0; i <= block.lastIndex; ++i) {
      if (visit(block, i)) return true;
    }
    if (!block.isFull()) break;
    curve.cursorBlock = block.next.get();
  }
  return false;
}

// Visits every point in recording order as visit(block, index).
template <class Visit>
void forEachPoint(Curve& curve, Visit&& visit) {
  walkPoints(curve, [&](PointBlock& block, int i) {
    visit(block, i);
    return false;
  });
}

// The number of points the walk visits.
std::size_t pointCount(Curve& curve);

}  // namespace curve
