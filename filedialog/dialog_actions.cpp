// The dialog's key loop and what Enter does on each control.
#include "curve/curve_kind.h"
#include "curve/path_split.h"
#include "filedialog/confirm_overwrite.h"
#include "filedialog/dialog_window.h"
#include "filedialog/preview.h"
#include "files/file_notices.h"
#include "graph/graph_session.h"
#include "graph/window_redraw.h"
#include "ui/edit_line.h"
#include "ui/info_box.h"
#include "ui/input.h"
#include "ui/key_codes.h"
#include "ui/machine_access.h"
#include "ui/pointer_hidden.h"
#include "ui/toolkit_state.h"

namespace filedialog {

namespace {

using namespace ui::keys;

using ui::mouse;

// Both texts have to match, so a row that has only the name or only the missing date still counts
// as a file.
bool isPlaceholder(const ui::ListItem& item) {
  return item.dateText == ui::kNoDate && item.name == ui::kNoFiles;
}

// A file that is not one of the five kinds is refused with a tone; the dialog stays.
bool acceptKind() {
  if (curve::kindOfPath(graph::session().currentPath)) return true;
  ui::beep(650, 20);
  ui::delayMs(110);
  return false;
}

}  // namespace

// Runs until some action calls remove(). Without a key waiting, one round serves the pointer and
// the survey's controls; with one, it handles just that key.
void FileDialog::run() {
  while (!removed_) {
    if (!ui::keyPressed()) {
      scanPointer();
      // The scan may have handled a click that removed the dialog, and remove() also destroys
      // survey_, so both are tested again here.
      if (survey_ && !removed_) survey_->pollSurveyControls();
      ui::waitForInput();
      continue;
    }
    // handleKey() is called without an argument, so the key is left for it in the toolkit's state,
    // as scroll() does with its arrow.
    ui::toolkit().lastKey = ui::readKeyNow();
    switch (ui::toolkit().lastKey) {
      case kTab:
        ui::focusNext(*form_);
        ui::showPointer(mouse());
        break;
      case kUp:
      case kLeft:
      case kRight:
      case kDown:
        passArrow();
        break;
      case kEnter:
        enter();
        break;
      case kEsc:
        remove();
        break;
      default:
        break;
    }
  }
}

void FileDialog::passArrow() {
  ui::Button& control = *form_->focusNode->control;
  const ui::PointerHidden pointerHidden;
  control.handleKey();
  // The cast gives null for buttons and bars; only a list has a row whose move must reach the
  // path, the name box and the preview.
  if (auto* list = dynamic_cast<ui::ListBox*>(&control)) afterCursorMove(*list);
}

void FileDialog::enter() {
  const ui::FormNode& node = *form_->focusNode;
  // The date is taken before the switch, because openChosen() and loadChosen() remove the dialog,
  // which sets fileList_ to null.
  if (node.control.get() == fileList_)
    graph::session().chosenFileDate = fileList_->cursor->dateText;
  switch (node.identifier) {
    case control::kCancel:
      remove();
      break;
    case control::kOpenList:
      openChosen();
      break;
    case control::kLoadList:
      loadChosen();
      break;
    case control::kSaveList:
      takeListName();
      break;
    case control::kSaveButton:
      saveChosen();
      break;
    case control::kTableList:
      addToFileList();
      break;
    case control::kStartScan:
      startScan(false);
      break;
    case control::kStartScanSubDir:
      startScan(true);
      break;
    case control::kDirectoryList:
      rereadBoth();
      break;
    case control::kDriveBar:
      enterDrive();
      break;
    case control::kMaskBar:
      chooseMask();
      break;
    case control::kNameField:
      editName();
      break;
    default:
      break;
  }
}

// The choice carries no path: the file to open is the session's currentPath, which remove() leaves
// as it is.
void FileDialog::openChosen() {
  if (!acceptKind()) return;
  remove();
  choose({DialogChoice::Action::open, {}, {}});
}

void FileDialog::loadChosen() {
  if (!acceptKind()) return;
  remove();
  choose({DialogChoice::Action::load, {}, {}});
}

void FileDialog::takeListName() {
  const ui::ListItem& item = *fileList_->cursor;
  if (isPlaceholder(item)) return;
  saveName_ = item.name;
  // currentPath is set before showNameLine(), which in the save mode takes the name box's text
  // from it. With the row A.ISO in C:\DATA the path becomes C:\DATA\A.ISO and the box shows A.ISO.
  graph::session().currentPath = directoryPath() + item.name;
  ui::toolkit().editResult = item.name;
  showNameLine();
}

void FileDialog::saveChosen() {
  if (graph::currentCurve() == nullptr) return;
  const std::string target = graph::session().currentPath;
  if (curve::isImportPath(target) || target.find("NoName") != std::string::npos) {
    return;
  }
  actionButton_->press();
  // On true the dialog has been removed and actionButton_ is null, so the button may be raised
  // again only after "Cancel".
  if (confirmOverwrite(*this, target, false)) return;
  actionButton_->release();
  actionButton_->highlight();
}

// The highlighted file joins the survey's File List; currentPath stays the highlighted file.
void FileDialog::addToFileList() {
  constexpr std::int32_t kAddDelayMs = 150;
  const ui::ListItem& item = *fileList_->cursor;
  if (isPlaceholder(item)) return;
  const std::string before = graph::session().currentPath;
  // addToSurveyList() is handed the list and the date but no path, so currentPath names the row's
  // file during the call and is put back afterwards.
  graph::session().currentPath = directoryPath() + item.name;
  addToSurveyList(survey_->list(), item.dateText);
  ui::delayMs(kAddDelayMs);
  graph::session().currentPath = before;
}

void FileDialog::startScan(bool withSubdirectories) {
  // The reference stays valid through confirmOverwrite(), since in the table mode neither answer
  // removes the dialog.
  ui::Button& button = withSubdirectories ? *subDirButton_ : *actionButton_;
  // A table never goes onto a record, whatever name was typed.
  const std::optional<curve::CurveKind> kind = curve::kindOfPath(saveName_);
  // A name of no known kind passes, as does one of the TXT kind.
  if (kind && *kind != curve::CurveKind::TXT) {
    std::string text = "File " + curve::quotedFileName(saveName_) +
                       " is a record. Another name for the table, pls";
    if (text.size() > ui::kInfoLineLength) text.resize(ui::kInfoLineLength);
    files::fileNotices().showMessage(text);
    focusControl(control::kNameField);
    return;
  }
  button.press();
  confirmOverwrite(*this, directoryPath() + saveName_, withSubdirectories);
  ui::hidePointer(mouse());
  button.release();
  button.highlight();
}

void FileDialog::enterDrive() {
  // The drive's root, written into the directory list's current row, is where the list goes.
  directoryList_->cursor->name = driveBar_->selected->caption;
  // The directory list is reread first, which changes into the directory named in its row; the
  // file list then shows that drive's files.
  rereadBoth();
}

void FileDialog::chooseMask() {
  *configuration_.mask = maskBar_->selected->caption.substr(0, 4);
  const ui::PointerHidden pointerHidden;
  ui::rereadList(*fileList_);
  afterListRead(*fileList_);
  pressMatchingItem(*maskBar_, pressedMask_, *configuration_.mask);
  // A new mask changes the columns on offer, empties the File List and replaces the table's name
  // with a fresh proposal, even one the user typed.
  if (mode() == DialogMode::table) {
    survey_->panel().updateColumnPanel(*configuration_.mask);
    proposeName();
  }
  if (mode() != DialogMode::save) showNameLine();
  showPreview();
}

void FileDialog::editName() {
  // The editor works on a white box with black text.
  nameField_->unhighlight();
  // When the editor answers false, currentPath and saveName_ stay as they were. The text is
  // redrawn and the focus moves on in either case.
  if (ui::editLine(nameField_->valueX(), nameField_->valueY(), kNameValueChars,
                   nameField_->valueText)) {
    graph::session().currentPath = directoryPath() + ui::toolkit().editResult;
    nameField_->valueText = ui::toolkit().editResult;
    // Open and load need the name only in currentPath. The other two modes keep it in saveName_ as
    // well, because moving through the file list changes currentPath.
    if (mode() == DialogMode::save || mode() == DialogMode::table)
      saveName_ = ui::toolkit().editResult;
  }
  drawNameText();
  ui::focusNext(*form_);
  ui::showPointer(mouse());
}

}  // namespace filedialog
