#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "filedialog/dialog_choice.h"
#include "filedialog/dialog_configuration.h"
#include "filedialog/dialog_layout.h"
#include "filedialog/survey_controls.h"
#include "platform/image.h"
#include "ui/button.h"
#include "ui/dialog_form.h"
#include "ui/drawing.h"
#include "ui/edit_field.h"
#include "ui/list_box.h"
#include "ui/menu.h"

namespace filedialog {

// A button beside a list that moves the list's current row as the arrow key would.
struct ScrollButton {
  std::unique_ptr<ui::Button> button;
  ui::ListBox* list = nullptr;
  std::uint8_t arrow = 0;  // 72 up, 80 down
};

// The file dialog while it is on the screen: its form of controls with the file and directory
// lists, the drive and mask bars, the buttons and the name field, and beside the form the
// scroll buttons, the directory line, the name line and the preview panel.
class FileDialog {
 public:
  explicit FileDialog(DialogMode mode);
  FileDialog(const FileDialog&) = delete;
  FileDialog& operator=(const FileDialog&) = delete;

  // Builds and draws the dialog.
  void open();
  // Polls the keyboard and the pointer until an action or Esc has removed the dialog.
  void run();
  // Takes the dialog off the screen and disposes of its controls; the data directory becomes
  // the directory of currentPath. Only the first call does anything.
  void remove();

  bool removed() const { return removed_; }
  // What the user chose when an action removed the dialog; none after Esc.
  const std::optional<DialogChoice>& choice() const { return choice_; }
  void choose(DialogChoice choice) { choice_ = std::move(choice); }
  DialogMode mode() const { return layout_.mode; }
  // Gives the focus to the control with the identifier.
  void focusControl(std::uint8_t identifier);
  // Mode 'T': makes the survey table at path (a DOS path), of the File List or of the
  // current directory, with or without its subdirectories, and tells what went wrong.
  void surveyInto(const std::string& path, bool withSubdirectories);

  // What the file manager works on: the current directory ending in a backslash, the lists'
  // current rows, and reading one list again after a change on the disk.
  std::string directoryPath() const;
  const ui::ListItem& highlightedFile() const { return *fileList_->cursor; }
  const ui::ListItem& highlightedDirectory() const { return *directoryList_->cursor; }
  void rereadFileList();
  void rereadDirectoryList();

 private:
  // Building and drawing.
  void addControls();
  void addScrollButtons(ui::ListBox& list, Place up, Place down);
  void proposeName();
  void showDirectoryLine();
  void showNameLine();
  void drawNameText();
  void pressMatchingItem(ui::Menu& bar, ui::MenuItem*& pressed, std::string_view wanted);
  // In File Save, drawing the file list must not move the save target.
  void keepSaveTarget();
  void afterListRead(ui::ListBox& list);
  // Reads both lists again after a change of directory or drive.
  void rereadBoth();

  // Keys and Enter.
  void passArrow();
  void enter();
  void openChosen();
  void loadChosen();
  void takeListName();
  void saveChosen();
  void addToFileList();
  void startScan(bool withSubdirectories);
  void enterDrive();
  void chooseMask();
  void editName();

  // The pointer.
  void scanPointer();
  void trackPointedRow(ui::ListBox& list, int px, int py);
  void makeCurrentRow(ui::ListBox& list, ui::ListItem& item);
  void afterCursorMove(ui::ListBox& list);
  bool clickOn(ui::FormNode& node, int px, int py);
  void scroll(ScrollButton& scroll);
  void openFileMenu(int px, int py);
  void focusNode(ui::FormNode& node);

  DialogLayout layout_;
  DialogConfiguration configuration_;
  std::unique_ptr<ui::DialogForm> form_;
  ui::ListBox* fileList_ = nullptr;
  ui::ListBox* directoryList_ = nullptr;
  ui::Menu* driveBar_ = nullptr;
  ui::Menu* maskBar_ = nullptr;
  ui::Button* actionButton_ = nullptr;
  ui::Button* subDirButton_ = nullptr;
  ui::EditField* nameField_ = nullptr;
  ui::MenuItem* pressedDrive_ = nullptr;
  ui::MenuItem* pressedMask_ = nullptr;
  std::vector<ScrollButton> scrollButtons_;
  ui::TitledPanel preview_;
  // Mode 'T': the File List with its scroll buttons and the column panel.
  std::unique_ptr<SurveyControls> survey_;
  // The screen under the name field, which saves none itself, and the empty value box that
  // the name line's text is written into.
  platform::Image fieldBackground_;
  platform::Image valueBox_;
  // File Save: the name and extension the curve is to be saved under; the table mode: the
  // survey table's name, which only the proposal and typing change.
  std::string saveName_;
  bool removed_ = true;
  std::optional<DialogChoice> choice_;
};

}  // namespace filedialog
