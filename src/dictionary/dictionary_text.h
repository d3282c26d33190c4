#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vorta {

// The lines of a dictionary file, held in memory in file order.
// CR LF, a lone LF and a lone CR each end a line; a byte 1A hex ends the
// file. The line end is never part of a line, and a final line end does not
// start another line.
class DictionaryText {
 public:
  static std::shared_ptr<const DictionaryText> Parse(std::string bytes);
  static std::shared_ptr<const DictionaryText> Empty();

  std::size_t LineCount() const { return starts_.size(); }
  // Line i, counted from 0.
  std::string_view Line(std::size_t i) const {
    return std::string_view(bytes_).substr(starts_[i], lengths_[i]);
  }
  // Bytes held for the text and its line table.
  std::size_t MemoryBytes() const;

  // What a reader above works out from these lines once, such as the
  // search's indexes: one of each type, made empty at its first request and
  // kept as long as the lines are. So every reader of this snapshot shares
  // it, and nothing outlives the snapshot. Single-threaded, as the readers.
  template <typename T>
  T& Derived() const {
    for (const DerivedSlot& slot : derived_) {
      if (slot.type == &kTypeTag<T>) return *static_cast<T*>(slot.data.get());
    }
    auto data = std::make_shared<T>();
    T& made = *data;
    derived_.push_back({&kTypeTag<T>, std::move(data)});
    return made;
  }

 private:
  // Its address stands for T.
  template <typename T>
  static constexpr char kTypeTag = 0;
  struct DerivedSlot {
    const void* type;
    std::shared_ptr<void> data;
  };

  std::string bytes_;
  std::vector<std::uint32_t> starts_;
  std::vector<std::uint32_t> lengths_;
  mutable std::vector<DerivedSlot> derived_;
};

}  // namespace vorta
