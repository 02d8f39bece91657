#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "curve/host_file.h"
#include "files/file_store.h"

namespace files {

// Tells a file the command writes itself by the first bytes of its content (up to
// kOutputHeadBytes of them: enough for a title line or a picture format's signature).
using OwnOutputTest = std::function<bool(std::string_view head)>;
inline constexpr std::size_t kOutputHeadBytes = 4096;

// Keeps a windowless command's output off what it must never replace: a record (.ISO, .DPS,
// .P_T, .HYS in any case), one of the command's own inputs (the same host file under any
// name or link), and an existing file the command did not write itself (an empty one holds
// nothing to lose and may be replaced). Host paths only.
class OutputGuard {
 public:
  // what names the command's kind of output in a refusal ("a survey table").
  OutputGuard(std::string what, OwnOutputTest ownOutput);

  // A file the output may never land on; a path that names no file is passed over.
  void addInput(const std::string& path);
  // Why path may not be written ("it is one of the files read"), or none when it may.
  std::optional<std::string> refusal(const std::string& path) const;
  // Checks path once more and writes it through store's safe write; a refusal is the problem.
  bool writeSafely(FileStore& store, const std::string& path, const ByteProducer& produce,
                   std::string& problem) const;
  bool writeSafely(FileStore& store, const std::string& path, std::string_view bytes,
                   std::string& problem) const;

 private:
  std::string what_;
  OwnOutputTest ownOutput_;
  std::vector<curve::HostFile> inputs_;
};

// The first line of head without its line end (LF or CR LF); none when head holds no line
// end, so that a file whose first line is longer than head is never taken for a table.
std::optional<std::string_view> firstLineOf(std::string_view head);

}  // namespace files
