#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "dictionary/dictionary_text.h"

namespace vorta {

// The marks of the words the levels beside the classic computer may play
// lie beside the word list that start-up chose: the list's name with the
// extension .PLAY (VORTAD.TXT, VORTAD.PLAY).
std::string PlayMarksFileBeside(const std::string& list_file);

// Why the marks file cannot be used, as UnreadableReason says it ("No such
// file or directory" when it is missing); empty when it can be read, and
// then `lines`, if given, gets its lines as read.
std::string PlayMarksProblem(const std::string& marks_file,
                             std::shared_ptr<const DictionaryText>* lines = nullptr);

// The line start-up says for a marks file that cannot be used, headed by the
// program's name: the file, why, and which levels cannot play.
std::string PlayMarksMessage(const std::string& marks_file, std::string_view problem,
                             std::string_view program = "vorta");

}  // namespace vorta
