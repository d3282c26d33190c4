#pragma once

#include <string>

namespace vorta {

// The page's storage of the player's files in the browser (IndexedDB), which
// the page loads into the program's file system before the program starts.
namespace web_storage {

// Where the page keeps the player's own words.
std::string OwnWordsFile();

// Tells the page that the program has written its own words: the page saves
// them to the browser's storage.
void OwnWordsWritten();

}  // namespace web_storage
}  // namespace vorta
