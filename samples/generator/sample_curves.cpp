#include "samples/generator/sample_curves.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <vector>

#include "analysis/recompute.h"
#include "curve/point_appender.h"
#include "documents/curve_saving.h"
#include "files/curve_writer.h"
#include "graph/curve_setup.h"
#include "graph/graph_session.h"
#include "graph/window_switching.h"

namespace samples {

namespace {

using curve::PointValues;

// Values kept to a fixed number of decimals, so that the files do not depend on the last bit
// of a library function.
float kept(double value, double decimals = 1000) {
  return static_cast<float>(std::round(value * decimals) / decimals);
}

// A small deterministic noise source.
class Noise {
 public:
  double next(double amplitude) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return amplitude * (static_cast<double>(state_ >> 11) / 9007199254740992.0 * 2 - 1);
  }

 private:
  std::uint64_t state_ = 0x2545F4914F6CDD1Dull;
};

// Smooth step from 0 to 1 around x0 with width w.
double smoothStep(double x, double x0, double w) {
  return 1 / (1 + std::exp(-(x - x0) / w));
}

// The trough area of an area per molecule for a spread amount of substance.
struct Spreading {
  double molarMass;      // g/mol
  double concentration;  // mg/ml
  double volume;         // µl
  double troughArea(double area) const {
    const double molecules = concentration * volume * 1e-6 / molarMass * 6.02214076e23;
    return area * molecules / 1e16;
  }
};

// Sets up a new window with its curve for path, as opening a file does.
curve::Curve& newCurve(const std::string& path) {
  graph::disposeWindowList();
  graph::session().currentPath = path;
  return graph::newWindowWithCurve();
}

void fill(curve::Curve& curve, const std::vector<PointValues>& points) {
  const graph::GraphWindow& window = *graph::currentWindow();
  curve::PointAppender appender(curve, window.xQuantity, window.yQuantity);
  for (const PointValues& point : points) appender.add(point);
  appender.finish();
  curve.cursorBlock = curve.firstBlock;
}

void setDate(curve::Curve& curve, int day, int month, int year, double startTime) {
  curve.header.day = static_cast<float>(day);
  curve.header.month = static_cast<float>(month);
  curve.header.year = static_cast<float>(year);
  curve.header.startTime = static_cast<float>(startTime);
  curve.header.dateCode = year * 65536 + month * 256 + day;
  curve.header.processTime = static_cast<std::int32_t>(std::nearbyint(curve.ranges.timeMax));
}

void setTexts(curve::Curve& curve, std::initializer_list<const char*> texts) {
  std::size_t i = 0;
  for (const char* text : texts) curve.texts[i++] = text;
}

bool save(const std::string& path) {
  return documents::writeCurveFile(path);
}

std::string in(const std::string& directory, const char* name) {
  return directory + "/" + name;
}

// Stearic acid on water: gaseous and liquid-expanded phase, a steep condensed phase and a
// collapse near 55 mN/m.
double stearicPressure(double area) {
  const double condensed = 11.5 * std::log1p(std::exp((24.6 - area) / 0.35)) * 0.35;
  const double expanded = 0.1 + 0.6 * smoothStep(-area, -27, 1.2);
  const double collapse = 55.5;
  const double capped = condensed < collapse
                            ? condensed
                            : collapse - 2.5 * (1 - std::exp(-(condensed - collapse) / 6));
  return expanded + capped;
}

}  // namespace

bool writeIsotherm(const std::string& directory) {
  const std::string path = in(directory, "STEARIC.ISO");
  curve::Curve& curve = newCurve(path);
  const Spreading spreading{284.48, 1.0, 30};
  Noise noise;
  std::vector<PointValues> points;
  for (int i = 0; i <= 560; ++i) {
    const double area = 46.0 - 0.05 * i;
    points.push_back({kept(area), kept(stearicPressure(area) + noise.next(0.02), 100),
                      static_cast<float>(i), kept(spreading.troughArea(area)),
                      kept(20.1 + 0.0004 * i + noise.next(0.01), 100)});
  }
  fill(curve, points);
  curve::ExperimentHeader& h = curve.header;
  h.molarMass = 284.48f, h.concentration = 1.0f, h.spreadVolume = 30, h.evaporationTime = 15;
  h.barrierSpeed = 10, h.apod = 46, h.pressureRef = 1, h.reserved1 = 10, h.reserved2 = 1000;
  h.reserved4 = 20, h.reserved5 = 3;
  setDate(curve, 14, 3, 2025, 10 * 3600 + 12 * 60);
  setTexts(curve,
           {"Stearic acid", "H2O Milli-Q", "pH 5.6", "21.5", "20.1", "chloroform", "14.03.25", "10",
            "fresh solution", "Isotherm with condensed phase and collapse"});

  // Picks stand on recorded points: Ax over the condensed stretch, the collapse at the highest
  // pressure, two marked points at the start of the condensed phase.
  const PointValues right = points[440], left = points[500];
  analysis::ResultEntry& ax = curve.axList.first();
  ax.point1X = right.area, ax.point1Y = right.pressure, ax.point2X = left.area;
  ax.point2Y = left.pressure;
  ax.holdsResult = true;
  std::size_t top = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (points[i].pressure > points[top].pressure) top = i;
  }
  curve.collapseList.first().point1X = points[top].area;
  curve.collapseList.first().point1Y = points[top].pressure;
  curve.collapseList.first().holdsResult = true;
  curve.pointsList.first().point1X = points[400].area;
  curve.pointsList.first().point1Y = points[400].pressure;
  curve.pointsList.first().holdsResult = true;
  analysis::ResultEntry& second = curve.pointsList.appendEntry();
  second.point1X = points[420].area, second.point1Y = points[420].pressure;
  second.holdsResult = true;
  return save(path);
}

bool writeHysteresis(const std::string& directory) {
  const std::string path = in(directory, "CYCLES.HYS");
  curve::Curve& curve = newCurve(path);
  const Spreading spreading{734.0, 0.5, 40};
  Noise noise;
  std::vector<PointValues> points;
  double t = 0;
  // Three compressions from 95 to 48 Å² and expansions back, 2 s a point; the expansion runs
  // below the compression and each cycle starts a little lower.
  for (int cycle = 0; cycle < 3; ++cycle) {
    for (int leg = 0; leg < 2; ++leg) {
      for (int i = 0; i < 235; ++i) {
        const double s = leg == 0 ? i / 234.0 : 1 - i / 234.0;
        const double area = 95 - 47 * s;
        const double loss = 1.5 * cycle + (leg == 1 ? 4 * s * (1 - s) + 2.5 * s : 0);
        const double pressure =
            std::max(0.0, 42 * std::pow(s, 2.2) + 3 * smoothStep(s, 0.3, 0.08) - loss * s);
        points.push_back({kept(area), kept(pressure + noise.next(0.03), 100), static_cast<float>(t),
                          kept(spreading.troughArea(area)), kept(22.0 + noise.next(0.02), 100)});
        t += 2;
      }
    }
  }
  fill(curve, points);
  curve::ExperimentHeader& h = curve.header;
  h.molarMass = 734.0f, h.concentration = 0.5f, h.spreadVolume = 40, h.evaporationTime = 10;
  h.relaxationTime = 60, h.barrierSpeed = 15, h.apod = 95, h.pressureRef = 1;
  h.hysSplitTime = 940;  // the first cycle in the first colour
  setDate(curve, 2, 6, 2025, 14 * 3600 + 5 * 60 + 30);
  setTexts(curve, {"DPPC", "H2O", "", "22.0", "22.0", "chloroform/methanol 9:1", "02.06.25", "5",
                   "", "Three compression-expansion cycles"});
  return save(path);
}

bool writePressureTime(const std::string& directory) {
  const std::string path = in(directory, "RELAX.P_T");
  curve::Curve& curve = newCurve(path);
  Noise noise;
  std::vector<PointValues> points;
  // Compression to 30 mN/m in the first minute, then the barrier holds the pressure while the
  // monolayer relaxes and the area shrinks.
  for (int i = 0; i <= 900; ++i) {
    const double t = 2.0 * i;
    const double pressure = t < 60 ? 30 * t / 60 : 30 - 1.2 * (1 - std::exp(-(t - 60) / 400));
    const double troughArea =
        t < 60 ? 300 - 100 * t / 60 : 200 - 18 * (1 - std::exp(-(t - 60) / 600));
    points.push_back({kept(troughArea / 8.1), kept(pressure + noise.next(0.03), 100),
                      static_cast<float>(t), kept(troughArea), kept(20.5 + noise.next(0.02), 100)});
  }
  fill(curve, points);
  curve::ExperimentHeader& h = curve.header;
  h.molarMass = 326.6f, h.concentration = 1.0f, h.spreadVolume = 25, h.evaporationTime = 15;
  h.barrierSpeed = 20, h.depositionPressure = 30, h.apod = 37, h.pressureRef = 30;
  h.troughAreaRef = 200, h.timeZero = 60;
  setDate(curve, 9, 9, 2025, 9 * 3600);
  setTexts(curve, {"Behenic acid", "CdCl2 0.25 mM", "0.25 mM", "21.0", "20.5", "chloroform",
                   "09.09.25", "5", "", "Stability at 30 mN/m"});
  return save(path);
}

bool writeDeposition(const std::string& directory) {
  const std::string path = in(directory, "DIPS.DPS");
  curve::Curve& curve = newCurve(path);
  curve.depositionList = curve::makeDepositionList();
  Noise noise;
  std::vector<PointValues> points;
  // Six strokes of 90 s with 60 s of drying between them; a down stroke transfers a little
  // less than an up stroke, and the monolayer slowly shrinks on its own.
  const double substrate = 5.0;  // both faces of a 2.5 cm² slide
  const double ratios[] = {0.95, 1.0, 0.93, 0.99, 0.9, 0.97};
  struct Stroke {
    int start, end;
  };
  std::vector<Stroke> strokes;
  double troughArea = 180;
  int index = 0;
  for (int stroke = 0; stroke < 6; ++stroke) {
    for (int phase = 0; phase < 2; ++phase) {
      const int seconds = phase == 0 ? 60 : 90;
      if (phase == 1) strokes.push_back({index, index + seconds});
      for (int s = 0; s < seconds; ++s) {
        troughArea -= 0.002;
        if (phase == 1) troughArea -= ratios[stroke] * substrate / seconds;
        points.push_back({kept(troughArea / 7.3), kept(30 + noise.next(0.05), 100),
                          static_cast<float>(index), kept(troughArea + noise.next(0.004)),
                          kept(19.8 + noise.next(0.02), 100)});
        ++index;
      }
    }
  }
  points.push_back(
      {kept(troughArea / 7.3), 30, static_cast<float>(index), kept(troughArea), 19.8f});
  fill(curve, points);
  curve::ExperimentHeader& h = curve.header;
  h.molarMass = 312.5f, h.concentration = 1.0f, h.spreadVolume = 40, h.evaporationTime = 20;
  h.barrierSpeed = 5, h.depositionPressure = 30, h.pressureRef = 30;
  h.troughAreaRef = 180, h.timeZero = 60, h.substrateSize = static_cast<float>(substrate);
  setDate(curve, 17, 11, 2025, 11 * 3600 + 30 * 60);
  setTexts(curve, {"Arachidic acid", "CdCl2", "0.3 mM", "21.0", "19.8", "chloroform", "17.11.25",
                   "10", "", "Six strokes at 30 mN/m"});
  curve.texts[10] = "Si wafer";
  curve.texts[11] = "HF etched, hydrophobic";
  curve.texts[12] = "90";
  curve.texts[13] = "2.5 cm2 each face";

  analysis::ResultList& list = *curve.depositionList;
  list.defaultSubstrateArea = h.substrateSize;
  list.first().substrateArea = h.substrateSize;
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    analysis::ResultEntry& entry = i == 0 ? list.first() : list.appendEntry();
    const PointValues start = points[static_cast<std::size_t>(strokes[i].start)];
    const PointValues end = points[static_cast<std::size_t>(strokes[i].end)];
    entry.time1 = start.time, entry.point1Y = start.troughArea;
    entry.time2 = end.time, entry.point2Y = end.troughArea;
    entry.result1 = 2.0f, entry.result3 = 60;
    entry.holdsResult = true;
  }
  analysis::recomputeDeposition(curve);
  return save(path);
}

bool writeTextPoints(const std::string& directory) {
  std::ofstream out(in(directory, "ARACHID.TXT"), std::ios::binary);
  Noise noise;
  char line[128];
  // Time, trough area, area, pressure and temperature with decimal commas, as a spreadsheet
  // writes them.
  for (int i = 0; i <= 300; ++i) {
    const double area = 40.0 - 0.06 * i;
    const double pressure =
        std::max(0.0, 14.0 * std::log1p(std::exp((25.5 - area) / 0.4)) * 0.4 + noise.next(0.02));
    std::snprintf(line, sizeof line, "%d\t%.2f\t%.3f\t%.3f\t%.2f\r\n", 2 * i, area * 6.2, area,
                  pressure, 21.0 + noise.next(0.03));
    std::string text = line;
    for (char& c : text) {
      if (c == '.') c = ',';
    }
    out << text;
  }
  return static_cast<bool>(out.flush());
}

}  // namespace samples
