/*
 * Turns a list of moves and the computer's own word into JSON or a plain text table. Words arrive
 * in CP1251, one byte a letter, so their size is the number of letters; they become UTF-8 only
 * when written out.
 */
#include "moves_output.h"

#include <algorithm>

#include "platform/json_text.h"
#include "platform/cp1251.h"

namespace vorta::hints {
namespace {

std::string Utf8(const std::string& cp1251) { return Cp1251ToUtf8(cp1251); }

std::size_t Longest(const std::vector<Move>& moves) {
  return moves.empty() ? 0 : moves.front().word.size();  // longest first
}

// Pads UTF-8 text of Cyrillic letters to `width` characters on screen.
std::string Padded(const std::string& cp1251, std::size_t width) {
  // The width is measured on the CP1251 text, since UTF-8 has two bytes for a Cyrillic letter: БАК
  // at width 6 gets three spaces. Text that fills the width still gets one, to keep the columns
  // apart.
  return Utf8(cp1251) + std::string(width > cp1251.size() ? width - cp1251.size() : 1, ' ');
}

}  // namespace

std::string MoveJson(const Move& m) {
  return "{\"word\":" + JsonString(Utf8(m.word)) + ",\"row\":" + std::to_string(m.row) +
         ",\"col\":" + std::to_string(m.col) +
         ",\"letter\":" + JsonString(Utf8(std::string(1, m.letter))) +
         ",\"path\":" + JsonString(m.path) + '}';
}

std::string MovesJson(const std::vector<Move>& moves, const std::string& computer_word) {
  std::string out = "{\"moves\":[";
  for (std::size_t i = 0; i < moves.size(); ++i) {
    if (i > 0) out += ',';
    out += MoveJson(moves[i]);
  }
  out += "],\"longest\":" + std::to_string(Longest(moves)) + ",\"computer\":";
  // An empty word means that the computer found no move.
  if (computer_word.empty()) {
    out += "null";
  } else {
    out += "{\"word\":" + JsonString(Utf8(computer_word)) +
           ",\"length\":" + std::to_string(computer_word.size()) + '}';
  }
  return out + "}\n";
}

std::string MovesTable(const std::vector<Move>& moves, const std::string& computer_word) {
  std::size_t width = 5;
  // Two more than the longest word: eight letters give a column of 10.
  for (const Move& m : moves) width = std::max(width, m.word.size() + 2);
  std::string out = Padded("word", width) + "row col letter path\n";
  for (const Move& m : moves) {
    std::string path;
    // The path is split into cells of two characters, so "314122" becomes "31 41 22".
    for (std::size_t i = 0; i + 1 < m.path.size(); i += 2) {
      if (i > 0) path += ' ';
      path += m.path.substr(i, 2);
    }
    out += Padded(m.word, width) + std::to_string(m.row) + "   " + std::to_string(m.col) + "   " +
           Utf8(std::string(1, m.letter)) + "      " + path + '\n';
  }
  out += std::to_string(moves.size()) + " moves, longest " + std::to_string(Longest(moves)) +
         " letters\n";
  out += "computer: " +
         (computer_word.empty()
              ? std::string("no word")
              : Utf8(computer_word) + " (" + std::to_string(computer_word.size()) + " letters)") +
         '\n';
  return out;
}

}  // namespace vorta::hints
