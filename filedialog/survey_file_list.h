#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "survey/survey_files.h"
#include "ui/list_box.h"

namespace filedialog {

// The survey's "File List": files picked one by one, from any directory, that a survey
// without subdirectories takes instead of the current directory. Its rows are ListItems
// with fullPath, name and the date text the file list showed. An empty list shows the
// placeholder row "No files" with the date "***".
class SurveyFileList : public ui::ListBox {
 public:
  SurveyFileList(std::string_view caption, int x, int y, ui::ListBoxSettings settings);

  // The list's own redraw: it leaves currentPath alone, so that scrolling it never moves
  // the file the dialog's lists chose.
  void draw() override;

  // The listed files as a survey takes them, in list order; none while the list is empty.
  std::vector<survey::SurveyFile> surveyFiles() const;

  bool listEmpty = true;

 private:
  friend void addToSurveyList(SurveyFileList& list, std::string_view dateText);
  friend void removeFromSurveyList(SurveyFileList& list);
  friend void clearSurveyList(SurveyFileList& list);

  void makePlaceholder();
  void placeRow(ui::ListItem& item) const;
};

// Makes the list with its placeholder row, saves the screen under it and draws its frame
// and caption.
std::unique_ptr<SurveyFileList> initSurveyList(std::string_view caption, int x, int y,
                                               ui::ListBoxSettings settings);
// Adds the file of currentPath (the list's settings.currentPath) with its date text, unless a
// listed path contains it: then "File already in List" is shown and the list stays as it was.
void addToSurveyList(SurveyFileList& list, std::string_view dateText);
// Removes the cursor row; the only row becomes the placeholder again.
void removeFromSurveyList(SurveyFileList& list);
// Empties the list down to its placeholder row and redraws it.
void clearSurveyList(SurveyFileList& list);
// The caption, the white panel and the page from pageTop, whose top row becomes the
// highlighted cursor.
void redrawSurveyList(SurveyFileList& list);

}  // namespace filedialog
