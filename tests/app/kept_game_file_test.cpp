/*
 * Checks how a game is kept on disk between runs: where its file lives, how it is written, what a
 * look at it on starting yields and what the player is told. Text goes through WriteKeptGame,
 * comes back from LookAtKeptGame, and that result feeds KeptGameNotice. A look is not read-only: a
 * file with bad contents is renamed by it. Apart from the test of names, the tests share a fixture
 * with a work folder of their own, and several compare the folder's whole listing to catch stray
 * files.
 */
#include "app/kept_game_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;

// A game of two moves as the program writes it.
constexpr const char* kGame =
    "vorta-game 1\n"
    "board ...../.К.../БАЛДА/...../.....\n"
    "start БАЛДА\n"
    "level 5\n"
    "players two\n"
    "to-move first\n"
    "over no\n"
    "take-back allowed\n"
    "move first БАК 2 2\n"
    "move second pass\n"
    "end\n";

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Sorted because directory_iterator gives entries in no set order. It throws on a missing folder,
// so something must have made the folder first.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class KeptGameFileTest : public ::testing::Test {
 protected:
  // Must stay first: members are initialised in the order they are declared, and the two paths
  // below are built from it. Neither path exists yet when a test begins.
  testing::ScopedWorkDir dir;
  const std::string file = (dir.Path() / "state/vorta/game.txt").string();
  const fs::path folder = dir.Path() / "state/vorta";
};

TEST(KeptGameFileNameTest, UnderTheStateHomeElseTheHomeFolder) {
  EXPECT_EQ(KeptGameFile("/s/state", "/home/u"), "/s/state/vorta/game.txt");
  EXPECT_EQ(KeptGameFile("", "/home/u"), "/home/u/.local/state/vorta/game.txt");
  // A relative state home counts as unset, so the file does not depend on the folder the program
  // is started in.
  EXPECT_EQ(KeptGameFile("relative", "/home/u"), "/home/u/.local/state/vorta/game.txt");
  EXPECT_EQ(KeptGameFile("", ""), "");
  EXPECT_EQ(KeptGameNotice({}, "", false),
            "neither XDG_STATE_HOME nor HOME is set: the game is not kept");
}

// Written whole into a folder made for it, nothing beside it; read back,
// it is the game to take up.
TEST_F(KeptGameFileTest, WrittenAndReadBack) {
  EXPECT_EQ(WriteKeptGame(file, kGame), "");
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"game.txt"}));
  const KeptGameAtStart kept = LookAtKeptGame(file);
  EXPECT_EQ(kept.text, kGame);
  EXPECT_TRUE(kept.found);
  EXPECT_TRUE(kept.messages.empty());
  EXPECT_EQ(KeptGameNotice(kept, file, false),
            "a game is kept in " + file +
                ": F3 while the start word is typed, or vorta --resume, takes it up");
  // With true the offer is dropped; the tests below show that true brings out the opposite news,
  // that there is no game to take up.
  EXPECT_EQ(KeptGameNotice(kept, file, true), "");

  // Written over, whole again.
  std::string next = kGame;
  // 13 is the length of "to-move first". The new text is one byte longer, so the two versions
  // differ in size as well as content.
  next.replace(next.find("to-move first"), 13, "to-move second");
  EXPECT_EQ(WriteKeptGame(file, next), "");
  EXPECT_EQ(Read(file), next);
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"game.txt"}));
}

TEST_F(KeptGameFileTest, NothingKeptAndAFinishedGame) {
  KeptGameAtStart kept = LookAtKeptGame(file);
  EXPECT_FALSE(kept.found);
  EXPECT_EQ(KeptGameNotice(kept, file, false), "");
  EXPECT_EQ(KeptGameNotice(kept, file, true), "no game is kept in " + file + ": a new game starts");

  std::string over = kGame;
  over.replace(over.find("over no"), 7, "over yes");
  ASSERT_EQ(WriteKeptGame(file, over), "");
  kept = LookAtKeptGame(file);
  EXPECT_TRUE(kept.found && kept.over);
  // A finished game is found but yields no text, so a caller that looks only at the text has
  // nothing to resume.
  EXPECT_EQ(kept.text, "");
  EXPECT_EQ(KeptGameNotice(kept, file, true),
            "the game kept in " + file + " is over: a new game starts");
  EXPECT_EQ(Read(file), over) << "a finished game stays kept";
}

// Bytes that cannot be trusted are said and set aside, each under a name
// of its own; cut at any byte, a kept game is one of them.
TEST_F(KeptGameFileTest, ABadFileIsSaidAndSetAside) {
  fs::create_directories(folder);
  testing::WriteFile(file, "garbage\n");
  KeptGameAtStart kept = LookAtKeptGame(file);
  EXPECT_EQ(kept.text, "");
  EXPECT_EQ(kept.messages,
            (std::vector<std::string>{
                "the kept game " + file +
                " cannot be read: it is not a game kept by this program (no 'vorta-game 1' "
                "line); it is set aside as " + file + ".bad, and a new game starts"}));
  // The message from the look has already told the player, so the notice adds nothing.
  EXPECT_EQ(KeptGameNotice(kept, file, true), "");
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"game.txt.bad"}));

  const std::string game = kGame;
  // Runs from the empty file up to the text lacking only its last line end; even that last cut is
  // refused.
  for (std::size_t size = 0; size < game.size(); ++size) {
    testing::WriteFile(file, game.substr(0, size));
    kept = LookAtKeptGame(file);
    EXPECT_EQ(kept.text, "") << size;
    ASSERT_EQ(kept.messages.size(), 1u) << size;
    EXPECT_NE(kept.messages[0].find(" cannot be read: it is "), std::string::npos)
        << kept.messages[0];
    EXPECT_FALSE(fs::exists(file)) << size;
    // The garbage above still holds .bad, so each cut goes to .bad.2, which is then removed to
    // free the name for the next round.
    EXPECT_EQ(Read(file + ".bad.2"), game.substr(0, size));
    fs::remove(file + ".bad.2");
  }
  EXPECT_EQ(Read(file + ".bad"), "garbage\n") << "an older one is never written over";
}

// No regular file: said, and left where it is.
TEST_F(KeptGameFileTest, AFolderInItsPlaceIsLeftAlone) {
  fs::create_directories(file);
  const KeptGameAtStart kept = LookAtKeptGame(file);
  EXPECT_EQ(kept.messages, (std::vector<std::string>{
                               "the kept game " + file +
                               " cannot be read: Is a directory; it is left as it is, and a "
                               "new game starts"}));
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_NE(WriteKeptGame(file, kGame), "");
}

// A write that fails says so and leaves the kept game as it was, with no
// temporary beside it.
TEST_F(KeptGameFileTest, AFailedWriteLeavesNothingBehind) {
  ASSERT_EQ(WriteKeptGame(file, kGame), "");
  std::string next = kGame;
  next.replace(next.find("over no"), 7, "over yes");

  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  // Only the soft limit drops, to 16 bytes, far less than the game needs; the hard limit stays, so
  // the old value can be put back.
  const rlimit small{16, limit.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // Held in a variable so that nothing is checked until the limit is restored. Writing past the
  // limit raises SIGXFSZ, which by default ends the process, so the call must return an error
  // instead.
  const std::string failure = WriteKeptGame(file, next);
  ::setrlimit(RLIMIT_FSIZE, &limit);
  EXPECT_EQ(failure, "cannot write " + file + ": File too large");
  EXPECT_EQ(Read(file), kGame);
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"game.txt"}));

  // Where the folder cannot be: a file stands in the way.
  testing::WriteFile("plain", "");
  // rfind from position 0 can match only at the start, so 0 means the message begins this way; the
  // rest is left open.
  EXPECT_EQ(WriteKeptGame("plain/vorta/game.txt", kGame).rfind("cannot make the folder plain/vorta", 0), 0u);

  if (::geteuid() != 0) {  // root writes anywhere
    // Write permission is taken from the folder, not the file, so no new file can be made in it.
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    EXPECT_EQ(WriteKeptGame(file, next), "cannot write " + file + ": Permission denied");
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"game.txt"}));
  }
}

}  // namespace
}  // namespace vorta
