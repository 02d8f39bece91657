// The survey of 1000 records of 1,000 to 20,000 points with all columns: `lbtrough survey` as
// a process, against bench/survey_numpy.py, a short numpy script that makes the same table.
// The other cases split the survey's time into its parts: the pre-pass (listing the folder
// and reading the list counts), reading every record in full with its results recomputed,
// and the whole survey in this process. The records are made once in a temporary folder.
#include <benchmark/benchmark.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "curve/curve.h"
#include "files/curve_reader.h"
#include "files/curve_record.h"
#include "files/file_store.h"
#include "survey/run_survey.h"
#include "survey/survey_command.h"
#include "survey/survey_files.h"

namespace {

namespace fs = std::filesystem;
using curve::CurveKind;

constexpr int kRecords = 1000;

// A small linear congruential generator, so that every run surveys the same records.
class Numbers {
 public:
  // The state wraps modulo 2^32, which unsigned arithmetic defines. The low bits of such a
  // generator repeat after short periods, so the lowest eight are dropped and the result has 24
  // bits.
  std::uint32_t next() {
    state_ = state_ * 1664525u + 1013904223u;
    return state_ >> 8;
  }
  // Gives 0 to n - 1; n must not be zero.
  std::uint32_t below(std::uint32_t n) { return next() % n; }
  // One of 2001 values from -1 to 1, in steps of 0.001.
  float noise() { return static_cast<float>(below(2001)) / 1000.0f - 1.0f; }

 private:
  std::uint32_t state_ = 12345;
};

// An isotherm of n points from 100 down to 32 Å²: gas, a linear condensed stretch and a
// steep rise, with a little noise in Π.
std::vector<curve::PointValues> isotherm(std::size_t n, Numbers& numbers) {
  // Needs n of at least 2, since the areas are spread over n - 1 intervals.
  std::vector<curve::PointValues> points(n);
  for (std::size_t i = 0; i < n; ++i) {
    const float a = 100 - 68 * static_cast<float>(i) / static_cast<float>(n - 1);
    // The pressure is 0 above area 90. The linear part rises from 0 at 90 to 15 at 60, and the
    // last part climbs to 45 at area 32.
    const float p = a > 90 ? 0 : a >= 60 ? 45 - a / 2 : 600 / (a - 20) - 5;
    points[i] = {a, p + 0.01f * numbers.noise(), static_cast<float>(i), 3 * a, 20.5f};
  }
  return points;
}

// Builds one record with random length, picks and strokes. All choices are drawn from the shared
// generator in a fixed order, so adding or moving a draw changes this record and those made after
// it.
files::CurveRecord record(CurveKind kind, Numbers& numbers) {
  files::CurveRecord r;
  r.kind = kind;
  // Gives 1000 to 20000 points.
  const std::size_t n = 1000 + numbers.below(19001);
  r.points = isotherm(n, numbers);
  r.header.molarMass = 284.5f, r.header.concentration = 1.25f, r.header.spreadVolume = 50;
  r.header.evaporationTime = 15, r.header.barrierSpeed = 10, r.header.depositionPressure = 25;
  if (kind == CurveKind::HYS) r.header.relaxationTime = 60;
  r.texts = {"Stearic acid", "water",    "CdCl2 0.5", "21.0",  "20.5",
             "chloroform",   "12.03.97", "10.0",      "fresh", "survey benchmark"};
  // Picks on points of the curve: Ax on the linear stretch (A 62..88), Am on the steep rise.
  const auto at = [&](float from, float to) {
    // The fraction f of the way along the curve becomes an index below n. Area is 100 - 68f, so
    // 0.18 to 0.3 means areas of about 88 to 80, and 0.35 to 0.55 about 76 to 63, both on the
    // linear stretch.
    const float f = from + (to - from) * static_cast<float>(numbers.below(1000)) / 1000.0f;
    return static_cast<std::size_t>(f * static_cast<float>(n - 1));
  };
  for (std::uint32_t k = 1 + numbers.below(3); k > 0; --k) {
    const curve::PointValues& right = r.points[at(0.18f, 0.3f)];
    const curve::PointValues& left = r.points[at(0.35f, 0.55f)];
    r.axList.push_back({right.area, right.pressure, left.area, left.pressure});
  }
  for (std::uint32_t k = 1 + numbers.below(2); k > 0; --k) {
    const curve::PointValues& low = r.points[at(0.6f, 0.75f)];
    const curve::PointValues& high = r.points[at(0.8f, 0.95f)];
    // Am entries hold the pressure before the area, the reverse of the Ax entries above.
    r.amList.push_back({low.pressure, low.area, high.pressure, high.area});
  }
  r.collapseList.push_back({r.points.back().area, r.points.back().pressure});
  for (std::uint32_t k = numbers.below(4); k > 0; --k) {
    const curve::PointValues& p = r.points[at(0.1f, 0.9f)];
    r.pointsList.push_back({p.area, p.pressure});
  }
  if (kind == CurveKind::DPS) {
    r.texts[10] = "Glass", r.texts[11] = "HF", r.texts[12] = "90.0", r.texts[13] = "";
    r.header.substrateSize = 2.5f;
    // The number of strokes, 2 to 10, is drawn once in the loop's initialiser and not again at
    // each test.
    for (std::uint32_t k = 0, strokes = 2 + numbers.below(9); k < strokes; ++k) {
      // Each stroke starts 2 lower and 10 s later than the one before and loses 1.5 in 5 s. For k
      // = 3 it runs from 94 at 31 s to 92.5 at 36 s.
      const float s = 100 - 2 * static_cast<float>(k);
      const float t = 10 * static_cast<float>(k) + 1;
      r.depositionList.push_back({s, t, s - 1.5f, t + 5, 5, 60, k % 2 == 1, 2.5f});
    }
  }
  return r;
}

// Makes the records on the first run and reuses them afterwards. Whether the set is complete is
// judged by the marker file alone, so a change to the generated records needs a new marker name to
// take effect.
const fs::path& folder() {
  static const fs::path made = [] {
    const fs::path path = fs::temp_directory_path() / "lbtrough-survey-bench" / "DATA";
    const fs::path done = path.parent_path() / "made-v1";
    if (fs::exists(done)) return path;
    // Without the marker, an earlier run may have stopped halfway, so everything is removed and
    // made afresh.
    fs::remove_all(path.parent_path());
    fs::create_directories(path);
    Numbers numbers;
    // The kinds repeat every five files, which gives 400 isotherms and 200 of each other kind. The
    // extensions below must stay in the same order.
    constexpr CurveKind kKinds[] = {CurveKind::ISO, CurveKind::DPS, CurveKind::ISO, CurveKind::P_T,
                                    CurveKind::HYS};
    constexpr const char* kExtensions[] = {".ISO", ".DPS", ".ISO", ".P_T", ".HYS"};
    for (int i = 0; i < kRecords; ++i) {
      const std::vector<std::uint8_t> bytes =
          files::serializeCurveRecord(record(kKinds[i % 5], numbers));
      char name[16];
      std::snprintf(name, sizeof name, "S%04d%s", i, kExtensions[i % 5]);
      // The temporary stream is destroyed at the end of the statement, which closes the file
      // before the next is opened.
      std::ofstream(path / name, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
    }
    // Written last, so that the marker exists only after the loop has gone through all records.
    std::ofstream(done) << "1000 records\n";
    return path;
  }();
  return made;
}

// Results go beside the DATA folder and not into it, so the next survey does not find them among
// its records.
fs::path output(const char* name) {
  return folder().parent_path() / name;
}

std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// True only when the command ended normally with status 0; one killed by a signal counts as
// failed. Standard output is discarded, but error messages still reach the terminal.
bool run(const std::string& command) {
  const int status = std::system((command + " > /dev/null").c_str());
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void SurveyCommand(benchmark::State& state) {
  // The single quotes keep a path with spaces as one argument for the shell.
  const std::string command = "'" LBTROUGH_BINARY "' survey --columns all -o '" +
                              output("SURVEY.TXT").string() + "' '" + folder().string() + "'";
  for (auto _ : state) {
    if (!run(command)) state.SkipWithError("lbtrough survey failed");
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
// The work happens in a child process, whose processor time is not counted as this one's, so
// elapsed time is measured.
BENCHMARK(SurveyCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

void NumpyScript(benchmark::State& state) {
  // Without python3 and numpy the case is skipped and the other cases still run.
  if (!run("/usr/bin/python3 -c 'import numpy'")) {
    state.SkipWithError("no /usr/bin/python3 with numpy (apt-get install python3-numpy)");
    return;
  }
  const std::string command = "/usr/bin/python3 '" LBTROUGH_SOURCE "/bench/survey_numpy.py' '" +
                              folder().string() + "' '" + output("NUMPY.TXT").string() + "'";
  for (auto _ : state) {
    if (!run(command)) state.SkipWithError("the numpy script failed");
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
  // Whether the script's table is the survey's, line by line.
  std::istringstream ours(fileText(output("SURVEY.TXT")));
  // The survey's table comes from SurveyCommand, which is registered earlier. If that case is
  // filtered out, the comparison uses whatever table an earlier run left; a missing file reads as
  // empty.
  std::istringstream theirs(fileText(output("NUMPY.TXT")));
  int differing = 0;
  for (std::string a, b;;) {
    const bool inOurs = static_cast<bool>(std::getline(ours, a));
    const bool inTheirs = static_cast<bool>(std::getline(theirs, b));
    if (!inOurs && !inTheirs) break;
    // A line that only one table has counts as differing, so a shorter table cannot pass as equal.
    differing += !inOurs || !inTheirs || a != b;
  }
  state.SetLabel(differing == 0 ? "same table as lbtrough survey"
                                : std::to_string(differing) + " lines differ from lbtrough survey");
}
BENCHMARK(NumpyScript)->Unit(benchmark::kMillisecond)->UseRealTime();

void PrePass(benchmark::State& state) {
  const platform::DosFileSystem dos;
  const std::string directory = *dos.dosPath(folder());
  for (auto _ : state) {
    benchmark::DoNotOptimize(survey::prescanFiles(dos, directory, ".*", false, {}));
  }
}
BENCHMARK(PrePass)->Unit(benchmark::kMillisecond)->UseRealTime();

void ReadRecords(benchmark::State& state) {
  const platform::DosFileSystem dos;
  // The folder is scanned once, outside the loop, so that only reading the records is timed.
  const survey::PrePass prePass =
      survey::prescanFiles(dos, *dos.dosPath(folder()), ".*", false, {});
  files::HostFileStore store;
  for (auto _ : state) {
    for (const survey::TakingPart& file : prePass.files) {
      curve::Curve curve(file.file.fullPath);
      files::CurveReadRequest request;
      request.path = file.file.hostPath.string();
      benchmark::DoNotOptimize(files::readCurveData(curve, request, store));
    }
  }
}
BENCHMARK(ReadRecords)->Unit(benchmark::kMillisecond)->UseRealTime();

void SurveyInProcess(benchmark::State& state) {
  const platform::DosFileSystem dos;
  survey::SurveyRequest request;
  request.directory = *dos.dosPath(folder());
  request.mask = ".*";
  // Sets every column, as --columns all does for the command.
  request.columns.set();
  request.outputPath = output("INPROC.TXT").string();
  files::HostFileStore store;
  survey::SurveyProgress quiet;
  for (auto _ : state) benchmark::DoNotOptimize(survey::runSurvey(request, dos, store, quiet));
}
BENCHMARK(SurveyInProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
