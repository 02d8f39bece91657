// Feeds arbitrary bytes as "mofrel.cfg" through what start-up does with it: the text reader,
// the split into directory and extension, the changes of directory it asks for on a drive
// with a few folders, and the line written back. A line nobody changed is never rewritten.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>

#include "app/configuration.h"
#include "fuzz/fuzz_check.h"
#include "platform/dos_files.h"
#include "platform/dos_text_file.h"

namespace {

namespace fs = std::filesystem;

const fs::path& dataFolder() {
  static const fs::path folder = [] {
    fs::path path = fs::temp_directory_path() / ("lbfuzzcfg-" + std::to_string(::getpid()));
    for (const char* name : {"DATA/RUNS", "Données", "long folder name/inner", "x.y"}) {
      fs::create_directories(path / name);
    }
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int descriptor = ::memfd_create("mofrel.cfg", MFD_CLOEXEC);
  if (descriptor < 0) return 0;
  platform::BinaryFile file(descriptor);
  if (file.write({data, size}) != platform::DosError::none ||
      file.seek(0) != platform::DosError::none) {
    return 0;
  }
  platform::TextReader reader(file);
  const std::string line = reader.readLine().value_or(std::string());
  const app::ConfigurationLine parts = app::splitConfigurationLine(app::configurationText(line));
  fuzz::check(parts.currentPath.size() <= 79 && parts.dataDirectory.size() <= 67 &&
              parts.dataExtension.size() <= 4);

  platform::DosFileSystem files;
  files.mapDrive('D', dataFolder());
  const app::DirectoryChanges changes = app::directoryChangesFor(parts.dataDirectory);
  const bool usable = files.changeDirectory(changes.drive) == platform::DosError::none;
  files.changeDirectory("\\");
  if (!changes.belowRoot.empty()) files.changeDirectory(changes.belowRoot);
  files.expand(parts.currentPath);
  files.hostPath(parts.currentPath);
  files.findFirst(parts.currentPath, 0x10);

  std::string fallback = usable ? std::string() : files.currentDirectory();
  fuzz::check(!app::lineToWriteBack(parts, fallback, parts.dataDirectory, parts.dataExtension));
  if (!fallback.empty()) {
    if (!fallback.ends_with('\\')) fallback += '\\';
    fuzz::check(!app::lineToWriteBack(parts, fallback, fallback, parts.dataExtension));
  }
  return 0;
}
