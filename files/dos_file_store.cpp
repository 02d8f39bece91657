/*
 * Resolves DOS paths to host paths and passes the work on to the host store. The path-taking
 * methods ask dos_ for the file system again on each call, so no reference outlives a replaced
 * machine. A path that does not resolve never reaches the host store.
 */
#include "files/dos_file_store.h"

namespace files {

namespace {

std::optional<std::string> hostPathOf(platform::DosFileSystem& dos, const std::string& path) {
  const auto host = dos.hostPath(path);
  if (!host) return std::nullopt;
  return host->string();
}

// Reported when resolving fails; for later failures the host store fills in the problem.
constexpr const char* kNoPath = "path not found";

}  // namespace

std::unique_ptr<ByteSource> DosFileStore::openForReading(const std::string& path,
                                                         std::string& problem) {
  const std::optional<std::string> host = hostPathOf(dos_(), path);
  if (!host) {
    problem = kNoPath;
    return nullptr;
  }
  return host_.openForReading(*host, problem);
}

bool DosFileStore::writeSafely(const std::string& path, const ByteProducer& produce,
                               std::string& problem) {
  const std::optional<std::string> host = hostPathOf(dos_(), path);
  if (!host) {
    problem = kNoPath;
    return false;
  }
  return host_.writeSafely(*host, produce, problem);
}

std::optional<FileStamp> DosFileStore::fileStamp(const std::string& path) {
  const std::optional<std::string> host = hostPathOf(dos_(), path);
  // An unresolved path gives the same empty result as a stamp the host store cannot supply.
  return host ? host_.fileStamp(*host) : std::nullopt;
}

bool DosFileStore::setFileStamp(const std::string& path, FileStamp stamp) {
  const std::optional<std::string> host = hostPathOf(dos_(), path);
  return host && host_.setFileStamp(*host, stamp);
}

std::optional<curve::HostFile> DosFileStore::hostFileOf(const std::string& path) {
  const std::optional<std::string> host = hostPathOf(dos_(), path);
  return host ? host_.hostFileOf(*host) : std::nullopt;
}

bool DosFileStore::replaceHostFile(curve::HostFile& file, const ByteProducer& produce,
                                   bool keepStamp, std::string& problem) {
  // The HostFile takes the place of a path, so nothing is resolved and the call works without the
  // DOS file system.
  return host_.replaceHostFile(file, produce, keepStamp, problem);
}

}  // namespace files
