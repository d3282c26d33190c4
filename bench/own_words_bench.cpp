// Reading the player's own words: the whole file, as the game does at
// start-up and after every change, for files of 20 000 and 100 000 words.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "dictionary/user_words.h"
#include "platform/cp1251.h"

namespace vorta::bench {
namespace {

// Distinct words of six Russian letters in small UTF-8 letters, as a player
// writes them: the count in base 32, one letter a digit.
std::string OwnWordsText(int count) {
  std::string text;
  for (int n = 0; n < count; ++n) {
    std::string word;
    for (int digit = 0, rest = n; digit < 6; ++digit, rest /= 32) {
      word += static_cast<char>(0xE0 + rest % 32);  // а..я in Windows-1251
    }
    text += Cp1251ToUtf8(word) + "\n";
  }
  return text;
}

class OwnWordsFile {
 public:
  explicit OwnWordsFile(int count) {
    char pattern[] = "/tmp/vorta-own-words-XXXXXX";
    const int fd = ::mkstemp(pattern);
    if (fd >= 0) ::close(fd);
    name_ = pattern;
    std::ofstream(name_, std::ios::binary) << OwnWordsText(count);
  }
  ~OwnWordsFile() { std::remove(name_.c_str()); }
  OwnWordsFile(const OwnWordsFile&) = delete;
  OwnWordsFile& operator=(const OwnWordsFile&) = delete;
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

void ReadOwnWordsFile(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const OwnWordsFile file(count);
  std::size_t read = 0;
  for (auto _ : state) {
    UserWords words;
    words.Assign(file.Name());
    words.Refresh();
    read = words.Words().size();
    benchmark::DoNotOptimize(read);
  }
  if (read != static_cast<std::size_t>(count)) state.SkipWithError("words lost in the reading");
  state.counters["words"] = static_cast<double>(read);
}
BENCHMARK(ReadOwnWordsFile)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorta::bench

BENCHMARK_MAIN();
