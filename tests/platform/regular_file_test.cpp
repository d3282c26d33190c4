/*
 * Runs OpenRegularFile and ReadRegularFile against real directory entries made in a scratch work
 * folder. The first test walks one table of names and takes the expected outcome of opening for
 * writing from the expected outcome of reading. The second works in its own process and checks
 * creation, descriptor flags and the read limit.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "test_support.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;

std::string KindName(FileKind kind) {
  switch (kind) {
    case FileKind::kRegular: return "regular";
    case FileKind::kMissing: return "missing";
    case FileKind::kOther: return "other";
  }
  return "?";
}

// Every kind of name, read and opened for writing. Each check runs in a
// child that a FIFO opened the blocking way would hold past its time.
TEST(RegularFileTest, OnlyARegularFileIsOpenedAndNothingBlocks) {
  testing::ScopedWorkDir dir;
  testing::WriteFile("words.txt", "КОТ\n");
  fs::create_directory("folder");
  ASSERT_EQ(::mkfifo("fifo", 0644), 0);
  fs::create_symlink("words.txt", "link");
  fs::create_symlink("fifo", "link-to-fifo");
  fs::create_symlink("gone", "broken");
  const struct {
    std::string name;
    std::string read;  // kind, then the bytes or the reason
  } cases[] = {
      {"words.txt", "regular КОТ\n"},
      {"link", "regular КОТ\n"},
      {"missing.txt", "missing No such file or directory"},
      {"broken", "missing No such file or directory"},
      {"words.txt/inside", "missing Not a directory"},
      {"folder", "other Is a directory"},
      {"fifo", "other Not a regular file"},
      {"link-to-fifo", "other Not a regular file"},
      {"/dev/null", "other Not a regular file"},
  };
  for (const auto& c : cases) {
    // The child hands its answer back as text. An empty optional becomes "hung", which matches no
    // row, so a call that overran fails its own row and the loop goes on to the next.
    const std::optional<std::string> read = testing::InChildWithin(5, [&c] {
      std::string bytes;
      std::string reason;
      const FileKind kind = ReadRegularFile(c.name, bytes, reason);
      return KindName(kind) + " " + (kind == FileKind::kRegular ? bytes : reason);
    });
    EXPECT_EQ(read.value_or("hung"), c.read) << c.name;

    // For writing too: a FIFO without a reader would hold open() forever.
    const std::optional<std::string> opened = testing::InChildWithin(5, [&c] {
      std::string reason;
      const int fd = OpenRegularFile(c.name, O_WRONLY, reason);
      if (fd >= 0) ::close(fd);
      return fd >= 0 ? std::string("opened") : reason;
    });
    const bool regular = c.read.starts_with("regular");
    // One expected text serves both calls: a regular row must open, and for the others what
    // follows the first space is the reason, so "other Is a directory" gives "Is a directory".
    EXPECT_EQ(opened.value_or("hung"), regular ? "opened" : c.read.substr(c.read.find(' ') + 1))
        << c.name;
  }
}

TEST(RegularFileTest, AMissingFileIsMadeOnlyWhenAskedAndReadsBlockingAfterwards) {
  testing::ScopedWorkDir dir;
  std::string reason;
  EXPECT_EQ(OpenRegularFile("new.txt", O_RDWR, reason), -1);
  EXPECT_FALSE(fs::exists("new.txt"));
  const int fd = OpenRegularFile("new.txt", O_RDWR | O_CREAT, reason, 0600);
  ASSERT_GE(fd, 0) << reason;
  // The two checks need different calls: F_GETFL returns the status flags, where O_NONBLOCK lives,
  // and F_GETFD the descriptor flags, where close-on-exec lives.
  EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
  EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
  ::close(fd);
  EXPECT_TRUE(fs::is_regular_file("new.txt"));

  // A limit reads the start alone.
  testing::WriteFile("long.txt", std::string(100, 'x'));
  std::string bytes;
  EXPECT_EQ(ReadRegularFile("long.txt", bytes, reason, 10), FileKind::kRegular);
  EXPECT_EQ(bytes, std::string(10, 'x'));
}

}  // namespace
}  // namespace vorta
