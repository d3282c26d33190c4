// vorta-match: two levels of the computer player against each other, headless,
// through the game's own choice of each level.

#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/dictionary_location.h"
#include "app/play_marks_location.h"
#include "dictionary/dictionary_text.h"
#include "match.h"
#include "options.h"
#include "platform/cp1251.h"
#include "platform/std_system.h"
#include "report.h"
#include "state/level.h"

namespace vorta::match {
namespace {

// One side that needs the marks is enough. Run asks this twice, to read the marks and to refuse an
// empty set of words.
bool NeedsMarks(const Options& options) {
  return NeedsPlayMarks(options.levels[0]) || NeedsPlayMarks(options.levels[1]);
}

// Returns the exit status. The word list, start words, marks and words file are all settled before
// the first game, so a long match does not end in a fault that could be seen at the start.
int Run(const Options& options) {
  // An empty name stands for no --dict and is passed on as nullopt.
  const DictionaryChoice dictionary = ChooseDictionary(
      options.dictionary.empty() ? std::nullopt : std::optional(options.dictionary),
      PlacesOfThisProcess());
  // Printed before `found` is tested, so messages appear whether or not a list was found.
  for (const std::string& line : DictionaryMessages(dictionary, "vorta-match")) {
    std::cerr << line << "\n";
  }
  if (!dictionary.found) return kExitNoWords;
  // The lines the choice read.
  const std::shared_ptr<const DictionaryText>& list = dictionary.lines;
  const std::vector<std::string> start_words = StartWords(*list);
  // PlayMatch takes an index up to size() - 1 and so needs at least one start word.
  if (start_words.empty()) {
    std::cerr << "vorta-match: the word list " << dictionary.file
              << " has no start words: no five capitals on its lines 1000..1999\n";
    return kExitNoWords;
  }
  // Derived from the list in use, so --dict moves the marks file along with it.
  const std::string marks_file = PlayMarksFileBeside(dictionary.file);
  std::shared_ptr<const DictionaryText> marks;
  if (NeedsMarks(options)) {
    // A non-empty problem is the failure; the marks themselves come back through the pointer.
    if (const std::string problem = PlayMarksProblem(marks_file, &marks); !problem.empty()) {
      std::cerr << PlayMarksMessage(marks_file, problem, "vorta-match") << "\n";
      return kExitNoWords;
    }
  }
  // `marks` is still null here when neither level needs it.
  const std::shared_ptr<const PlayableWords> words = PlayableWordsFor(list, marks);
  // A marks file can be read well and still share no word with this list.
  if (NeedsMarks(options) && words->Empty()) {
    std::cerr << "vorta-match: the marks file " << marks_file
              << " marks no word of the list: the levels that need it cannot play\n";
    return kExitNoWords;
  }

  // Stays closed without --words; is_open() below tells whether the words were asked for.
  std::ofstream words_out;
  if (!options.words_file.empty()) {
    words_out.open(options.words_file, std::ios::binary | std::ios::trunc);
    if (!words_out) {
      std::cerr << "vorta-match: cannot write " << options.words_file << "\n";
      return kExitFailed;
    }
  }
  // Seeded once for the whole match: start words and the levels' choices draw on this one system.
  StdSystem system(options.seed);
  const MatchResult result = PlayMatch(options, dictionary.file, start_words, *words, system,
                                       [&](int side, const std::string& word) {
                                         if (!words_out.is_open()) return;
                                         words_out << OpponentName(options.levels[side]) << ' '
                                                   << Cp1251ToUtf8(word) << '\n';
                                       });
  if (words_out.is_open()) {
    // Closing writes out what is still buffered, and a stream keeps an earlier failure, so one
    // test here covers all the words written. On failure no report is printed.
    words_out.close();
    if (!words_out) {
      std::cerr << "vorta-match: cannot write " << options.words_file << "\n";
      return kExitFailed;
    }
  }
  std::cout << (options.json ? ReportJson(options, result) : ReportTable(options, result));
  // Without the flush, a failed write could still sit in the buffer unseen when the stream is
  // tested.
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "vorta-match: cannot write the output\n";
    return kExitFailed;
  }
  return 0;
}

}  // namespace
}  // namespace vorta::match

int main(int argc, char** argv) {
  using namespace vorta::match;
  const ParseResult parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  // Help and the version come before the error, so they win when both are set.
  if (parsed.options.help) {
    std::cout << Usage();
    return 0;
  }
  if (parsed.options.version) {
    std::cout << "vorta-match " VORTA_VERSION "\n";
    return 0;
  }
  if (!parsed.error.empty()) {
    std::cerr << "vorta-match: " << parsed.error << "\n";
    return kExitUsage;
  }
  return Run(parsed.options);
}
