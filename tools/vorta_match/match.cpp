/*
 * Plays the games of a match and adds up how each side fared. PlayMatch draws a start word for
 * each pair of games; PlayGame sets up a fresh GameState and lets the sides take turns through
 * PlayMove, which asks for a level's choice, puts it on the board and records the word. The
 * recorded words give the score at the end of a game. The System and the MatchResult, unlike the
 * GameState, run through the whole match.
 */
#include "match.h"

#include <chrono>

#include "search/moves/move_index.h"
#include "search/opponent/level_move.h"
#include "state/level.h"
#include "state/played_words.h"

namespace vorta::match {
namespace {

// Line numbers count from 1 and both ends belong to the range.
constexpr std::size_t kFirstStartLine = 1000;
constexpr std::size_t kLastStartLine = 1999;
constexpr std::size_t kStartWordLength = 5;

// The board of a new game once its start word is in the middle row.
void SetUpGame(GameState& s, const std::string& list_file, const std::string& start_word) {
  // The field is rows and columns 2..6, with a frame of 'e' around it in rows and columns 1 and 7.
  s.Board.SetRow(1, "eeeeeee");
  for (int r = 2; r <= 6; ++r) s.Board.SetRow(r, "e     e");
  // Must follow the loop, which blanks this row too. The word has to be five characters to fit the
  // frame.
  s.Board.SetRow(4, "e" + start_word + "e");
  s.Board.SetRow(7, "eeeeeee");
  s.StartWord = start_word;
  s.DictFile.Assign(list_file);
  SetLevel(s, kNewGameLevel);
}

// The first side's words go to PlayerWords, the second's to ComputerWords:
// both count as played for either side.
WordList<24>& WordsOf(GameState& s, int side) {
  return side == 0 ? s.PlayerWords : s.ComputerWords;
}

// One move of `side`, timed; false when it has none.
bool PlayMove(GameState& s, System& system, OpponentLevel level, const PlayableWords& words,
              SideResult& result, const WordPlayed& played, int side) {
  // The clock covers the choice alone, not the bookkeeping after it.
  const auto start = std::chrono::steady_clock::now();
  const OpponentChoice choice = ChooseLevelMove(s, system, level, words);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  // Counted before the test for a move, so a pass weighs in the mean and worst times as well.
  result.moves += 1;
  result.move_ms_total += took.count();
  result.move_ms_worst = std::max(result.move_ms_worst, took.count());
  if (!choice.move) return false;
  PutMove(s.Board, *choice.move);
  WordList<24>& list = WordsOf(s, side);
  // The game starts with 20 empty cells and a move takes one, so a list gets at most 20 words.
  list[list.FirstEmpty()] = choice.move->word;
  if (choice.move->word.size() > result.longest.size()) result.longest = choice.move->word;
  // An empty std::function throws when called.
  if (played) played(side, choice.move->word);
  return true;
}

// One game; the letters of both sides.
std::array<int, 2> PlayGame(const Options& options, const std::string& list_file,
                            const std::string& start_word, int first, const PlayableWords& words,
                            System& system, MatchResult& result, const WordPlayed& played) {
  GameState s;
  SetUpGame(s, list_file, start_word);
  int side = first;
  int passes_in_a_row = 0;
  while (!s.Board.Full() && passes_in_a_row < 2) {
    const bool moved =
        PlayMove(s, system, options.levels[side], words, result.sides[side], played, side);
    // A move resets the count: pass, move, pass goes 1, 0, 1 and play continues; pass, pass
    // reaches 2 and ends the game.
    passes_in_a_row = moved ? 0 : passes_in_a_row + 1;
    side = 1 - side;
  }
  // The start word is in neither list and counts for nobody.
  return {LetterCount(s.PlayerWords), LetterCount(s.ComputerWords)};
}

}  // namespace

std::vector<std::string> StartWords(const DictionaryText& list) {
  std::vector<std::string> words;
  for (std::size_t line = kFirstStartLine; line <= kLastStartLine && line <= list.LineCount();
       ++line) {
    const std::string_view word = list.Line(line - 1);
    if (word.size() == kStartWordLength && IsMoveWord(word)) words.emplace_back(word);
  }
  return words;
}

MatchResult PlayMatch(const Options& options, const std::string& list_file,
                      const std::vector<std::string>& start_words, const PlayableWords& words,
                      System& system, const WordPlayed& played) {
  MatchResult result;
  result.games = options.games;
  std::string start_word;
  for (int game = 0; game < options.games; ++game) {
    // Each start word twice, each side first once.
    if (game % 2 == 0) {
      const auto i =
          static_cast<std::size_t>(system.Random() * static_cast<double>(start_words.size()));
      // The min keeps the index inside should the product reach the size: of 300 words, 300
      // becomes 299.
      start_word = start_words[std::min(i, start_words.size() - 1)];
    }
    // `game % 2` is the side that moves first. With three games, 0 and 1 share a start word and 2
    // draws a new one.
    const std::array<int, 2> letters =
        PlayGame(options, list_file, start_word, game % 2, words, system, result, played);
    for (int side = 0; side < 2; ++side) result.sides[side].letters += letters[side];
    if (letters[0] == letters[1]) {
      result.draws += 1;
    } else {
      result.sides[letters[0] > letters[1] ? 0 : 1].wins += 1;
    }
  }
  return result;
}

}  // namespace vorta::match
