#include "dictionary/file_rewrite.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "dictionary/file_stamp.h"
#include "platform/cp1251.h"
#include "platform/regular_file.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;

constexpr int kMostLinks = 40;  // as the kernel allows
// Times the change starts again because a hand changed the file between
// the reading and the rename: a window of microseconds each time.
constexpr int kHandChanges = 20;
// Times it waits again because another writer replaced the file it waited
// on. Each is another writer's change done, so a writer waits only while
// others keep writing; the bound is for a file replaced without end.
constexpr long kReplacements = 1000000;

std::string SystemReason() { return std::strerror(errno); }

// The file the name finally stands for: every link followed, a relative
// one from its own folder. A name that is no link, or names nothing yet,
// is its own target.
bool FollowLinks(const fs::path& name, fs::path& target, std::string& reason) {
  target = name;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    struct stat entry {};
    if (::lstat(target.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return true;
    std::error_code error;
    const fs::path next = fs::read_symlink(target, error);
    if (error) {
      reason = error.message();
      return false;
    }
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  reason = std::strerror(ELOOP);
  return false;
}

// Root may write anything; a file with no write bit is still one its
// owner meant to keep as it is.
std::string WhyNotWritable(const std::string& target) {
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0) return std::string();  // made anew
  if (!S_ISREG(info.st_mode)) return std::string();              // the opening says what it is
  if ((info.st_mode & 0222) == 0) return "it is read-only";
  if (::access(target.c_str(), W_OK) != 0) return SystemReason();
  return std::string();
}

// The old file's permissions, or for a new one what the user's mask allows;
// the owner always keeps reading and writing it (the browser's file system
// reports a mask that would leave the file unreadable).
mode_t ModeFor(const std::string& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) == 0) return info.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return (0666 & ~mask) | 0600;
}

bool SameFile(int fd, const std::string& name) {
  struct stat held {};
  struct stat named {};
  return ::fstat(fd, &held) == 0 && ::stat(name.c_str(), &named) == 0 &&
         held.st_ino == named.st_ino && held.st_dev == named.st_dev;
}

// The target opened and locked; made empty when it is not there yet, and
// then removed again unless it was written.
class LockedFile {
 public:
  explicit LockedFile(std::string path) : path_(std::move(path)) {}
  ~LockedFile() {
    if (fd_ < 0) return;
    struct stat info {};
    if (made_ && !written_ && ::fstat(fd_, &info) == 0 && info.st_size == 0 &&
        SameFile(fd_, path_)) {
      ::unlink(path_.c_str());
    }
    ::close(fd_);  // the lock goes with it
  }
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;

  // False with `reason`; true with the lock held, or with no descriptor
  // when the file was replaced meanwhile and the caller is to try again.
  bool Lock(mode_t mode, std::string& reason) {
    made_ = LookAt(path_, reason) == FileKind::kMissing;
    fd_ = OpenRegularFile(path_, O_RDWR | O_CREAT, reason, mode);
    if (fd_ < 0) return false;
    if (made_) ::fchmod(fd_, mode);
    int locked = 0;
    do {
      locked = ::flock(fd_, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
      reason = SystemReason();
      return false;
    }
    // A writer before us renamed a new file over the one we waited on.
    if (!SameFile(fd_, path_)) {
      made_ = false;
      ::close(fd_);
      fd_ = -1;
    }
    return true;
  }

  int Descriptor() const { return fd_; }
  void Written() { written_ = true; }

 private:
  std::string path_;
  int fd_ = -1;
  bool made_ = false;
  bool written_ = false;
};

// A larger write would end the process with SIGXFSZ half-way.
bool OverSizeLimit(std::size_t size) {
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
  return size > limit.rlim_cur;
}

bool WriteAll(int fd, const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Into the empty file locked: there is nothing to lose, and no moment
// when another name holds the new bytes (the browser's file system stores
// what it sees at each sync, the empty file included). A failure leaves it
// empty again.
bool WriteInPlace(int fd, const std::string& bytes, std::string& reason) {
  bool written = !OverSizeLimit(bytes.size());
  if (!written) errno = EFBIG;
  written = written && ::lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  if (written) return true;
  reason = SystemReason();
  (void)::ftruncate(fd, 0);
  return false;
}

// The bytes in a new file beside the target, synced; its name, or empty
// with `reason` and nothing left behind.
std::string WriteTemporary(const std::string& target, const std::string& bytes, mode_t mode,
                           std::string& reason) {
  std::string temporary = target + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    reason = SystemReason();
    return std::string();
  }
  ::fchmod(fd, mode);
  bool written = !OverSizeLimit(bytes.size());
  if (!written) errno = EFBIG;
  written = written && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  if (!written) reason = SystemReason();
  if (::close(fd) != 0 && written) {
    written = false;
    reason = SystemReason();
  }
  if (written) return temporary;
  ::unlink(temporary.c_str());
  return std::string();
}

// The rename itself lasts only once the folder is on disk. Best effort: the
// new file is already in place, and some file systems refuse this.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string RewriteFile(const std::string& file, const FileEdit& edit, EmptyFileWrite empty) {
  const std::string shown = ShownForTerminal(file);
  const auto fail = [&shown](const std::string& what, const std::string& reason) {
    return "cannot " + what + " " + shown + ": " + reason;
  };
  fs::path target;
  std::string reason;
  if (!FollowLinks(file, target, reason)) return fail("write", reason);
  std::error_code error;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
  if (error) {
    return "cannot make the folder " + ShownForTerminal(target.parent_path().string()) + ": " +
           error.message();
  }
  const std::string path = target.string();
  if (const std::string why = WhyNotWritable(path); !why.empty()) return fail("write", why);

  int hand_changes = 0;
  for (long replaced = 0; replaced < kReplacements && hand_changes < kHandChanges;) {
    LockedFile locked(path);
    const mode_t mode = ModeFor(path);
    if (!locked.Lock(mode, reason)) return fail("write", reason);
    if (locked.Descriptor() < 0) {
      ++replaced;
      continue;
    }
    const FileStamp read_as = StampOf(path);
    std::string now;
    if (!ReadOpenFile(locked.Descriptor(), now, reason)) return fail("read", reason);
    std::string next;
    if (!edit(now, next)) return std::string();
    if (now.empty() && empty == EmptyFileWrite::kInPlace) {
      if (!WriteInPlace(locked.Descriptor(), next, reason)) return fail("write", reason);
      locked.Written();
      return std::string();
    }
    const std::string temporary = WriteTemporary(path, next, mode, reason);
    if (temporary.empty()) return fail("write", reason);
    // Changed by hand since the reading: merge into that instead.
    if (!(StampOf(path) == read_as)) {
      ::unlink(temporary.c_str());
      ++hand_changes;
      continue;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
      reason = SystemReason();
      ::unlink(temporary.c_str());
      return fail("write", reason);
    }
    locked.Written();
    SyncFolder(target.parent_path());
    return std::string();
  }
  return fail("write", "it kept changing while it was written");
}

}  // namespace vorta
