/*
 * Runs the survey from a command line: the arguments become Options, these become a SurveyRequest,
 * and the outcome of runSurvey becomes messages and an exit status. Columns, output path and input
 * paths are checked before the survey starts, so that a mistake costs no reading of records. One
 * OutputGuard serves twice, first for an early refusal and then, through GuardedTables, when the
 * table is written. The paths decide the kind of survey: none or a single folder gives a directory
 * to scan, otherwise ListedFiles builds the list of files.
 */
#include "survey/survey_command.h"

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>

#include "files/output_guard.h"
#include "platform/dos_folder.h"
#include "platform/dos_names.h"
#include "survey/column_names.h"
#include "survey/run_survey.h"
#include "survey/survey_table.h"

namespace survey {

namespace {

namespace fs = std::filesystem;

constexpr const char* kName = "lbtrough survey: ";

// Holds what was typed after a check of the syntax only: an empty output or an unknown column name
// is caught later, in runSurveyCommand.
struct Options {
  bool withSubdirectories = false;
  std::string mask = ".*";
  std::string columns;
  std::string output;
  std::vector<std::string> paths;
  bool help = false;
};

// ".iso", "ISO" and ".ISO" all give ".ISO".
std::optional<std::string> maskOf(const std::string& text) {
  // An empty text becomes "." and a "*" becomes ".*", so the first is refused and the second
  // accepted.
  std::string mask = platform::asciiUpper(text);
  if (!mask.starts_with('.')) mask.insert(mask.begin(), '.');
  for (const char* known : {".*", ".ISO", ".DPS", ".P_T", ".HYS"}) {
    if (mask == known) return mask;
  }
  return std::nullopt;
}

bool parseOptions(const std::vector<std::string>& args, Options& options, std::ostream& err) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i on to the value, so the loop does not read it again as an option. Whatever follows
    // counts as the value, even with a leading dash: "--mask --subdirs" hands "--subdirs" to
    // maskOf and is refused.
    const auto value = [&]() -> const std::string* {
      if (i + 1 < args.size()) return &args[++i];
      err << kName << a << " needs a value\n";
      return nullptr;
    };
    if (a == "--help" || a == "-h") {
      // Parsing goes on, so a faulty option after --help still ends with status 2.
      options.help = true;
    } else if (a == "--subdirs") {
      options.withSubdirectories = true;
    } else if (a == "--mask") {
      const std::string* v = value();
      if (v == nullptr) return false;
      const std::optional<std::string> mask = maskOf(*v);
      if (!mask) {
        err << kName << "--mask wants .*, .ISO, .DPS, .P_T or .HYS\n";
        return false;
      }
      options.mask = *mask;
    } else if (a == "--columns") {
      const std::string* v = value();
      if (v == nullptr) return false;
      options.columns = *v;
    } else if (a == "-o" || a == "--output") {
      const std::string* v = value();
      if (v == nullptr) return false;
      options.output = *v;
    } else if (a.size() > 1 && a[0] == '-') {
      err << kName << "unknown option " << a << "\n";
      return false;
    } else {
      // A lone "-" comes here too and counts as a path.
      options.paths.push_back(a);
    }
  }
  return true;
}

// Host files named on the command line as the File List holds them: their DOS paths, names
// and DD-MM-YY dates. Each folder is read once, however many of its files are named.
class ListedFiles {
 public:
  explicit ListedFiles(const platform::DosFileSystem& dos) : dos_(dos) {}

  // False when the file was named before (and is left out).
  bool add(const fs::path& named) {
    std::error_code error;
    // Makes "a.iso" and "./a.iso" the same key. Symbolic links are not resolved: two links to one
    // file remain two files.
    const fs::path host = fs::absolute(named, error).lexically_normal();
    if (!seen_.insert(host).second) return false;
    SurveyFile file;
    file.hostPath = host;
    // The host name stands in until the folder's listing supplies the DOS name; it stays when the
    // folder cannot be read or does not list the file.
    file.name = host.filename().string();
    const Folder& folder = folderOf(host.parent_path());
    if (folder.listing) {
      if (const platform::FolderEntry* entry = folder.listing->findHost(file.name)) {
        file.name = entry->dosName;
        if (const auto described = folder.listing->describe(*entry)) {
          file.dateText = platform::dashedDate(described->stamp);
        }
      }
    }
    file.fullPath = folder.dosPath + file.name;
    files_.push_back(std::move(file));
    return true;
  }
  const std::vector<SurveyFile>& files() const { return files_; }

 private:
  struct Folder {
    std::string dosPath;
    std::optional<platform::FolderListing> listing;
  };

  // A folder that cannot be read is remembered too, with no listing, so it is tried once. The
  // reference returned stays valid while others are added, because a std::map does not move its
  // elements.
  const Folder& folderOf(const fs::path& host) {
    const auto known = folders_.find(host);
    if (known != folders_.end()) return known->second;
    Folder folder;
    folder.dosPath = withBackslash(dos_.dosPath(host).value_or(""));
    auto listing = platform::FolderListing::read(host);
    if (listing.ok()) folder.listing = std::move(listing.value);
    return folders_.emplace(host, std::move(folder)).first->second;
  }

  const platform::DosFileSystem& dos_;
  std::map<fs::path, Folder> folders_;
  std::set<fs::path> seen_;
  std::vector<SurveyFile> files_;
};

// A progress line on standard error, once the work has taken more than a second, when that
// is a terminal.
class TerminalProgress : public SurveyProgress {
 public:
  // The test asks about the process's standard error and not about err, so it counts only when err
  // writes to that same stream.
  explicit TerminalProgress(std::ostream& err)
      : err_(err), shown_(::isatty(STDERR_FILENO) == 1), start_(Clock::now()) {}
  // Draws once more because the last files may have fallen within the 100 ms pause, leaving an
  // older count on the screen. The newline then lets the messages that follow start on a line of
  // their own.
  ~TerminalProgress() override {
    if (!drawn_) return;
    draw();
    err_ << "\n";
  }

  void lineMade(const SurveyFile&, std::size_t index, std::size_t count) override {
    // Counted before the early returns, so that the destructor has the final number.
    done_ = index + 1;
    count_ = count;
    if (!shown_) return;
    const Clock::time_point now = Clock::now();
    // At most ten drawings a second: lines that come 20 ms apart are drawn about every fifth time.
    if (now - start_ < std::chrono::seconds(1) || now - last_ < std::chrono::milliseconds(100)) {
      return;
    }
    last_ = now;
    drawn_ = true;
    draw();
  }

 private:
  using Clock = std::chrono::steady_clock;

  // The carriage return overwrites the line drawn before. No old characters remain, as done_ only
  // grows and count_ stays the same during a survey. There is no newline, so the flush makes the
  // text show even where err is buffered.
  void draw() { err_ << "\r" << kName << done_ << " of " << count_ << " files" << std::flush; }

  std::ostream& err_;
  bool shown_;
  bool drawn_ = false;
  Clock::time_point start_;
  Clock::time_point last_{};
  std::size_t done_ = 0;
  std::size_t count_ = 0;
};

// Host files whose safe writes ask the guard first, once the table is made.
class GuardedTables : public files::HostFileStore {
 public:
  explicit GuardedTables(const files::OutputGuard& guard) : guard_(guard) {}
  bool writeSafely(const std::string& path, const files::ByteProducer& produce,
                   std::string& problem) override {
    // The guard gets a plain store: with *this, a writeSafely call on it would come back to this
    // override.
    files::HostFileStore host;
    return guard_.writeSafely(host, path, produce, problem);
  }

 private:
  const files::OutputGuard& guard_;
};

// With the mask .ISO this names, for example, a ticked column of Availability::deposition. It only
// informs; selectedColumns does the leaving out.
void warnUnavailable(const ColumnChecks& checks, const std::string& mask, std::ostream& err) {
  for (int i = 0; i < kColumnCount; ++i) {
    if (checks[static_cast<std::size_t>(i)] && !columnAvailable(i, mask)) {
      err << kName << "the column \"" << kColumns[static_cast<std::size_t>(i)].outputTitle
          << "\" does not go with the mask " << mask << " and is left out\n";
    }
  }
}

}  // namespace

const char* surveyUsage() {
  return "usage: lbtrough survey [--subdirs] [--mask .ISO] [--columns LIST|all] -o OUT.TXT "
         "[DIR|FILE...]\n"
         "\n"
         "Writes the parameters and results of many records into one tab-separated table\n"
         "for a spreadsheet (decimal commas, CR LF), as the file dialog's table does.\n"
         "\n"
         "  DIR              the folder to survey (default: the current folder)\n"
         "  FILE...          survey just these files, in this order (as the File List)\n"
         "  --subdirs        also the folders below DIR, depth first\n"
         "  --mask M         .* (default), .ISO, .DPS, .P_T or .HYS\n"
         "  --columns LIST   comma-separated column titles as in the table's first line\n"
         "                   (Date, Substance, M, ..., A, C, E, dp/dA, A_coll, A_point, Am,\n"
         "                   n, U/D, Vsub, Tdry, dS, Ssub, Kdep) or numbers 0-36; or all.\n"
         "                   Without it the table holds only the names.\n"
         "  -o, --output OUT the table to write; an old table is replaced only once the new\n"
         "                   one is complete\n"
         "\n"
         "Exit status: 0 written, 1 no record took part or could be read, or the table could not\n"
         "be written (it is never written over a record, over a file named as input or over a\n"
         "file that is not a survey table), 2 a command line that cannot be understood.\n";
}

int runSurveyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Options options;
  if (!parseOptions(args, options, err)) {
    err << "\n" << surveyUsage();
    return 2;
  }
  if (options.help) {
    out << surveyUsage();
    return 0;
  }
  if (options.output.empty()) {
    err << kName << "-o OUT.TXT names the table to write\n\n" << surveyUsage();
    return 2;
  }
  ColumnChecks checks;
  // An empty list counts as no list and leaves every column unticked.
  if (!options.columns.empty()) {
    std::string unknown;
    const std::optional<ColumnChecks> parsed = parseColumnList(options.columns, unknown);
    if (!parsed) {
      err << kName << "no column is called \"" << unknown << "\"\n";
      return 2;
    }
    checks = *parsed;
    if (platform::asciiUpper(options.columns) != "ALL") warnUnavailable(checks, options.mask, err);
  }

  files::OutputGuard guard("a survey table", isSurveyTable);
  // The inputs go in before refusal is asked, so that the output path can be held against them.
  for (const std::string& path : options.paths) guard.addInput(path);
  if (const std::optional<std::string> refused = guard.refusal(options.output)) {
    err << kName << "cannot write " << options.output << ": " << *refused << "\n";
    return 1;
  }

  const platform::DosFileSystem dos;
  SurveyRequest request;
  request.mask = options.mask;
  request.withSubdirectories = options.withSubdirectories;
  request.columns = selectedColumns(checks, options.mask);
  request.outputPath = options.output;

  std::error_code error;
  // Given an error code, is_directory returns false for a missing path instead of throwing, so
  // such a path goes on as a file.
  const bool oneFolder = options.paths.size() == 1 && fs::is_directory(options.paths[0], error);
  if (options.paths.empty() || oneFolder) {
    const fs::path folder =
        options.paths.empty() ? fs::current_path(error) : fs::path(options.paths[0]);
    const std::optional<std::string> dosFolder = dos.dosPath(fs::absolute(folder, error));
    if (!dosFolder) {
      err << kName << "cannot reach the folder " << folder.string() << "\n";
      return 1;
    }
    request.directory = *dosFolder;
  } else {
    if (options.withSubdirectories) {
      err << kName << "--subdirs goes with one folder, not with files\n";
      return 2;
    }
    ListedFiles listed(dos);
    for (const std::string& path : options.paths) {
      if (fs::is_directory(path, error)) {
        err << kName << "name one folder, or files: " << path << " is a folder\n";
        return 2;
      }
      if (!listed.add(path))
        err << kName << path << " is named twice; its second place is left out\n";
    }
    // Holds at least one file here, since the first add always succeeds; that makes the survey
    // take the list and not the directory, which stays empty.
    request.listed = listed.files();
  }

  // Each record read takes and frees a few hundred KB on several threads. Kept in the process
  // rather than handed back to the system after every record, that memory costs no page
  // faults the next time; the command ends soon after anyway.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);

  GuardedTables tables(guard);
  SurveyOutcome outcome;
  {
    TerminalProgress progress(err);
    outcome = runSurvey(request, dos, tables, progress);
  }
  // These do not change the exit status: nine records written and one unreadable still give 0.
  for (const std::string& problem : outcome.unreadable) {
    err << kName << "not read: " << problem << "\n";
  }
  switch (outcome.status) {
    case SurveyOutcome::Status::noFiles:
      err << kName << "File not found: no .ISO, .DPS, .P_T or .HYS record took part; "
          << options.output << " was not written\n";
      return 1;
    case SurveyOutcome::Status::writeFailed:
      err << kName << "cannot write " << options.output << ": " << outcome.writeProblem
          << "; an old table stays as it was\n";
      return 1;
    case SurveyOutcome::Status::nothingRead:
      err << kName << "no record could be read; " << options.output << " was not written\n";
      return 1;
    case SurveyOutcome::Status::written:
      break;
  }
  for (const int c : outcome.unfilledColumns) {
    err << kName << "the column \"" << kColumns[static_cast<std::size_t>(c)].outputTitle
        << "\" is empty in every record and is left out\n";
  }
  return 0;
}

}  // namespace survey
