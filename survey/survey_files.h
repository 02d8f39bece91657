#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "curve/curve_kind.h"
#include "platform/dos_files.h"
#include "survey/list_counts.h"

namespace survey {

// A file a survey looks at: its DOS path, the name and extension its line starts with, the
// date text its Date cell gets, and the host file behind it (empty when the path is still
// to be resolved through the DOS file system).
struct SurveyFile {
  std::string fullPath;
  std::string name;
  std::string dateText;
  std::filesystem::path hostPath;
};

// A file that takes part: one of the four record kinds, with the counts of its lists.
struct TakingPart {
  SurveyFile file;
  curve::CurveKind kind = curve::CurveKind::ISO;
  ListCounts counts;
};

// What the pre-pass learnt: the files that take part in the order their lines are written,
// which kinds were found, the largest count of each list, and the files and folders that
// could not be read, each as "NAME: reason".
struct PrePass {
  std::vector<TakingPart> files;
  bool foundIso = false;
  bool foundDps = false;
  bool foundPt = false;
  bool foundHys = false;
  ListCounts maxima;
  std::vector<std::string> unreadable;

  bool anyFound() const { return foundIso || foundDps || foundPt || foundHys; }
};

// The kind of a file that takes part in a survey, told by its extension; none for a text
// file or any other name, which a survey passes over.
std::optional<curve::CurveKind> surveyedKind(std::string_view name);

// The pre-pass over the files a survey offers. With listed files (a survey without
// subdirectories from a non-empty File List) those, in list order. Otherwise the files of
// the directory (a DOS path ending in "\") that a directory search for "*" + mask finds for
// normal files, in search order and dated DD.MM.YYYY; with subdirectories then the
// directories below, depth first, the subdirectories of one directory in the reverse of the
// search order, leaving out every directory whose name has an extension or whose attribute
// byte is not exactly that of a directory. Only the first four characters of mask count.
PrePass prescanFiles(const platform::DosFileSystem& files, const std::string& directory,
                     std::string_view mask, bool withSubdirectories,
                     const std::vector<SurveyFile>& listed);

// A DOS directory path with its final "\".
std::string withBackslash(std::string_view directory);

}  // namespace survey
