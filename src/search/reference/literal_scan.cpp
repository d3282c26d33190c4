/*
 * Finds the dictionary words that fit the live patterns without an index: a reader cuts the stream
 * into lines, and each line is held against the patterns in turn. A match goes to FoundWords and
 * FoundPlaces under one shared index, so matches come out in line order and, within a line, in
 * pattern order. A file that does not open gives none.
 */
#include "search/reference/literal_scan.h"

#include <fstream>
#include <string>

#include "search/dictionary/scan_index.h"

namespace vorta {
namespace {

constexpr int kEndMark = 0x1A;

// Reads lines from a stream buffer the way the dictionary reader does.
class LineReader {
 public:
  explicit LineReader(std::streambuf* buffer) : buffer_(buffer) {}

  bool Eof() const {
    // With no buffer the end is reported at once, so the scan never gets to ReadLine.
    if (buffer_ == nullptr) return true;
    const auto c = buffer_->sgetc();
    return c == std::char_traits<char>::eof() || c == kEndMark;
  }

  // The next line without its line end; stops before an end mark.
  void ReadLine(std::string& line) {
    line.clear();
    constexpr auto kEof = std::char_traits<char>::eof();
    for (;;) {
      const auto c = buffer_->sgetc();
      if (c == kEof || c == kEndMark) return;
      buffer_->sbumpc();
      if (c == '\n') return;
      if (c == '\r') {
        // Only an LF right after the CR is swallowed; any other byte stays for the next line.
        if (buffer_->sgetc() == '\n') buffer_->sbumpc();
        return;
      }
      line.push_back(static_cast<char>(c));
    }
  }

 private:
  std::streambuf* buffer_;
};

}  // namespace

void ScanDictionaryByLines(GameState& s, int length) {
  std::ifstream file(s.DictFile.Name(), std::ios::binary);
  LineReader reader(file.is_open() ? file.rdbuf() : nullptr);
  const std::size_t limit = ScanLineLimit(length);
  const auto size = static_cast<std::size_t>(length);
  s.FoundCount = 0;
  std::size_t count = 0;
  while (!reader.Eof()) {
    reader.ReadLine(s.LineText);
    if (s.LineText.size() == size && IsCapitalWord(s.LineText)) {
      for (int k = 1; k <= s.PatternCount; ++k) {
        if (!PatternFits(s.SearchListA[k], s.LineText)) continue;
        ++s.FoundCount;
        s.FoundWords[s.FoundCount] = s.LineText;
        s.FoundPlaces[s.FoundCount] = s.SearchListB[k];
      }
    }
    // Lines of every length count towards the limit, and a limit of 0 means none.
    ++count;
    if (limit != 0 && count >= limit) break;
  }
}

}  // namespace vorta
