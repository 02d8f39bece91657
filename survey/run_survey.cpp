/*
 * Runs a survey in two passes: the pre-pass finds the files and the maxima the table is built
 * from, then a producer passed to the output store pulls one line per file from the LineMaker and
 * buffers it. The producer reports back through outcome and nothingRead, which it captures by
 * reference, and returns false to give the table up.
 */
#include "survey/run_survey.h"

#include <optional>
#include <span>

#include "survey/line_maker.h"
#include "survey/survey_table.h"

namespace survey {

namespace {

// Lines are handed to the sink in pieces of about this size.
constexpr std::size_t kPieceBytes = 1 << 16;

class LineWriter {
 public:
  explicit LineWriter(files::ByteSink& sink) : sink_(sink) { pending_.reserve(2 * kPieceBytes); }

  // A line is kept whole, so a piece can exceed 65536 bytes; false comes only from a failed flush.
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
  bool nothingRead = false;
  const auto writeTable = [&](files::ByteSink& sink) {
    LineWriter lines(sink);
    if (!lines.add(table.titleLine())) return false;
    LineMaker maker(prePass.files, table);
    const std::size_t count = prePass.files.size();
    for (std::size_t i = 0; i < count; ++i) {
      // Each index is taken even when its file failed, since the workers wait for the taken lines
      // to move on.
      const LineMaker::Made made = maker.take(i);
      progress.lineMade(prePass.files[i].file, i, count);
      if (made.problem) {
        outcome.unreadable.push_back(prePass.files[i].file.name + ": " + *made.problem);
      } else if (lines.add(made.line)) {
        ++outcome.lines;
      } else {
        return false;
      }
    }
    // A table of titles alone would replace an old table with nothing.
    nothingRead = outcome.lines == 0;
    // The flush sends the rest that never reached the piece size.
    return !nothingRead && lines.flush();
  };
  if (output.writeSafely(request.outputPath, writeTable, outcome.writeProblem)) {
    outcome.status = SurveyOutcome::Status::written;
    outcome.unfilledColumns = table.unfilledColumns();
  } else if (nothingRead) {
    outcome.status = SurveyOutcome::Status::nothingRead;
    outcome.writeProblem.clear();
  } else {
    outcome.status = SurveyOutcome::Status::writeFailed;
    // The count was of lines buffered for a table that did not come about.
    outcome.lines = 0;
  }
  return outcome;
}

}  // namespace survey
