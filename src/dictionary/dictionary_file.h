#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "dictionary/dictionary_text.h"
#include "dictionary/file_stamp.h"

namespace vorta {

// The text-file reader of the dictionary: bind a name, open at line 1, read
// the next line, test for the end, close. Failures are silent: a file that
// cannot be opened reads as empty.
//
// The file is held in memory. It is loaded at the first open and loaded again
// when the file on disk changes, so every reader sees the file as it is now.
class TextFile {
 public:
  void Assign(std::string name) { name_ = std::move(name); }
  const std::string& Name() const { return name_; }

  // Opens the file for reading at line 1; an open file is reopened.
  void Reset();
  // For one computer turn: the next open takes the file as it is, and every
  // open after it reads that same snapshot, without a look at the disk,
  // until Release.
  void HoldNextOpen() { hold_ = true; }
  void Release() {
    hold_ = false;
    held_.reset();
  }
  bool Holding() const { return hold_; }
  // The next line without its line end; empty at the end of the file.
  std::string ReadLine();
  bool Eof() const { return !text_ || next_ >= text_->LineCount(); }
  void Close();
  bool IsOpen() const { return text_ != nullptr; }

  // The lines as of the last open, or null while the file is closed.
  const DictionaryText* Text() const { return text_.get(); }
  const std::shared_ptr<const DictionaryText>& SharedText() const { return text_; }

  // The lines of a file, read, or shared with the last read of it while the
  // file is unchanged and someone still holds them (start-up's look at a
  // list and the game's first open then read it once); null, with why,
  // when it cannot be read.
  static std::shared_ptr<const DictionaryText> ReadShared(const std::string& name,
                                                          std::string& reason);

 private:
  void Load();

  std::string name_;
  std::shared_ptr<const DictionaryText> text_;
  std::size_t next_ = 0;
  // The last load, kept across Close so that a reopen of an unchanged file
  // costs one stat.
  std::shared_ptr<const DictionaryText> cached_;
  std::string cached_name_;
  FileStamp cached_stamp_;
  bool hold_ = false;
  std::shared_ptr<const DictionaryText> held_;
};

// Holds the file from the next open to the end of the scope, unless an
// outer scope holds it already.
class HeldDictionary {
 public:
  explicit HeldDictionary(TextFile& file) : file_(file), owner_(!file.Holding()) {
    file_.HoldNextOpen();
  }
  ~HeldDictionary() {
    if (owner_) file_.Release();
  }
  HeldDictionary(const HeldDictionary&) = delete;
  HeldDictionary& operator=(const HeldDictionary&) = delete;

 private:
  TextFile& file_;
  bool owner_;
};

}  // namespace vorta
