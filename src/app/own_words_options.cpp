/*
 * Carries out the listing and removal of the player's own words and shares their reading with
 * start-up. Both options go through ReadOwnWords first, so bad lines are reported before anything
 * else happens, and a file with a read problem ends the option with kExitFailure.
 */
#include "app/own_words_options.h"

#include "app/command_line.h"
#include "dictionary/user_words.h"
#include "platform/cp1251.h"

namespace vorta {
namespace {

constexpr const char* kProgram = "vorta: ";

}  // namespace

bool ReadOwnWords(const std::string& file, UserWords& words, std::ostream& err) {
  words.Assign(file);
  words.Refresh();
  for (const std::string& line : BadLineMessages(words)) err << kProgram << line << "\n";
  return words.ReadProblem().empty();
}

int ListOwnWords(const std::string& file, std::ostream& out, std::ostream& err) {
  if (file.empty()) return 0;
  UserWords words;
  if (!ReadOwnWords(file, words, err)) return kExitFailure;
  for (const std::string& word : words.Words()) out << Cp1251ToUtf8(word) << "\n";
  out.flush();
  // The stream is tested after the flush, so that a write error held back by buffering, such as a
  // full disk, also gives a failing status.
  return out ? 0 : kExitFailure;
}

int RemoveOwnWord(const std::string& file, const std::string& word, std::ostream& err) {
  UserWords words;
  if (file.empty()) {
    err << kProgram << "no folder for your own words: neither XDG_DATA_HOME nor HOME is set\n";
    return kExitFailure;
  }
  if (!ReadOwnWords(file, words, err)) return kExitFailure;
  if (!words.Contains(word)) {
    err << kProgram << "no word " << Cp1251ToUtf8(word) << " in " << ShownForTerminal(file) << "\n";
    return kExitFailure;
  }
  const std::string problem = words.Remove(word);
  if (!problem.empty()) {
    err << kProgram << problem << "\n";
    return kExitFailure;
  }
  return 0;
}

}  // namespace vorta
