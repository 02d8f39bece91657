#include "survey/list_counts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos_host_error.h"

namespace survey {

namespace {

// Closes a descriptor when it goes out of scope.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::optional<ListCounts> prescanRecord(const std::filesystem::path& hostPath,
                                        curve::CurveKind kind, std::string& problem) {
  // Without blocking, so that a pipe named like a record cannot hold the survey; it is
  // refused below (positioned reads of a regular file do not care for the flag).
  Descriptor file{::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  struct stat status {};
  if (file.fd < 0 || ::fstat(file.fd, &status) != 0) {
    problem = platform::hostErrorText(errno);
    return std::nullopt;
  }
  if (!S_ISREG(status.st_mode)) {
    problem = "is not a regular file";
    return std::nullopt;
  }
  int readError = 0;
  const auto readAt = [&](std::uint64_t offset) -> std::optional<std::uint16_t> {
    std::uint8_t bytes[2];
    const ssize_t got = ::pread(file.fd, bytes, 2, static_cast<off_t>(offset));
    if (got != 2) {
      readError = got < 0 ? errno : 0;
      return std::nullopt;
    }
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
  };
  const std::optional<ListCounts> counts =
      readListCounts(kind, static_cast<std::uint64_t>(status.st_size), readAt);
  if (!counts)
    problem =
        readError != 0 ? platform::hostErrorText(readError) : "shorter than its lists and texts";
  return counts;
}

}  // namespace survey
