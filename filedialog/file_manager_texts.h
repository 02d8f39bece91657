#pragma once

#include <string>
#include <string_view>

namespace filedialog {

// The question asked before a file is erased, naming it with its extension.
std::string deleteQuestion(std::string_view nameAndExtension);

// What went wrong in a file or directory operation; nothing was changed by it.
enum class FileFailure {
  kDeleteFile,
  kRenameFile,
  kMakeDirectory,
  kRenameDirectory,
  kRemoveDirectory,
};

// The notice of a failed operation on name (the new name, where there is one, is newName).
// Names are cut so that the notice fits on one line.
std::string failureNotice(FileFailure failure, std::string_view name,
                          std::string_view newName = {});

}  // namespace filedialog
