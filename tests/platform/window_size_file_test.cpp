/*
 * Checks where the window size is kept and how it is loaded and saved. Apart from the path test,
 * which only changes environment variables, the tests work on one file path inside a scratch
 * folder. A load that finds no usable size gives an empty optional, a failed save gives false, and
 * the tests compare what both print on standard error.
 */
#include "platform/qt/window_size_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QString>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "test_support.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;

QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

// Gives an empty string when the file cannot be opened.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class WindowSizeFileTest : public ::testing::Test {
 protected:
  testing::ScopedWorkDir dir_;
  // Built from dir_, which must therefore be declared first. The folders are not made here: a test
  // that writes the file directly has to create them.
  fs::path file_ = dir_.Path() / "config" / "vorta" / "window.conf";
};

TEST_F(WindowSizeFileTest, LivesUnderTheConfigurationFolder) {
  // Both values are copied into strings, because setenv may invalidate what getenv returned.
  // Later, config is only compared with null.
  const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::string saved_config = config != nullptr ? config : "";
  setenv("HOME", "/home/player", 1);
  setenv("XDG_CONFIG_HOME", "/tmp/elsewhere", 1);
  EXPECT_EQ(WindowSizeFilePath(), QStringLiteral("/tmp/elsewhere/vorta/window.conf"));
  setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
  EXPECT_EQ(WindowSizeFilePath(), QStringLiteral("/home/player/.config/vorta/window.conf"));
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(WindowSizeFilePath(), QStringLiteral("/home/player/.config/vorta/window.conf"));
  unsetenv("HOME");
  EXPECT_TRUE(WindowSizeFilePath().isEmpty());
  setenv("HOME", home.c_str(), 1);
  // A variable that was unset before stays unset; setting it to an empty string would not be the
  // same.
  if (config != nullptr) setenv("XDG_CONFIG_HOME", saved_config.c_str(), 1);
}

TEST_F(WindowSizeFileTest, ASavedSizeIsLoadedAndReplacedWhole) {
  EXPECT_EQ(LoadWindowSize(Q(file_)), std::nullopt);  // none yet, and nothing said
  // The folders above the file do not exist yet, so this save has to make them.
  ASSERT_TRUE(SaveWindowSize(Q(file_), QSize(888, 825)));
  EXPECT_EQ(ReadAll(file_), "size=888x825\n");
  EXPECT_EQ(LoadWindowSize(Q(file_)), QSize(888, 825));
  ASSERT_TRUE(SaveWindowSize(Q(file_), QSize(444, 413)));
  EXPECT_EQ(LoadWindowSize(Q(file_)), QSize(444, 413));
  // Nothing left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(file_.parent_path()), fs::directory_iterator()),
            1);
}

TEST_F(WindowSizeFileTest, AFileWithoutASensibleSizeIsIgnoredAndSaid) {
  fs::create_directories(file_.parent_path());
  // The row with 5000 signs holds a valid comment and a valid size, so its length alone rules it
  // out. The last row gives its length of 14, since a plain literal would end at the zero byte.
  for (const std::string& text : std::initializer_list<std::string>{
           "", "size=\n", "size=888\n", "size=888x\n", "size=axb\n", "size=-5x400\n",
           "size=0x400\n", "size=100000x400\n", "size=888x825\nsize=592x550\n", "width=888\n",
           "size=888x825 trailing\n", std::string(5000, '#') + "\nsize=888x825\n",
           std::string("size=888x825\0\n", 14)}) {
    // Each row truncates the one before, and the temporary stream closes here, so the loader sees
    // the whole text.
    std::ofstream(file_, std::ios::binary) << text;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(LoadWindowSize(Q(file_)), std::nullopt) << text.substr(0, 40);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("ignoring"), std::string::npos)
        << text.substr(0, 40);
  }
  // Comments and blank lines are fine.
  std::ofstream(file_) << "# the window\n\n  size=888x825  \n";
  EXPECT_EQ(LoadWindowSize(Q(file_)), QSize(888, 825));
}

TEST_F(WindowSizeFileTest, AFileThatCannotBeWrittenIsSaid) {
  // With a plain file named config, no folder can be made beneath it, and the save fails before
  // there is a place for the size.
  std::ofstream(dir_.Path() / "config") << "a file where the folder should be\n";
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(SaveWindowSize(Q(file_), QSize(888, 825)));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot keep the window size"),
            std::string::npos);
}

// A FIFO, a device or a folder where the file should be is said and left
// alone: before, a FIFO held the game in open() before any window showed.
TEST_F(WindowSizeFileTest, OnlyARegularFileIsReadOrReplaced) {
  fs::create_directories(file_.parent_path());
  const struct {
    const char* kind;
    std::function<void()> make;
    const char* reason;
  } cases[] = {
      {"FIFO", [this] { ::mkfifo(file_.c_str(), 0644); }, "Not a regular file"},
      {"folder", [this] { fs::create_directory(file_); }, "Is a directory"},
      {"device", [this] { fs::create_symlink("/dev/zero", file_); }, "Not a regular file"},
  };
  for (const auto& c : cases) {
    // Clears what the previous row left. A symbolic link is removed itself, not the device it
    // points to.
    fs::remove_all(file_);
    c.make();
    // Standard error is captured inside the child and returned as its answer. If either call
    // succeeded, "taken" comes first and the exact comparison below fails.
    const std::optional<std::string> said = testing::InChildWithin(5, [this] {
      ::testing::internal::CaptureStderr();
      const bool loaded = LoadWindowSize(Q(file_)).has_value();
      const bool saved = SaveWindowSize(Q(file_), QSize(888, 825));
      return std::string(loaded || saved ? "taken\n" : "") +
             ::testing::internal::GetCapturedStderr();
    });
    // The load runs before the save, so its line comes first, and both must give the same reason.
    EXPECT_EQ(said.value_or("hung"), "vorta: cannot read " + file_.string() + ": " + c.reason +
                                         "; the window opens at its own size\n"
                                         "vorta: cannot keep the window size in " +
                                         file_.string() + ": " + c.reason + "\n")
        << c.kind;
    // Looks at the entry without following a link. A save that had put a new file in its place
    // would show up here as a regular file.
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(file_))) << c.kind;
  }
}

}  // namespace
}  // namespace vorta
