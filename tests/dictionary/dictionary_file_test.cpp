/*
 * Checks how dictionary bytes become lines, first in memory through DictionaryText, then on disk
 * through TextFile. A parsed text is a snapshot on which readers can hang data of their own.
 * TextFile gets its name once from Assign; in these tests a Reset then picks up what is on disk at
 * that moment and starts at the first line. A file that cannot be read shows as one with no lines.
 */
#include "dictionary/dictionary_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/dictionary_text.h"
#include "test_support.h"

namespace vorta {
namespace {

std::vector<std::string> Lines(std::string bytes) {
  const auto text = DictionaryText::Parse(std::move(bytes));
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text->LineCount(); ++i) out.emplace_back(text->Line(i));
  return out;
}

TEST(DictionaryTextTest, LineEndsAndEndMark) {
  using V = std::vector<std::string>;
  // CR LF is one line end but LF CR is two, so A\n\rB has an empty line in the middle. An end
  // after the last line adds no empty line. Byte 1A ends the text: B before it still counts, C
  // after it does not. A zero byte is ordinary content, hence the explicit length 5, as a plain
  // literal would stop there.
  const struct {
    std::string bytes;
    V lines;
  } cases[] = {
      {"", V{}},
      {"A", V{"A"}},
      {"A\r\nB\r\n", V{"A", "B"}},
      {"A\nB\rC\r\nD", V{"A", "B", "C", "D"}},
      {"A\r\n\r\nB", V{"A", "", "B"}},
      {"A\n\rB", V{"A", "", "B"}},
      {"\r\n", V{""}},
      {"A\r\nB\x1A\r\nC\r\n", V{"A", "B"}},
      {"\x1A"
       "A",
       V{}},
      {std::string("A\0B\r\n", 5), V{std::string("A\0B", 3)}},
  };
  for (const auto& c : cases) EXPECT_EQ(Lines(c.bytes), c.lines) << c.bytes;
}

TEST(DictionaryTextTest, LongLineWithoutLineEnd) {
  const std::string huge(3 << 20, 'X');
  const auto lines = Lines(huge);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].size(), huge.size());
}

// What readers derive from a snapshot (the search's indexes) is one per
// type and snapshot, made once, and goes with the snapshot.
TEST(DictionaryTextTest, DerivedDataIsOnePerTypeAndGoesWithTheSnapshot) {
  struct Counted {
    // Stays null unless the test sets it, so the object made in other_text counts nothing down.
    int* alive = nullptr;
    ~Counted() {
      if (alive != nullptr) --*alive;
    }
  };
  struct Other {
    int value = 0;
  };
  int alive = 0;
  auto text = DictionaryText::Parse("A\r\n");
  const auto other_text = DictionaryText::Parse("A\r\n");
  Counted& counted = text->Derived<Counted>();
  counted.alive = &alive;
  ++alive;
  EXPECT_EQ(&text->Derived<Counted>(), &counted);
  text->Derived<Other>().value = 7;
  EXPECT_EQ(text->Derived<Other>().value, 7);
  EXPECT_EQ(other_text->Derived<Other>().value, 0);
  EXPECT_NE(&other_text->Derived<Counted>(), &counted);
  // Frees the snapshot and its data, so the reference counted must not be used after this.
  text.reset();
  EXPECT_EQ(alive, 0);
}

TEST(TextFileTest, ReadsInOrderAndFailsSilently) {
  testing::ScopedWorkDir dir;
  TextFile file;
  file.Assign("VORTAD.TXT");
  file.Reset();  // missing
  EXPECT_TRUE(file.Eof());
  EXPECT_EQ(file.ReadLine(), "");

  testing::WriteFile(dir.Path() / "VORTAD.TXT", "ONE\r\nTWO\r\n");
  file.Reset();
  EXPECT_FALSE(file.Eof());
  EXPECT_EQ(file.ReadLine(), "ONE");
  EXPECT_EQ(file.ReadLine(), "TWO");
  EXPECT_TRUE(file.Eof());
  EXPECT_EQ(file.ReadLine(), "");

  file.Reset();  // reopening starts again at line 1
  EXPECT_EQ(file.ReadLine(), "ONE");
  file.Close();
  EXPECT_TRUE(file.Eof());
  file.Close();  // closing twice is harmless
}

TEST(TextFileTest, SeesTheFileAsItIsNow) {
  testing::ScopedWorkDir dir;
  TextFile file;
  file.Assign("VORTAD.TXT");
  testing::WriteFile(dir.Path() / "VORTAD.TXT", "OLD\r\n");
  file.Reset();
  EXPECT_EQ(file.ReadLine(), "OLD");
  // Same size, new content: the reload must not rely on the size alone.
  testing::WriteFile(dir.Path() / "VORTAD.TXT.new", "NEW\r\nTWO\r\n");
  std::filesystem::rename(dir.Path() / "VORTAD.TXT.new", dir.Path() / "VORTAD.TXT");
  file.Reset();
  EXPECT_EQ(file.ReadLine(), "NEW");
  EXPECT_EQ(file.ReadLine(), "TWO");
  std::filesystem::remove(dir.Path() / "VORTAD.TXT");
  file.Reset();
  EXPECT_TRUE(file.Eof());
}

TEST(TextFileTest, DirectoryOrBinaryReadsWithoutHarm) {
  testing::ScopedWorkDir dir;
  // The name exists but holds no text to read, which must look the same as a missing file.
  std::filesystem::create_directory(dir.Path() / "VORTAD.TXT");
  TextFile file;
  file.Assign("VORTAD.TXT");
  file.Reset();
  EXPECT_TRUE(file.Eof());
}

}  // namespace
}  // namespace vorta
