/*
 * Builds the dialog on the screen, keeps its lists, bars and text lines in step, and takes it off
 * again. open() saves the background, fills and draws the form, and remove() undoes this and
 * stores the directory for the next time. In between, rereading a list changes the session's
 * currentPath, from which the directory line and, outside the table mode, the name line are drawn;
 * saveName_ holds the target name apart from it. The plain pointers to controls are valid only
 * from addControls() until remove().
 */
#include "filedialog/dialog_window.h"

#include <cctype>

#include "curve/path_split.h"
#include "filedialog/preview.h"
#include "filedialog/proposed_name.h"
#include "graph/graph_session.h"
#include "platform/machine.h"
#include "ui/edit_line.h"
#include "ui/input.h"
#include "ui/machine_access.h"
#include "ui/pointer_hidden.h"
#include "ui/toolkit_state.h"

namespace filedialog {

namespace {

using ui::gfx;

using ui::mouse;

// The shown directory and the data directory hold at most so many characters.
constexpr std::size_t kShownDirectory = 49;
constexpr std::size_t kDataDirectory = 67;

// The name field's value box and the part of the field its text is written in.
constexpr int kCharWidth = 8;
// With labels of 8 and values of 13 characters the box runs from 71 to 179. Text starting at 75
// with 13 characters of 8 pixels ends at 178, just inside it.
constexpr int kValueBoxLeft = kCharWidth * kNameLabelChars + 7;
constexpr int kValueBoxRight = kCharWidth * (kNameLabelChars + kNameValueChars) + 11;
constexpr int kFieldRight = kCharWidth * (kNameLabelChars + kNameValueChars) + 14;
constexpr int kFieldBottom = kCharWidth + 9;
constexpr int kNameTextX = 75;
constexpr int kLineTextY = 4;

std::string nameAndExtension(std::string_view path) {
  const curve::PathParts parts = curve::splitPath(path);
  return std::string(parts.name) + std::string(parts.extension);
}

}  // namespace

// Nothing is drawn yet; the controls exist only after open().
FileDialog::FileDialog(DialogMode mode)
    : layout_(dialogLayout(mode)), configuration_(dialogConfiguration()) {}

void FileDialog::open() {
  removed_ = false;
  const Place field = layout_.nameField;
  // Taken before anything is drawn, and one pixel beyond the field at the left and top, so that
  // remove() can put back the screen as it was.
  fieldBackground_ =
      gfx().getImage(field.x - 1, field.y - 1, field.x + kFieldRight, field.y + kFieldBottom);
  form_ = ui::initDialogForm(layout_.origin.x, layout_.origin.y, layout_.caption);
  addControls();
  if (mode() == DialogMode::table) {
    survey_ = std::make_unique<SurveyControls>(
        layout_.origin.x, *configuration_.mask,
        ui::ListBoxSettings{*configuration_.mask, graph::session().currentPath});
  }
  ui::drawForm(*form_);
  // Taken once the form is drawn but before proposeName() or showNameLine() writes a name:
  // drawNameText() puts this image back to wipe the old text.
  valueBox_ = gfx().getImage(field.x + kValueBoxLeft, field.y + 1, field.x + kValueBoxRight,
                             field.y + kCharWidth + 6);
  // Must come before showDirectoryLine(), which reads the directory from the currentPath that
  // proposeName() sets.
  if (mode() == DialogMode::save || mode() == DialogMode::table) proposeName();
  showDirectoryLine();
  pressMatchingItem(*maskBar_, pressedMask_, *configuration_.mask);
  if (mode() != DialogMode::save) showNameLine();
  for (ScrollButton& scroll : scrollButtons_) scroll.button->draw();
  if (survey_) survey_->draw();
  openPreviewPanel(preview_);
  showPreview();
  ui::showPointer(mouse());
}

// The form owns the controls; the members only point at them for quick access. Open and load get
// no action button, so code that uses actionButton_ or subDirButton_ must belong to the save or
// table mode.
void FileDialog::addControls() {
  ui::DialogForm& form = *form_;
  const ui::ListBoxSettings settings{*configuration_.mask, graph::session().currentPath};
  const Place files = layout_.fileList;
  fileList_ = &ui::addControl(form, ui::initListBox("File Name", files.x, files.y, false, settings),
                              layout_.fileListId);
  const Place action = layout_.actionButton;
  if (mode() == DialogMode::save) {
    actionButton_ = &ui::addControl(form, std::make_unique<ui::Button>(action.x, action.y, "Save"),
                                    control::kSaveButton);
  } else if (mode() == DialogMode::table) {
    actionButton_ = &ui::addControl(
        form, std::make_unique<ui::Button>(action.x, action.y, "Start scan"), control::kStartScan);
    const Place sub = layout_.startScanSubDir;
    subDirButton_ =
        &ui::addControl(form, std::make_unique<ui::Button>(sub.x, sub.y, "Start scan SubDir"),
                        control::kStartScanSubDir);
  }
  addScrollButtons(*fileList_, layout_.fileScrollUp, layout_.fileScrollDown);
  const Place directories = layout_.directoryList;
  directoryList_ = &ui::addControl(
      form, ui::initListBox("Directory", directories.x, directories.y, true, settings),
      control::kDirectoryList);
  addScrollButtons(*directoryList_, layout_.directoryScrollUp, layout_.directoryScrollDown);
  driveBar_ = &ui::addControl(
      form, ui::initBar(*configuration_.driveList, layout_.driveBar.x, layout_.driveBar.y),
      control::kDriveBar);
  maskBar_ = &ui::addControl(form, ui::initBar(layout_.masks, layout_.maskBar.x, layout_.maskBar.y),
                             control::kMaskBar);
  ui::addControl(form, std::make_unique<ui::Button>(layout_.cancel.x, layout_.cancel.y, "Cancel"),
                 control::kCancel);
  nameField_ =
      &ui::addControl(form,
                      std::make_unique<ui::EditField>(layout_.nameField.x, layout_.nameField.y, 1,
                                                      kNameLabelChars, kNameValueChars),
                      control::kNameField);
}

void FileDialog::addScrollButtons(ui::ListBox& list, Place up, Place down) {
  // The last value is the key that scroll() stores as lastKey before the list's handleKey(), so a
  // held button acts like a repeated arrow key.
  scrollButtons_.push_back({std::make_unique<ui::Button>(down.x, down.y, "\x1F"), &list, 80});
  scrollButtons_.push_back({std::make_unique<ui::Button>(up.x, up.y, "\x1E"), &list, 72});
}

// The table mode derives the name from the mask, the save mode from the current curve or, without
// one, from the file name in currentPath. The result goes to saveName_, currentPath, the editor's
// result and the name box together, so that they agree from the start.
void FileDialog::proposeName() {
  std::string proposal;
  if (mode() == DialogMode::table) {
    proposal = proposedTableName(*configuration_.mask);
  } else if (const curve::Curve* curve = graph::currentCurve()) {
    proposal = proposedSaveName(*curve);
  } else {
    proposal = nameAndExtension(graph::session().currentPath);
  }
  saveName_ = proposal;
  graph::session().currentPath = directoryPath() + proposal;
  ui::toolkit().editResult = proposal;
  nameField_->valueText = proposal;
  drawNameText();
}

std::string FileDialog::directoryPath() const {
  std::string directory = platform::machine().files.currentDirectory();
  // "C:\DATA" gains a backslash while a root such as "C:\" already has one, so callers can append
  // a file name directly.
  if (!directory.ends_with('\\')) directory += '\\';
  return directory;
}

// Rereading or paging the file list moves currentPath to a listed file. In the save mode this puts
// the target back, built from the directory now current and saveName_; in the other modes it does
// nothing.
void FileDialog::keepSaveTarget() {
  if (mode() == DialogMode::save) graph::session().currentPath = directoryPath() + saveName_;
}

void FileDialog::afterListRead(ui::ListBox& list) {
  // trackPointedRow() ignores a row it has already seen. Forgetting the old one makes the next
  // scan treat the row under a resting pointer as new, and no pointer to a replaced row is kept.
  list.pointedItem = nullptr;
  if (&list == fileList_) keepSaveTarget();
}

void FileDialog::rereadBoth() {
  const ui::PointerHidden pointerHidden;
  // The directory list comes first because reading it changes the current directory, which the
  // file list then shows.
  ui::rereadList(*directoryList_);
  afterListRead(*directoryList_);
  ui::rereadList(*fileList_);
  afterListRead(*fileList_);
  // Drawn only after both lists are read, when currentPath already lies in the new directory.
  showDirectoryLine();
  if (mode() != DialogMode::save && mode() != DialogMode::table) showNameLine();
  showPreview();
}

void FileDialog::rereadFileList() {
  const ui::PointerHidden pointerHidden;
  ui::rereadList(*fileList_);
  afterListRead(*fileList_);
  if (mode() != DialogMode::save) showNameLine();
  showPreview();
}

void FileDialog::rereadDirectoryList() {
  // The list first changes into its current row's directory; "." stays where it is.
  directoryList_->cursor->name = ".";
  const ui::PointerHidden pointerHidden;
  ui::rereadList(*directoryList_);
  afterListRead(*directoryList_);
}

void FileDialog::showDirectoryLine() {
  std::string directory(curve::splitPath(graph::session().currentPath).directory);
  // Only the shown copy is cut; currentPath keeps its full length.
  if (directory.size() > kShownDirectory) directory.resize(kShownDirectory);
  const Place line = layout_.directoryLine;
  ui::hidePointer(mouse());
  gfx().setFillStyle(platform::FillPattern::kSolid, platform::kLightGrey);
  gfx().bar(line.x, line.y, line.x + form_->width - 1, line.y + 15);
  gfx().setColor(platform::kWhite);
  gfx().outTextXY(line.x + 3, line.y + kLineTextY, directory);
  // The letter is lowered to match drive captions such as "c:\": the directory "C:\DATA\" gives
  // "c". The cast to unsigned char is needed because tolower() is undefined for negative values.
  // An empty directory gives an empty text, for which the bar's last item is pressed.
  const std::string letter =
      directory.empty()
          ? std::string()
          : std::string(1,
                        static_cast<char>(std::tolower(static_cast<unsigned char>(directory[0]))));
  pressMatchingItem(*driveBar_, pressedDrive_, letter);
}

void FileDialog::showNameLine() {
  const Place line = layout_.nameLine;
  ui::hidePointer(mouse());
  gfx().setFillStyle(platform::FillPattern::kSolid, platform::kLightGrey);
  gfx().bar(line.x, line.y, line.x + 70, line.y + 15);
  gfx().setColor(platform::kWhite);
  // In the table mode the date still belongs to the highlighted file, while the box beside it
  // names the table.
  gfx().outTextXY(line.x + 3, line.y + kLineTextY, fileList_->cursor->dateText);
  nameField_->valueText =
      mode() == DialogMode::table ? saveName_ : nameAndExtension(graph::session().currentPath);
  drawNameText();
}

void FileDialog::drawNameText() {
  const Place field = layout_.nameField;
  ui::hidePointer(mouse());
  gfx().putImage(field.x + kValueBoxLeft, field.y + 1, valueBox_, platform::PutOperation::kCopy);
  gfx().setColor(platform::kBlue);
  // Only the drawing stops at 13 characters; valueText itself is not shortened.
  gfx().outTextXY(field.x + kNameTextX, field.y + kLineTextY,
                  nameField_->valueText.substr(0, kNameValueChars));
}

// The item whose caption holds the wanted text (the last one when none does) is shown
// pressed and becomes the bar's selected item; the one pressed before is raised again.
void FileDialog::pressMatchingItem(ui::Menu& bar, ui::MenuItem*& pressed, std::string_view wanted) {
  ui::MenuItem* match = bar.last();
  for (ui::MenuItem* item = bar.first(); item != nullptr; item = item->next) {
    // An empty text is found in any caption, so without the first test it would press the first
    // item instead of the last.
    if (!wanted.empty() && item->caption.find(wanted) != std::string::npos) {
      match = item;
      break;
    }
  }
  // The bar's cursor and selected item are left alone too when the right item is already pressed.
  if (match == pressed) return;
  ui::hidePointer(mouse());
  const bool focused = form_->focusNode->control.get() == &bar;
  // The highlight has to come off while cursor still names the old item, and goes back on after
  // the cursor has moved.
  if (focused) bar.unhighlight();
  if (pressed != nullptr) pressed->release();
  match->press();
  pressed = match;
  // The arrows then start from the item in use.
  bar.cursor = bar.selected = match;
  if (focused) bar.highlight();
}

// An identifier that this mode's form does not have leaves the focus where it is.
void FileDialog::focusControl(std::uint8_t identifier) {
  for (ui::FormNode* node = form_->firstNode(); node != nullptr && node->control;
       node = node->next) {
    if (node->identifier == identifier) {
      focusNode(*node);
      return;
    }
  }
}

void FileDialog::focusNode(ui::FormNode& node) {
  if (form_->focusNode == &node) return;
  const ui::PointerHidden pointerHidden;
  form_->focusNode->control->unhighlight();
  form_->focusNode = &node;
  node.control->highlight();
}

// Ends run() through removed_, and a second call does nothing. The preview, opened last, closes
// first, and the background saved before any drawing goes back last.
void FileDialog::remove() {
  if (removed_) return;
  removed_ = true;
  {
    const ui::PointerHidden pointerHidden;
    closePreviewPanel(preview_);
    for (auto scroll = scrollButtons_.rbegin(); scroll != scrollButtons_.rend(); ++scroll) {
      scroll->button->hide();
    }
    scrollButtons_.clear();
    // The controls go away with the form, so the pointers to them are cleared before it is closed.
    fileList_ = directoryList_ = nullptr;
    driveBar_ = maskBar_ = nullptr;
    actionButton_ = subDirButton_ = nullptr;
    nameField_ = nullptr;
    pressedDrive_ = pressedMask_ = nullptr;
    ui::closeDialogForm(form_);
    survey_.reset();
    const Place field = layout_.nameField;
    gfx().putImage(field.x - 1, field.y - 1, fieldBackground_, platform::PutOperation::kCopy);
  }
  // This happens on "Cancel" and Esc as well, so the dialog next lists from the directory last
  // visited. It is taken from currentPath, not from the current directory, and cut to 67
  // characters.
  std::string directory(curve::splitPath(graph::session().currentPath).directory);
  if (directory.size() > kDataDirectory) directory.resize(kDataDirectory);
  *configuration_.dataDirectory = directory;
}

}  // namespace filedialog
