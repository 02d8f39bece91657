#pragma once

#include <memory>
#include <string_view>

#include "filedialog/column_panel.h"
#include "filedialog/survey_file_list.h"
#include "ui/button.h"

namespace filedialog {

// What mode 'T' of the file dialog adds to it: the survey's File List with its two scroll
// buttons and the column panel "List of Param". Made when the dialog opens in that mode,
// taken off the screen when it closes.
class SurveyControls {
 public:
  // The File List "File List" at (formX, 5) with ▲ at (formX + 109, 5) and ▼ at
  // (formX + 109, 107), then the panel (1, 5)–(140, 474) for the mask.
  SurveyControls(int formX, std::string_view mask, ui::ListBoxSettings settings);
  ~SurveyControls();
  SurveyControls(const SurveyControls&) = delete;
  SurveyControls& operator=(const SurveyControls&) = delete;

  // Draws what the panel does not draw itself: the list's page and the scroll buttons.
  void draw();
  // One cycle of the survey controls: the column entries, the File List's rows and its
  // scroll buttons.
  void pollSurveyControls();

  ColumnPanel& panel() { return *panel_; }
  SurveyFileList& list() { return *list_; }

 private:
  void pollListRow(int px, int py);
  void pollScrollButton(ui::Button& button, std::uint8_t arrow);

  std::unique_ptr<SurveyFileList> list_;
  std::unique_ptr<ui::Button> up_;
  std::unique_ptr<ui::Button> down_;
  std::unique_ptr<ColumnPanel> panel_;
};

}  // namespace filedialog
