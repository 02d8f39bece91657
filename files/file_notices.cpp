#include "files/file_notices.h"

namespace files {

namespace {

std::unique_ptr<FileNotices>& installedNotices() {
  static std::unique_ptr<FileNotices> notices = makeScreenNotices();
  return notices;
}

}  // namespace

FileNotices& fileNotices() {
  return *installedNotices();
}

std::unique_ptr<FileNotices> installFileNotices(std::unique_ptr<FileNotices> notices) {
  std::swap(installedNotices(), notices);
  return notices;
}

}  // namespace files
