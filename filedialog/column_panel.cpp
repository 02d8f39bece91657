/*
 * Draws the column panel, toggles its check boxes on clicks and reports which columns the survey
 * takes. A box's check and the mask's offer are separate states, and a column counts only while
 * both hold, so a check outlasts a mask that does not offer its column. The constructor ends in
 * updateColumnPanel(), and later mask changes go through the same method.
 */
#include "filedialog/column_panel.h"

#include "filedialog/survey_file_list.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "ui/input.h"
#include "ui/machine_access.h"
#include "ui/pointer_hidden.h"

namespace filedialog {

using ui::mouse;

namespace {

constexpr int kBoxInset = 3;
constexpr int kFirstBox = 23;
constexpr int kEntryPitch = 12;
constexpr int kTitleInset = 18;
constexpr int kFirstTitle = 24;
constexpr std::int32_t kToggleDelayMs = 50;

template <std::size_t... I>
std::array<SurveyColumn, sizeof...(I)> makeEntries(int x, int y, std::string_view mask,
                                                   std::index_sequence<I...>) {
  // Entry i sits 12 × i below the first: with y1 = 0, entry 2 has its box at y = 23 + 24 = 47.
  const auto make = [&](int i) {
    const bool available = survey::columnAvailable(i, mask);
    return SurveyColumn{CheckBox(x, y + kEntryPitch * i, false, available), available,
                        std::string(survey::kColumns[static_cast<std::size_t>(i)].entryTitle)};
  };
  return {make(static_cast<int>(I))...};
}

}  // namespace

ColumnPanel::ColumnPanel(int x1, int y1, int x2, int y2, int colour, std::string_view title,
                         std::string_view mask, SurveyFileList& list)
    : mask_(mask),
      panel_([&] {
        // The panel is drawn while its member is initialised, because entries_, declared after it,
        // already draws its boxes on top. The order of the declarations in the class decides this.
        ui::TitledPanel panel;
        ui::openTitledPanel(x1, y1, x2, y2, colour, title, panel);
        return panel;
      }()),
      hitWidth_(x2),
      entries_(makeEntries(x1 + kBoxInset, y1 + kFirstBox, mask,
                           std::make_index_sequence<survey::kColumnCount>())),
      list_(list) {
  updateColumnPanel(mask);
}

void ColumnPanel::updateColumnPanel(std::string_view mask) {
  platform::Graphics& g = platform::machine().graphics;
  const ui::PointerHidden pointerHidden;
  mask_ = mask;
  for (int i = 0; i < survey::kColumnCount; ++i) {
    SurveyColumn& entry = entries_[static_cast<std::size_t>(i)];
    entry.available = survey::columnAvailable(i, mask_);
    const int colour = entry.available ? platform::kWhite : platform::kDarkGrey;
    if (entry.available) {
      entry.box.enable();
    } else {
      entry.box.disable();
    }
    g.setColor(colour);
    ui::drawText(panel_.x1 + kTitleInset, panel_.y1 + kFirstTitle + kEntryPitch * i, colour,
                 entry.title);
  }
  clearSurveyList(list_);
}

void ColumnPanel::closeColumnPanel() {
  ui::closeTitledPanel(panel_);
}

bool ColumnPanel::isColumnSelected(std::string_view text) const {
  for (const SurveyColumn& entry : entries_) {
    // The first match decides, even if a later title also contains the text; an empty text matches
    // the first entry.
    if (entry.title.find(text) != std::string::npos) return entry.box.checked && entry.available;
  }
  return false;
}

survey::ColumnChecks ColumnPanel::selectedColumns() const {
  survey::ColumnChecks selected;
  for (int i = 0; i < survey::kColumnCount; ++i) {
    const SurveyColumn& entry = entries_[static_cast<std::size_t>(i)];
    selected[static_cast<std::size_t>(i)] = entry.box.checked && entry.available;
  }
  return selected;
}

void ColumnPanel::pollEntries(int px, int py) {
  for (SurveyColumn& entry : entries_) {
    CheckBox& box = entry.box;
    // The comparisons are strict: a box at y = 47 takes py from 48 to 54. With a pitch of 12 the
    // strips never overlap, so a click reaches one entry at most.
    const bool inStrip = px > box.x && px < box.x + hitWidth_ && py > box.y && py < box.y + 8;
    if (!inStrip || !entry.available || ui::buttonState(mouse()) != 1) continue;
    // Without this wait a button held down would toggle the box again on the next poll.
    ui::waitForButtonRelease(mouse());
    {
      const ui::PointerHidden pointerHidden;
      if (box.checked) {
        box.clear();
      } else {
        box.check();
      }
    }
    ui::delayMs(kToggleDelayMs);
  }
}

}  // namespace filedialog
