#pragma once

#include <array>
#include <string>
#include <string_view>

#include "filedialog/check_box.h"
#include "survey/survey_columns.h"
#include "ui/drawing.h"

namespace filedialog {

class SurveyFileList;

// One entry of the column panel: its check box, whether the mask offers it, its title.
struct SurveyColumn {
  CheckBox box;
  bool available = true;
  std::string title;
};

// The panel "List of Param" at the left edge of the screen: one check box per survey
// column, with its title beside it, white while the mask offers the column and dark grey
// while it does not.
class ColumnPanel {
 public:
  // The titled panel, the 37 unchecked entries at (x1 + 3, y1 + 23 + 12 × i), then
  // updateColumnPanel(mask). list is the File List that a mask change empties.
  ColumnPanel(int x1, int y1, int x2, int y2, int colour, std::string_view title,
              std::string_view mask, SurveyFileList& list);

  // Takes the mask: which entries are available, their boxes and titles redrawn, and the
  // File List emptied.
  void updateColumnPanel(std::string_view mask);
  // Puts back the screen under the panel.
  void closeColumnPanel();

  // The entry whose title first contains text is checked and available; false when no
  // title contains it.
  bool isColumnSelected(std::string_view text) const;
  // What the survey writes: the checked entries the mask offers.
  survey::ColumnChecks selectedColumns() const;

  // Step 1 of pollSurveyControls: a left click on an available entry's strip toggles it.
  void pollEntries(int px, int py);

  const SurveyColumn& entry(int i) const { return entries_[static_cast<std::size_t>(i)]; }
  const std::string& mask() const { return mask_; }

 private:
  std::string mask_;
  ui::TitledPanel panel_;
  int hitWidth_ = 0;
  std::array<SurveyColumn, survey::kColumnCount> entries_;
  SurveyFileList& list_;
};

}  // namespace filedialog
