#include "survey/run_survey.h"

#include <optional>
#include <span>

#include "curve/curve.h"
#include "files/curve_reader.h"
#include "survey/survey_table.h"

namespace survey {

namespace {

// Lines are handed to the sink in pieces of about this size.
constexpr std::size_t kPieceBytes = 1 << 16;

class LineWriter {
 public:
  explicit LineWriter(files::ByteSink& sink) : sink_(sink) { pending_.reserve(2 * kPieceBytes); }

  bool add(const std::string& line) {
    pending_ += line;
    return pending_.size() < kPieceBytes || flush();
  }
  bool flush() {
    const bool written = sink_.write(
        std::span(reinterpret_cast<const std::uint8_t*>(pending_.data()), pending_.size()));
    pending_.clear();
    return written;
  }

 private:
  files::ByteSink& sink_;
  std::string pending_;
};

// Reads the file as File Open does, with its results recomputed; none with the reason in
// problem when it cannot be read.
std::optional<std::string> readForLine(const TakingPart& file, curve::Curve& curve) {
  static files::HostFileStore hostFiles;
  files::CurveReadRequest read;
  read.path = file.file.hostPath.string();
  read.fileDate = file.file.dateText;
  return files::readCurveData(curve, read, hostFiles);
}

}  // namespace

SurveyOutcome runSurvey(const SurveyRequest& request, const platform::DosFileSystem& files,
                        files::FileStore& output, SurveyProgress& progress) {
  SurveyOutcome outcome;
  progress.prePassStarted();
  PrePass prePass = prescanFiles(files, request.directory, request.mask, request.withSubdirectories,
                                 request.listed);
  progress.prePassEnded(prePass.files.size());
  outcome.unreadable = std::move(prePass.unreadable);
  if (!prePass.anyFound()) {
    outcome.status = SurveyOutcome::Status::noFiles;
    return outcome;
  }

  const SurveyTable table(request.columns, prePass.maxima);
  const auto writeTable = [&](files::ByteSink& sink) {
    LineWriter lines(sink);
    if (!lines.add(table.titleLine())) return false;
    const std::size_t count = prePass.files.size();
    for (std::size_t i = 0; i < count; ++i) {
      const TakingPart& file = prePass.files[i];
      progress.lineStarted(file.file, i, count);
      std::string line;
      {
        curve::Curve curve(file.file.fullPath);
        if (const std::optional<std::string> problem = readForLine(file, curve)) {
          outcome.unreadable.push_back(file.file.name + ": " + *problem);
        } else {
          line = table.fileLine(file, curve);
          ++outcome.lines;
        }
      }
      progress.lineEnded();
      if (!line.empty() && !lines.add(line)) return false;
    }
    return lines.flush();
  };
  if (output.writeSafely(request.outputPath, writeTable, outcome.writeProblem)) {
    outcome.status = SurveyOutcome::Status::written;
  } else {
    outcome.status = SurveyOutcome::Status::writeFailed;
    outcome.lines = 0;
  }
  return outcome;
}

}  // namespace survey
