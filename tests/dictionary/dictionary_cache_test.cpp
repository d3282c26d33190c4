#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "dictionary/dictionary_file.h"
#include "test_support.h"

// The reader keeps the file in memory and reloads it when the file changes.
// These cases change the file in ways that keep some of its identity.

namespace vorta {
namespace {

// Zeroed when the file cannot be looked at.
struct stat StatOf(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) info = {};
  return info;
}

bool SameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Repeats `change` until the file's change time has moved past `before`:
// the file system's clock is coarse, and two changes within one tick look
// like one.
template <typename Change>
void ChangeUntilCtimeMoves(const std::filesystem::path& path, const struct stat& before,
                           Change change) {
  for (int i = 0; i < 400; ++i) {
    change();
    if (!SameTime(StatOf(path).st_ctim, before.st_ctim)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  FAIL() << "the change time did not move";
}

void RewriteInPlace(const std::filesystem::path& path, std::string_view bytes) {
  testing::WriteFile(path, bytes);  // truncates: the inode stays
}

std::string FirstLine(TextFile& file) {
  file.Reset();
  return file.ReadLine();
}

TEST(DictionaryCacheTest, SameSizeRewriteInPlaceIsSeen) {
  testing::ScopedWorkDir dir;
  const auto path = dir.Path() / "VORTAD.TXT";
  testing::WriteFile(path, "OLD\r\n");
  TextFile file;
  file.Assign("VORTAD.TXT");
  ASSERT_EQ(FirstLine(file), "OLD");
  const struct stat before = StatOf(path);
  ChangeUntilCtimeMoves(path, before, [&] { RewriteInPlace(path, "NEW\r\n"); });
  const struct stat after = StatOf(path);
  ASSERT_EQ(after.st_ino, before.st_ino);
  ASSERT_EQ(after.st_size, before.st_size);
  EXPECT_EQ(FirstLine(file), "NEW");
}

// New content with the old size, modification time and inode: only the
// change time tells.
TEST(DictionaryCacheTest, ChangeTimeAloneIsSeen) {
  testing::ScopedWorkDir dir;
  const auto path = dir.Path() / "VORTAD.TXT";
  testing::WriteFile(path, "OLD\r\n");
  TextFile file;
  file.Assign("VORTAD.TXT");
  ASSERT_EQ(FirstLine(file), "OLD");
  const struct stat before = StatOf(path);
  ChangeUntilCtimeMoves(path, before, [&] {
    RewriteInPlace(path, "NEW\r\n");
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  });
  const struct stat after = StatOf(path);
  ASSERT_EQ(after.st_ino, before.st_ino);
  ASSERT_EQ(after.st_size, before.st_size);
  ASSERT_TRUE(SameTime(after.st_mtim, before.st_mtim));
  EXPECT_EQ(FirstLine(file), "NEW");
}

// 0 when the reader follows the file from unreadable to readable and back;
// otherwise the number of the step that failed. Plain code, no gtest: it
// also runs in a child process.
int FollowPermissions(const std::filesystem::path& path) {
  TextFile file;
  file.Assign(path.string());
  if (::chmod(path.c_str(), 0) != 0) return 1;
  file.Reset();
  if (!file.Eof()) return 2;  // unreadable reads as empty
  const struct stat unreadable = StatOf(path);
  for (int i = 0; i < 400; ++i) {
    if (::chmod(path.c_str(), 0644) != 0) return 3;
    if (!SameTime(StatOf(path).st_ctim, unreadable.st_ctim)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (FirstLine(file) != "WORD") return 4;  // readable again: seen
  const struct stat readable = StatOf(path);
  for (int i = 0; i < 400; ++i) {
    if (::chmod(path.c_str(), 0) != 0) return 5;
    if (!SameTime(StatOf(path).st_ctim, readable.st_ctim)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  file.Reset();
  if (!file.Eof()) return 6;  // unreadable again: empty
  return 0;
}

TEST(DictionaryCacheTest, PermissionChangeIsSeen) {
  testing::ScopedWorkDir dir;
  const auto path = dir.Path() / "VORTAD.TXT";
  testing::WriteFile(path, "WORD\r\n");
  if (::geteuid() != 0) {
    EXPECT_EQ(FollowPermissions(path), 0);
    return;
  }
  // Root reads whatever the mode says: run the reader as nobody, in a child
  // that owns the file.
  constexpr uid_t kNobody = 65534;
  ASSERT_EQ(::chmod(dir.Path().c_str(), 0711), 0);
  ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(100);
    ::_exit(FollowPermissions(path));
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 100) GTEST_SKIP() << "cannot drop root to run as nobody";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "failed at step " << WEXITSTATUS(status);
}

}  // namespace
}  // namespace vorta
