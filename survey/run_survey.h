#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "files/file_store.h"
#include "platform/dos_files.h"
#include "survey/survey_columns.h"
#include "survey/survey_files.h"

namespace survey {

// What a survey is asked to do.
struct SurveyRequest {
  // The directory scanned (a DOS path), and where the directory search looks.
  std::string directory;
  // The file mask, ".ISO", ".DPS" or ".*"; only its first four characters count.
  std::string mask;
  bool withSubdirectories = false;
  // The File List: when it holds files, a survey without subdirectories takes these instead
  // of the directory's.
  std::vector<SurveyFile> listed;
  // The columns of the table: ticked and available (selectedColumns).
  ColumnChecks columns;
  // Where the table goes, a path in the terms of the store it is written through.
  std::string outputPath;
};

// Told how a survey goes, for a notice on the screen or a progress line.
class SurveyProgress {
 public:
  virtual ~SurveyProgress() = default;
  virtual void prePassStarted() {}
  // The pre-pass is over; count files take part.
  virtual void prePassEnded(std::size_t /*count*/) {}
  // The file number index (from 0) of count has been read for its line, or found unreadable.
  // Called in file order, on the thread that runs the survey.
  virtual void lineMade(const SurveyFile& /*file*/, std::size_t /*index*/, std::size_t /*count*/) {}
};

struct SurveyOutcome {
  enum class Status {
    written,      // the table is complete in its place
    noFiles,      // no file takes part: nothing was written, an old table stays
    nothingRead,  // no file that takes part could be read: nothing was written either
    writeFailed,  // the table could not be written: an old table stays as it was
  };
  Status status = Status::noFiles;
  // The files whose lines are in the table.
  std::size_t lines = 0;
  // Files and folders passed over because they could not be read, as "NAME: reason".
  std::vector<std::string> unreadable;
  // The selected result columns the table leaves out because no file fills them (column
  // indices, in column order).
  std::vector<int> unfilledColumns;
  // Why the table could not be written.
  std::string writeProblem;
};

// Makes the survey table: the pre-pass over the files (their list counts, read at their
// offsets), then the title line and one line per file that takes part, each file read in
// full as File Open reads it (on worker threads, a few files at a time) and let go once its
// line is made. The table is written to a
// new file that replaces an old one only once it is complete. Files are found through the
// DOS file system given; the table is written through output.
SurveyOutcome runSurvey(const SurveyRequest& request, const platform::DosFileSystem& files,
                        files::FileStore& output, SurveyProgress& progress);

}  // namespace survey
