#include "dictionary/dictionary_file.h"

#include <algorithm>
#include <vector>

#include "platform/regular_file.h"

namespace vorta {

void TextFile::Reset() {
  Close();
  if (held_) {
    text_ = held_;
    return;
  }
  Load();
  if (hold_) held_ = text_;
}

void TextFile::Load() {
  const FileStamp stamp = StampOf(name_);
  if (!stamp.exists) {
    // A missing file reads as empty: open, but at its end at once.
    cached_.reset();
    text_ = DictionaryText::Empty();
    return;
  }
  if (!cached_ || cached_name_ != name_ || !(cached_stamp_ == stamp)) {
    // Failures are silent here, as the reader's are: start-up has said why
    // a list cannot be read.
    std::string reason;
    cached_ = ReadShared(name_, reason);
    if (!cached_) cached_ = DictionaryText::Empty();
    cached_name_ = name_;
    cached_stamp_ = stamp;
  }
  text_ = cached_;
}

// The last load of each file is remembered, so that several readers of one
// file (the game's, the full hints') share its lines instead of each reading
// and holding a copy. Readers live on the game's one thread.
std::shared_ptr<const DictionaryText> TextFile::ReadShared(const std::string& name,
                                                           std::string& reason) {
  struct LastLoad {
    std::string name;
    FileStamp stamp;
    std::weak_ptr<const DictionaryText> text;
  };
  // The list, its marks, the own words: a few names at most.
  static std::vector<LastLoad> loads;
  const FileStamp stamp = StampOf(name);
  const auto last = std::find_if(loads.begin(), loads.end(),
                                 [&name](const LastLoad& load) { return load.name == name; });
  if (last != loads.end() && last->stamp == stamp) {
    if (auto shared = last->text.lock()) return shared;
  }
  std::string bytes;
  if (ReadRegularFile(name, bytes, reason) != FileKind::kRegular) return nullptr;
  auto text = DictionaryText::Parse(std::move(bytes));
  if (last != loads.end()) {
    *last = {name, stamp, text};
  } else {
    // Loads whose lines nobody holds any more are forgotten first.
    std::erase_if(loads, [](const LastLoad& load) { return load.text.expired(); });
    loads.push_back({name, stamp, text});
  }
  return text;
}

std::string TextFile::ReadLine() {
  if (Eof()) return std::string();
  return std::string(text_->Line(next_++));
}

void TextFile::Close() {
  text_.reset();
  next_ = 0;
}

}  // namespace vorta
