/*
 * Turns the totals of a finished match into text, as a table or as one JSON object. Both reports
 * take their means from the same helpers, so they agree on the numbers, and both put side 0 before
 * side 1. The table also shows the longest words, which the JSON leaves out.
 */
#include "report.h"

#include <cstdio>

#include "platform/cp1251.h"
#include "state/level.h"

namespace vorta::match {
namespace {

// Fixed(2.5, 2) gives "2.50". snprintf cuts a text that does not fit the buffer instead of writing
// past it.
std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

double MeanLetters(const MatchResult& result, int side) {
  // The cast comes before the division, which would otherwise drop the fraction: 5 letters in 2
  // games are 2.5, not 2.
  return result.games == 0 ? 0.0 : static_cast<double>(result.sides[side].letters) / result.games;
}

double MeanMs(const SideResult& side) {
  // Without moves, 0 / 0 would give a NaN, which JSON cannot hold.
  return side.moves == 0 ? 0.0 : side.move_ms_total / side.moves;
}

// UTF-8 text padded on the left to `width` characters.
std::string RightAligned(const std::string& utf8, std::size_t width) {
  std::size_t characters = 0;
  // Counts the bytes that do not continue a UTF-8 character (those are 10xxxxxx): "ЛАК" is 6 bytes
  // but 3 characters.
  for (const char c : utf8) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  // For "ЛАК" and width 12 this is 9 spaces. Text too wide still gets one, which keeps columns
  // apart and the unsigned subtraction from wrapping.
  return std::string(width > characters ? width - characters : 1, ' ') + utf8;
}

std::string Row(const std::string& label, const std::string& a, const std::string& b) {
  constexpr std::size_t kLabel = 16;
  constexpr std::size_t kColumn = 12;
  std::string row = label;
  // Pads by bytes and would cut a label over 16, so labels should be short and ASCII. An empty one
  // gives the header its indent.
  row.resize(kLabel, ' ');
  return row + RightAligned(a, kColumn) + RightAligned(b, kColumn) + "\n";
}

std::string Pair(double a, double b, int decimals) {
  return "[" + Fixed(a, decimals) + ", " + Fixed(b, decimals) + "]";
}

// A std::string, so that callers can begin a chain of + with it.
std::string Name(const Options& options, int side) {
  return std::string(OpponentName(options.levels[side]));
}

}  // namespace

std::string ReportTable(const Options& options, const MatchResult& result) {
  const SideResult& a = result.sides[0];
  const SideResult& b = result.sides[1];
  // A side that never moved has no longest word and shows "-".
  const auto longest = [](const SideResult& side) {
    return side.longest.empty() ? std::string("-") : Cp1251ToUtf8(side.longest);
  };
  return Name(options, 0) + " against " + Name(options, 1) + ", " + std::to_string(result.games) +
         " games, seed " + std::to_string(options.seed) + "\n" +
         Row("", Name(options, 0), Name(options, 1)) +
         Row("wins", std::to_string(a.wins), std::to_string(b.wins)) +
         Row("draws", std::to_string(result.draws), "") +
         Row("letters a game", Fixed(MeanLetters(result, 0), 2), Fixed(MeanLetters(result, 1), 2)) +
         Row("longest word", longest(a), longest(b)) +
         Row("move ms, mean", Fixed(MeanMs(a), 3), Fixed(MeanMs(b), 3)) +
         Row("move ms, worst", Fixed(a.move_ms_worst, 3), Fixed(b.move_ms_worst, 3));
}

std::string ReportJson(const Options& options, const MatchResult& result) {
  const SideResult& a = result.sides[0];
  const SideResult& b = result.sides[1];
  // The names go in unescaped, so a level's name must not hold a quote or a backslash.
  return "{\"levels\": [\"" + Name(options, 0) + "\", \"" + Name(options, 1) +
         "\"], \"games\": " + std::to_string(result.games) + ", \"wins\": [" +
         std::to_string(a.wins) + ", " + std::to_string(b.wins) +
         "], \"draws\": " + std::to_string(result.draws) +
         ", \"letters\": " + Pair(MeanLetters(result, 0), MeanLetters(result, 1), 2) +
         ", \"move_ms_mean\": " + Pair(MeanMs(a), MeanMs(b), 3) +
         ", \"move_ms_worst\": " + Pair(a.move_ms_worst, b.move_ms_worst, 3) + "}\n";
}

}  // namespace vorta::match
