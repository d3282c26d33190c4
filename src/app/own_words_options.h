#pragma once

#include <ostream>
#include <string>

namespace vorta {

class UserWords;

// Reads the own words from `file` into `words` and says on `err` what was
// wrong with it, headed by the program's name; false when it could not be
// read at all. The game's start-up and the options below share it.
bool ReadOwnWords(const std::string& file, UserWords& words, std::ostream& err);

// The options that work on the player's own words without a window. Each
// returns the exit status; messages go to `err` headed by the program's name.

// --list-words: the words in UTF-8 capitals, one a line, in file order. No
// file lists nothing. A file that cannot be read fails; bad lines are said
// and passed over.
int ListOwnWords(const std::string& file, std::ostream& out, std::ostream& err);

// --remove-word: the word (Windows-1251 capitals) taken out of the file,
// every other line kept. A word not there, or no file, fails.
int RemoveOwnWord(const std::string& file, const std::string& word, std::ostream& err);

}  // namespace vorta
