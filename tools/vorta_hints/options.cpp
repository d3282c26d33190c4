#include "options.h"

#include <charconv>

#include "platform/cp1251.h"

namespace vorta::hints {
namespace {

constexpr int kCells = 25;
constexpr int kMaxPlayed = 20;

// The next code point of UTF-8 text, or nothing for a malformed sequence.
std::optional<char32_t> NextCodePoint(const std::string& text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  int extra = 0;
  char32_t code = 0;
  if (lead < 0x80) {
    code = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    code = lead & 0x07;
  } else {
    ++at;
    return std::nullopt;
  }
  ++at;
  for (int i = 0; i < extra; ++i, ++at) {
    if (at >= text.size()) return std::nullopt;
    const auto next = static_cast<unsigned char>(text[at]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (next & 0x3F);
  }
  return code;
}

std::optional<std::uint64_t> ParseSeed(const std::string& text) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> ParseBoard(const std::string& text, std::string& error) {
  std::string cells;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t begin = at;
    const std::optional<char32_t> code = NextCodePoint(text, at);
    if (!code) {
      error = "board: malformed UTF-8 at byte " + std::to_string(begin + 1);
      return std::nullopt;
    }
    if (*code == U'/') continue;
    if (*code == U'.') {
      cells += ' ';
    } else if (*code >= U'А' && *code <= U'Я') {
      cells += static_cast<char>(*UnicodeToCp1251(*code));
    } else {
      error = "board: unexpected character '" + text.substr(begin, at - begin) +
              "' (capital letters А..Я, '.' for an empty cell, '/' between rows)";
      return std::nullopt;
    }
  }
  if (cells.size() != kCells) {
    error = "board: " + std::to_string(cells.size()) + " cells, expected 25";
    return std::nullopt;
  }
  return cells;
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  Options& options = result.options;
  bool have_board = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-h" || arg == "--help") {
      options.help = true;
      return result;
    }
    if (arg == "--version") {
      options.version = true;
      return result;
    }
    if (arg == "--moves" || arg == "--text") {
      (arg == "--moves" ? options.moves : options.text) = true;
      continue;
    }
    const bool takes_value = arg == "--dict" || arg == "--level" || arg == "--start" ||
                             arg == "--played" || arg == "--seed";
    if (takes_value) {
      if (i + 1 >= args.size()) {
        result.error = "option " + arg + " needs a value";
        return result;
      }
      const std::string& value = args[++i];
      if (arg == "--dict") {
        options.dictionary = value;
        options.dictionary_given = true;
      } else if (arg == "--level") {
        if (value != "5" && value != "4") {
          result.error = "--level must be 5 or 4, not '" + value + "'";
          return result;
        }
        options.level = value == "5" ? 5 : 4;
      } else if (arg == "--start") {
        options.start_word = Utf8ToCp1251(value);
      } else if (arg == "--played") {
        if (static_cast<int>(options.played.size()) == kMaxPlayed) {
          result.error = "at most 20 --played words";
          return result;
        }
        // An empty word would end the list of played words early.
        if (!value.empty()) options.played.push_back(Utf8ToCp1251(value));
      } else {
        options.seed = ParseSeed(value);
        if (!options.seed) {
          result.error = "--seed must be a whole number from 0, not '" + value + "'";
          return result;
        }
      }
      continue;
    }
    if (arg.size() > 1 && arg[0] == '-') {
      result.error = "unknown option " + arg;
      return result;
    }
    if (have_board) {
      result.error = "more than one board given";
      return result;
    }
    const std::optional<std::string> cells = ParseBoard(arg, result.error);
    if (!cells) return result;
    options.cells = *cells;
    have_board = true;
  }
  if (!have_board) {
    result.error = "no board given";
  } else if (options.text && !options.moves) {
    result.error = "--text goes with --moves";
  }
  return result;
}

}  // namespace vorta::hints
