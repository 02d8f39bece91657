/*
 * Translates a host errno value either into the DOS error a program tests or into the words a
 * notice shows. Neither function reads errno itself, so callers must save the value before another
 * call changes it.
 */
#include "platform/dos_host_error.h"

#include <cerrno>
#include <cstring>

namespace platform {

DosError dosErrorOf(int hostErrno, DosError fallback) {
  switch (hostErrno) {
    case 0:
      return DosError::none;
    case ENOENT:
      return DosError::fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return DosError::pathNotFound;
    case EMFILE:
    case ENFILE:
      return DosError::tooManyOpenFiles;
    // Different refusals share one code here, so a caller cannot tell an existing file from a
    // missing permission.
    case EACCES:
    case EPERM:
    case EEXIST:
    case ENOTEMPTY:
    case EISDIR:
    case EBUSY:
    case EINVAL:
      return DosError::accessDenied;
    case EBADF:
      return DosError::invalidHandle;
    case EXDEV:
      return DosError::notSameDevice;
    case EROFS:
      return DosError::writeProtected;
    case ENOSPC:
    case EDQUOT:
    // A file beyond the host's size limit counts as a failed write, like a full disk.
    case EFBIG:
      return DosError::diskWrite;
    default:
      return fallback;
  }
}

std::string hostErrorText(int hostErrno) {
  switch (hostErrno) {
    case ENOENT:
      return "file not found";
    case EACCES:
    case EPERM:
      return "access denied";
    case ENOSPC:
    case EDQUOT:
      return "disk full";
    case EROFS:
      return "disk is write-protected";
    case EISDIR:
      return "is a directory";
    default:
      return std::strerror(hostErrno);
  }
}

}  // namespace platform
