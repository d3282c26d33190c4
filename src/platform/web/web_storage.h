#pragma once

#include <string>

namespace vorta {

// The page's storage of the player's files in the browser: the own words in
// IndexedDB, which the page loads into the program's file system before the
// program starts; the kept game in the page's local storage.
namespace web_storage {

// Where the page keeps the player's own words.
std::string OwnWordsFile();

// Tells the page that the program has written its own words: the page saves
// them to the browser's storage.
void OwnWordsWritten();

// The game the page keeps (state/kept_game.h's text), empty for none; and a
// new text to keep, whole, in its place.
std::string KeptGame();
void KeepGame(const std::string& text);

}  // namespace web_storage
}  // namespace vorta
