#include "survey/survey_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <set>
#include <utility>

#include "curve/path_split.h"
#include "platform/dos_folder.h"
#include "platform/dos_names.h"

namespace survey {

namespace {

using curve::CurveKind;
namespace attribute = platform::attribute;

// A directory waiting to be visited, known both ways so that it is resolved only once.
struct Directory {
  std::string dosPath;
  std::filesystem::path hostPath;
};

std::string reasonOf(platform::DosError error) {
  switch (error) {
    case platform::DosError::fileNotFound:
      return "file not found";
    case platform::DosError::pathNotFound:
      return "path not found";
    case platform::DosError::accessDenied:
      return "access denied";
    case platform::DosError::driveNotReady:
      return "drive not ready";
    case platform::DosError::invalidDrive:
      return "no such drive";
    default:
      return "cannot be read";
  }
}

class PrePassRun {
 public:
  explicit PrePassRun(PrePass& result) : result_(result) {}

  void scan(SurveyFile file) {
    const std::optional<CurveKind> kind = surveyedKind(file.name);
    if (!kind) return;
    std::string problem;
    const std::optional<ListCounts> counts = prescanRecord(file.hostPath, *kind, problem);
    if (!counts) {
      result_.unreadable.push_back(file.name + ": " + problem);
      return;
    }
    note(*kind, *counts);
    result_.files.push_back({std::move(file), *kind, *counts});
  }

  // The files of a directory that a search for them returns, and its subdirectories to visit
  // after it, in search order. The rules are those of the DOS directory search with the
  // attribute masks 20h (normal files) and 10h (directories).
  void scanDirectory(const Directory& directory, const std::string& pattern,
                     std::vector<Directory>* subdirectories) {
    if (!firstVisit(directory.hostPath)) return;
    const auto listing = platform::FolderListing::read(directory.hostPath);
    if (!listing.ok()) {
      result_.unreadable.push_back(directory.dosPath + ": " + reasonOf(listing.error));
      return;
    }
    for (const platform::FolderEntry& candidate : listing.value.entries()) {
      const bool file = platform::matchesPattern(pattern, candidate.dosName);
      const bool folder =
          subdirectories != nullptr && candidate.dosName.find('.') == std::string::npos;
      if (!file && !folder) continue;
      const std::optional<platform::DirEntry> entry = listing.value.describe(candidate);
      if (!entry) continue;
      const std::filesystem::path host = directory.hostPath / candidate.hostName;
      constexpr std::uint8_t kSpecial =
          attribute::kHidden | attribute::kSystem | attribute::kDirectory;
      if (file && (entry->attributes & kSpecial) == 0) {
        scan({directory.dosPath + entry->name, entry->name, platform::dottedDate(entry->stamp),
              host});
      } else if (folder && entry->attributes == attribute::kDirectory) {
        subdirectories->push_back({directory.dosPath + entry->name + "\\", host});
      }
    }
  }

 private:
  void note(CurveKind kind, const ListCounts& counts) {
    result_.foundIso |= kind == CurveKind::ISO;
    result_.foundDps |= kind == CurveKind::DPS;
    result_.foundPt |= kind == CurveKind::P_T;
    result_.foundHys |= kind == CurveKind::HYS;
    ListCounts& m = result_.maxima;
    m.ax = std::max(m.ax, counts.ax);
    m.am = std::max(m.am, counts.am);
    m.points = std::max(m.points, counts.points);
    m.collapse = std::max(m.collapse, counts.collapse);
    m.deposition = std::max(m.deposition, counts.deposition);
  }

  // A folder that was visited before (through a link to a folder above it, say) is not
  // walked again, so a loop of links cannot keep the walk going.
  bool firstVisit(const std::filesystem::path& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) return false;
    return visited_.emplace(status.st_dev, status.st_ino).second;
  }

  PrePass& result_;
  std::set<std::pair<dev_t, ino_t>> visited_;
};

}  // namespace

std::optional<CurveKind> surveyedKind(std::string_view name) {
  const std::optional<CurveKind> kind = curve::kindOfPath(name);
  if (!kind || curve::isImport(*kind)) return std::nullopt;
  return kind;
}

std::string withBackslash(std::string_view directory) {
  std::string path(directory);
  if (path.empty() || path.back() != '\\') path += '\\';
  return path;
}

PrePass prescanFiles(const platform::DosFileSystem& files, const std::string& directory,
                     std::string_view mask, bool withSubdirectories,
                     const std::vector<SurveyFile>& listed) {
  PrePass result;
  PrePassRun run(result);
  if (!withSubdirectories && !listed.empty()) {
    for (SurveyFile file : listed) {
      if (!surveyedKind(file.name)) continue;
      if (file.hostPath.empty()) {
        const std::optional<std::filesystem::path> host = files.hostPath(file.fullPath);
        if (!host) {
          result.unreadable.push_back(file.name + ": file not found");
          continue;
        }
        file.hostPath = *host;
      }
      run.scan(std::move(file));
    }
    return result;
  }

  const std::string pattern = "*" + std::string(mask.substr(0, 4));
  const std::string start = withBackslash(directory);
  const std::optional<std::filesystem::path> host = files.hostPath(start);
  if (!host) {
    result.unreadable.push_back(start + ": path not found");
    return result;
  }
  // The directories waiting to be visited; the most recently found is visited next. It grows
  // as far as the tree needs.
  std::vector<Directory> directoryStack;
  std::vector<Directory>* subdirectories = withSubdirectories ? &directoryStack : nullptr;
  run.scanDirectory({start, *host}, pattern, subdirectories);
  while (!directoryStack.empty()) {
    const Directory next = std::move(directoryStack.back());
    directoryStack.pop_back();
    run.scanDirectory(next, pattern, subdirectories);
  }
  return result;
}

}  // namespace survey
