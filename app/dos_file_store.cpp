/*
 * Lets callers name files by the program's DOS paths while host_ does the file work on host paths.
 * A call that takes a path first asks the machine for its host counterpart and stops there when
 * none exists. No translation is remembered here, so the mapping in force at the time of the call
 * decides which file is meant.
 */
#include "app/dos_file_store.h"

#include "platform/machine.h"

namespace app {

namespace {

std::optional<std::string> hostPathOf(const std::string& path) {
  const auto host = platform::machine().files.hostPath(path);
  if (!host) return std::nullopt;
  return host->string();
}

constexpr const char* kNoPath = "path not found";

}  // namespace

std::unique_ptr<files::ByteSource> DosFileStore::openForReading(const std::string& path,
                                                                std::string& problem) {
  const std::optional<std::string> host = hostPathOf(path);
  if (!host) {
    problem = kNoPath;
    return nullptr;
  }
  return host_.openForReading(*host, problem);
}

bool DosFileStore::writeSafely(const std::string& path, const files::ByteProducer& produce,
                               std::string& problem) {
  const std::optional<std::string> host = hostPathOf(path);
  if (!host) {
    problem = kNoPath;
    return false;
  }
  return host_.writeSafely(*host, produce, problem);
}

// An empty result can mean a path without a host counterpart as well as an empty answer from
// host_.
std::optional<files::FileStamp> DosFileStore::fileStamp(const std::string& path) {
  const std::optional<std::string> host = hostPathOf(path);
  return host ? host_.fileStamp(*host) : std::nullopt;
}

bool DosFileStore::setFileStamp(const std::string& path, files::FileStamp stamp) {
  const std::optional<std::string> host = hostPathOf(path);
  return host && host_.setFileStamp(*host, stamp);
}

std::optional<curve::HostFile> DosFileStore::hostFileOf(const std::string& path) {
  const std::optional<std::string> host = hostPathOf(path);
  return host ? host_.hostFileOf(*host) : std::nullopt;
}

// Takes a HostFile, such as hostFileOf gives, so there is no DOS path to translate.
bool DosFileStore::replaceHostFile(curve::HostFile& file, const files::ByteProducer& produce,
                                   bool keepStamp, std::string& problem) {
  return host_.replaceHostFile(file, produce, keepStamp, problem);
}

}  // namespace app
