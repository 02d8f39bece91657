/*
 * Judges an output path in three steps, each needing more of the file than the last: its name,
 * then its identity among the inputs, then its first bytes. addInput gathers the identities, so
 * every input has to be added before refusal or writeSafely is asked about an output. Both forms
 * of writeSafely end in the same refusal test, run just before the store is given the bytes.
 */
#include "files/output_guard.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "curve/curve_kind.h"
#include "curve/path_split.h"
#include "platform/dos_host_error.h"

namespace files {

namespace {

// Closes a descriptor when it goes out of scope.
struct Descriptor {
  // Not to be copied: each copy would close the same descriptor number.
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// A path of no known kind and one of an import kind both pass here; the later tests judge them.
bool isRecordName(const std::string& path) {
  const std::optional<curve::CurveKind> kind = curve::kindOfPath(path);
  return kind && !curve::isImport(*kind);
}

// The first bytes of an existing regular file, or the reason they cannot be read. Opened
// without blocking, so that a pipe named as the output cannot hold the command.
std::optional<std::string> readHead(const std::string& path, std::string& head) {
  Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
  struct stat status {};
  // The status comes from the open descriptor, not from the path again, so the file judged is the
  // file read below. errno belongs to whichever call failed, as fstat is not reached after a
  // failed open.
  if (file.fd < 0 || ::fstat(file.fd, &status) != 0) return platform::hostErrorText(errno);
  if (!S_ISREG(status.st_mode)) {
    return S_ISDIR(status.st_mode) ? "is a directory" : "is not a regular file";
  }
  head.resize(kOutputHeadBytes);
  std::size_t got = 0;
  // One read may bring fewer bytes than asked for, so it goes on until the buffer is full or the
  // file ends; a read interrupted by a signal is repeated.
  while (got < head.size()) {
    const ssize_t n = ::read(file.fd, head.data() + got, head.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return platform::hostErrorText(errno);
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  head.resize(got);
  return std::nullopt;
}

}  // namespace

OutputGuard::OutputGuard(std::string what, OwnOutputTest ownOutput)
    : what_(std::move(what)), ownOutput_(std::move(ownOutput)) {}

void OutputGuard::addInput(const std::string& path) {
  struct stat status {};
  // stat follows links, so a link given as input is held as the file it leads to.
  if (::stat(path.c_str(), &status) != 0) return;
  inputs_.push_back(
      {path, static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)});
}

std::optional<std::string> OutputGuard::refusal(const std::string& path) const {
  if (isRecordName(path)) {
    return "it is named as a record (" + std::string(curve::splitPath(path).extension) +
           "), and records are never written over";
  }
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  const curve::HostFile output{path, static_cast<std::uint64_t>(status.st_dev),
                               static_cast<std::uint64_t>(status.st_ino)};
  const auto input = std::find_if(inputs_.begin(), inputs_.end(), [&](const curve::HostFile& each) {
    return each.sameFile(output);
  });
  if (input != inputs_.end()) {
    // With input a.txt, output a.txt gets the first wording; output ./a.txt gets the second, which
    // names the input because the two paths look different.
    return input->path == path
               ? "it is one of the files read"
               : "it is the same file as " + input->path + ", one of the files read";
  }
  std::string head;
  if (const std::optional<std::string> problem = readHead(path, head)) {
    return *problem;
  }
  // Emptiness is tested first, so the ownOutput_ test never has to judge an empty head.
  if (head.empty() || ownOutput_(head)) return std::nullopt;
  return "it exists and is not " + what_ + "; it is left as it was";
}

bool OutputGuard::writeSafely(FileStore& store, const std::string& path,
                              const ByteProducer& produce, std::string& problem) const {
  if (std::optional<std::string> refused = refusal(path)) {
    problem = std::move(*refused);
    return false;
  }
  return store.writeSafely(path, produce, problem);
}

bool OutputGuard::writeSafely(FileStore& store, const std::string& path, std::string_view bytes,
                              std::string& problem) const {
  // The lambda holds only a view, so the caller's bytes must stay alive until the store has
  // finished.
  return writeSafely(
      store, path,
      [bytes](ByteSink& sink) {
        return sink.write({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
      },
      problem);
}

std::optional<std::string_view> firstLineOf(std::string_view head) {
  const std::size_t end = head.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view line = head.substr(0, end);
  // "a\r\n" gives "a"; just one CR is taken off.
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

}  // namespace files
