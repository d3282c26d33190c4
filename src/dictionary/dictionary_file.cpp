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
    cached_ = ReadOrShare(name_, stamp);
    cached_name_ = name_;
    cached_stamp_ = stamp;
  }
  text_ = cached_;
}

// The last load of any reader is remembered, so that several readers of one
// file (the game's, the full hints') share its lines instead of each reading
// and holding a copy. Readers live on the game's one thread.
std::shared_ptr<const DictionaryText> TextFile::ReadOrShare(const std::string& name,
                                                            const FileStamp& stamp) {
  struct LastLoad {
    std::string name;
    FileStamp stamp;
    std::weak_ptr<const DictionaryText> text;
  };
  static LastLoad last;
  if (last.name == name && last.stamp == stamp) {
    if (auto shared = last.text.lock()) return shared;
  }
  // Failures are silent here, as the reader's are: start-up has said why a
  // list cannot be read.
  std::string bytes;
  std::string reason;
  auto text = ReadRegularFile(name, bytes, reason) == FileKind::kRegular
                  ? DictionaryText::Parse(std::move(bytes))
                  : DictionaryText::Empty();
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
