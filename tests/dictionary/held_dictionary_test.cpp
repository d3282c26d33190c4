#include <gtest/gtest.h>

#include <filesystem>

#include "dictionary/dictionary_file.h"
#include "test_support.h"

namespace vorta {
namespace {

void Replace(const std::filesystem::path& dir, std::string_view bytes) {
  testing::WriteFile(dir / "VORTAD.TXT.new", bytes);
  std::filesystem::rename(dir / "VORTAD.TXT.new", dir / "VORTAD.TXT");
}

TEST(HeldDictionaryTest, OneTurnReadsTheFileAsItWasAtItsFirstOpen) {
  testing::ScopedWorkDir dir;
  TextFile file;
  file.Assign("VORTAD.TXT");
  Replace(dir.Path(), "OLD\r\n");
  {
    const HeldDictionary turn(file);
    Replace(dir.Path(), "NEW\r\n");  // before the turn's first open: taken
    file.Reset();
    EXPECT_EQ(file.ReadLine(), "NEW");
    {
      const HeldDictionary inner(file);  // an inner hold leaves the outer one
    }
    Replace(dir.Path(), "LATER\r\n");
    file.Reset();
    EXPECT_EQ(file.ReadLine(), "NEW");
    std::filesystem::remove(dir.Path() / "VORTAD.TXT");
    file.Close();
    file.Reset();
    EXPECT_EQ(file.ReadLine(), "NEW");
  }
  file.Reset();
  EXPECT_TRUE(file.Eof());  // the next turn sees the file gone
  {
    const HeldDictionary turn(file);
    file.Reset();  // a missing file is held as empty
    Replace(dir.Path(), "BACK\r\n");
    file.Reset();
    EXPECT_TRUE(file.Eof());
  }
  file.Reset();
  EXPECT_EQ(file.ReadLine(), "BACK");
}

}  // namespace
}  // namespace vorta
