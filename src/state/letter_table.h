#pragma once

namespace vorta {

// The keyboard letter table: a Latin-layout key character or a Cyrillic
// letter of either case (Windows-1251) to its capital letter, 0xC0..0xDF.
// Returns 0 for a character that is not a letter.
char LetterTable(char typed);

}  // namespace vorta
