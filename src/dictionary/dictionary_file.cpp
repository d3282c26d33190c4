#include "dictionary/dictionary_file.h"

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

// The last load of any reader is remembered, so that several readers of one
// file (the game's, the full hints') share its lines instead of each reading
// and holding a copy. Readers live on the game's one thread.
std::shared_ptr<const DictionaryText> TextFile::ReadShared(const std::string& name,
                                                           std::string& reason) {
  struct LastLoad {
    std::string name;
    FileStamp stamp;
    std::weak_ptr<const DictionaryText> text;
  };
  static LastLoad last;
  const FileStamp stamp = StampOf(name);
  if (last.name == name && last.stamp == stamp) {
    if (auto shared = last.text.lock()) return shared;
  }
  std::string bytes;
  if (ReadRegularFile(name, bytes, reason) != FileKind::kRegular) return nullptr;
  auto text = DictionaryText::Parse(std::move(bytes));
  last = {name, stamp, text};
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
