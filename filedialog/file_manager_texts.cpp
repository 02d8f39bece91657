/*
 * Words the question before a deletion and the notices of failed operations, cutting names in the
 * notices to 20 characters but leaving the question's name whole.
 */
#include "filedialog/file_manager_texts.h"

namespace filedialog {

namespace {

// Two names of this length and the longest wording stay within a notice line.
constexpr std::size_t kShownName = 20;

std::string shown(std::string_view name) {
  return std::string(name.substr(0, kShownName));
}

}  // namespace

std::string deleteQuestion(std::string_view nameAndExtension) {
  return "Do you wish Delete file \"" + std::string(nameAndExtension) + "\"?";
}

std::string failureNotice(FileFailure failure, std::string_view name, std::string_view newName) {
  switch (failure) {
    case FileFailure::kDeleteFile:
      return "File " + shown(name) + " could not be deleted";
    case FileFailure::kRenameFile:
      return "File " + shown(name) + " could not be renamed to " + shown(newName);
    case FileFailure::kMakeDirectory:
      return "Directory " + shown(name) + " could not be made";
    case FileFailure::kRenameDirectory:
      // The longest case: 10 + 20 + 25 + 20 characters make 75.
      return "Directory " + shown(name) + " could not be renamed to " + shown(newName);
    case FileFailure::kRemoveDirectory:
      return "Directory " + shown(name) + " could not be removed (is it empty?)";
  }
  // Reached only by a value outside the enumeration, as each enumerator returns above.
  return {};
}

}  // namespace filedialog
