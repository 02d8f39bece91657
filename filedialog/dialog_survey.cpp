// The survey of mode 'T': the table of the File List or of the current directory, made by
// the same code as `lbtrough survey`, with notices while it runs and after it.
#include "curve/path_split.h"
#include "filedialog/dialog_window.h"
#include "files/file_notices.h"
#include "files/file_store.h"
#include "graph/graph_session.h"
#include "platform/machine.h"
#include "survey/run_survey.h"
#include "ui/edit_line.h"
#include "ui/info_box.h"
#include "ui/input.h"
#include "ui/toolkit_state.h"

namespace filedialog {

namespace {

// Notices fit one line of the notice box.
constexpr std::size_t kNoticeChars = ui::kInfoLineLength;

// " Wait..." while the counts are read, then the file whose line was made last, as File
// Open names the file it reads. The screen keeps up with each file.
class NoticeProgress : public survey::SurveyProgress {
 public:
  void prePassStarted() override { files::fileNotices().showBusy(" Wait..."); }
  void prePassEnded(std::size_t) override { files::fileNotices().closeBusy(); }
  void lineMade(const survey::SurveyFile& file, std::size_t, std::size_t) override {
    if (shown_) files::fileNotices().closeBusy();
    files::fileNotices().showBusy("Open file " + curve::quotedFileName(file.name) + ". Wait...");
    shown_ = true;
    ui::keyPressed();
  }
  ~NoticeProgress() override {
    if (shown_) files::fileNotices().closeBusy();
  }

 private:
  bool shown_ = false;
};

// "Files not read: A.ISO, B.DPS" and, when the names do not fit the line, how many more.
std::string unreadableNotice(const std::vector<std::string>& unreadable) {
  std::string text = "Files not read:";
  for (std::size_t i = 0; i < unreadable.size(); ++i) {
    const std::string name = unreadable[i].substr(0, unreadable[i].find(": "));
    const std::string more = " and " + std::to_string(unreadable.size() - i) + " more";
    const bool last = i + 1 == unreadable.size();
    const std::string part = (i == 0 ? " " : ", ") + name;
    if (text.size() + part.size() + (last ? 0 : more.size()) > kNoticeChars) {
      text += more;
      break;
    }
    text += part;
  }
  return text;
}

// "Left out, no record has them: Am, n", cut to the line.
std::string unfilledNotice(const std::vector<int>& columns) {
  std::string text = "Left out, no record has them:";
  for (std::size_t i = 0; i < columns.size(); ++i) {
    text += (i == 0 ? " " : ", ");
    text += survey::kColumns[static_cast<std::size_t>(columns[i])].outputTitle;
  }
  if (text.size() > kNoticeChars) text.resize(kNoticeChars);
  return text;
}

}  // namespace

void FileDialog::surveyInto(const std::string& path, bool withSubdirectories) {
  survey::SurveyRequest request;
  request.directory = directoryPath();
  request.mask = *configuration_.mask;
  request.withSubdirectories = withSubdirectories;
  request.listed = survey_->list().surveyFiles();
  request.columns = survey_->panel().selectedColumns();
  request.outputPath = path;
  survey::SurveyOutcome outcome;
  {
    NoticeProgress progress;
    outcome = survey::runSurvey(request, platform::machine().files, files::fileStore(), progress);
  }
  if (outcome.status == survey::SurveyOutcome::Status::noFiles) {
    // The key that ends the notice stays for the dialog.
    ui::InfoBox box;
    ui::showInfoBox("File not found. Press any key", box);
    ui::waitForKey();
    ui::closeInfoBox(box);
  } else if (outcome.status == survey::SurveyOutcome::Status::nothingRead) {
    files::fileNotices().showMessage("No file could be read: " + curve::quotedFileName(path) +
                                     " not written");
  } else if (outcome.status == survey::SurveyOutcome::Status::writeFailed) {
    std::string text =
        "Can't write file " + curve::quotedFileName(path) + ": " + outcome.writeProblem;
    if (text.size() > kNoticeChars) text.resize(kNoticeChars);
    files::fileNotices().showMessage(text);
  }
  if (!outcome.unreadable.empty())
    files::fileNotices().showMessage(unreadableNotice(outcome.unreadable));
  if (!outcome.unfilledColumns.empty())
    files::fileNotices().showMessage(unfilledNotice(outcome.unfilledColumns));
  ui::beep(700, 20);
  graph::session().currentPath = directoryPath() + saveName_;
}

}  // namespace filedialog
