/*
 * Opens and reads files by name while refusing whatever is not a regular file. LookAt sorts a path
 * with stat alone; OpenRegularFile asks it first, opens without blocking and checks the descriptor
 * again; ReadRegularFile chains the look, the open and ReadOpenFile's loop, then closes the
 * descriptor itself.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vorta {
namespace {

std::string KindReason(mode_t mode) {
  return S_ISDIR(mode) ? std::strerror(EISDIR) : "Not a regular file";
}

}  // namespace

FileKind LookAt(const std::string& path, std::string& reason) {
  struct stat info {};
  if (path.empty()) {
    reason = std::strerror(ENOENT);
    return FileKind::kMissing;
  }
  if (::stat(path.c_str(), &info) != 0) {
    reason = std::strerror(errno);
    // No such name, or a file where a folder was expected: nothing there.
    return errno == ENOENT || errno == ENOTDIR ? FileKind::kMissing : FileKind::kOther;
  }
  if (S_ISREG(info.st_mode)) return FileKind::kRegular;
  reason = KindReason(info.st_mode);
  return FileKind::kOther;
}

int OpenRegularFile(const std::string& path, int flags, std::string& reason, mode_t mode) {
  // Looked at first, so that a device is never opened at all.
  const FileKind kind = LookAt(path, reason);
  // A missing name goes on only with O_CREAT, since open() can then make the file.
  if (kind == FileKind::kOther || (kind == FileKind::kMissing && (flags & O_CREAT) == 0)) {
    return -1;
  }
  // Non-blocking for the open itself: something else may have taken the
  // name since the look.
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode);
  if (fd < 0) {
    reason = std::strerror(errno);
    return -1;
  }
  struct stat info {};
  // Checked on the descriptor, which stays with one file whatever becomes of the name: a FIFO put
  // there after the look is closed here.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    reason = KindReason(info.st_mode);
    ::close(fd);
    return -1;
  }
  const int status = ::fcntl(fd, F_GETFL);
  if (status != -1) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  // LookAt leaves its message in `reason` for a missing name, so a file just created would carry
  // it along.
  reason.clear();
  return fd;
}

bool ReadOpenFile(int fd, std::string& bytes, std::string& reason, std::size_t limit) {
  struct stat info {};
  if (::fstat(fd, &info) == 0 && info.st_size > 0) {
    bytes.reserve(std::min(limit, static_cast<std::size_t>(info.st_size)));
  }
  char buffer[65536];
  // Appends to what `bytes` holds, and `limit` counts that too. With a limit of 100000 and an
  // empty string, a full first read of 65536 bytes leaves 34464 to ask for.
  while (bytes.size() < limit) {
    const std::size_t want = std::min(sizeof buffer, limit - bytes.size());
    const ssize_t got = ::read(fd, buffer, want);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      reason = std::strerror(errno);
      return false;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return true;
}

FileKind ReadRegularFile(const std::string& path, std::string& bytes, std::string& reason,
                         std::size_t limit) {
  bytes.clear();
  const FileKind kind = LookAt(path, reason);
  if (kind != FileKind::kRegular) return kind;
  const int fd = OpenRegularFile(path, O_RDONLY, reason);
  if (fd < 0) return FileKind::kOther;
  const bool read = ReadOpenFile(fd, bytes, reason, limit);
  ::close(fd);
  if (!read) bytes.clear();
  return read ? FileKind::kRegular : FileKind::kOther;
}

}  // namespace vorta
