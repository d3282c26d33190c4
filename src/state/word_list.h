#pragma once

#include <cassert>
#include <cstddef>
#include <string>
#include <vector>

namespace vorta {

// A list of strings indexed from 1, filled without gaps: the first empty entry
// ends the used part. It holds `Capacity` entries. A growable list accepts
// writes beyond that and grows; reads beyond the end see an empty string.
template <std::size_t Capacity, bool Growable = false>
class WordList {
 public:
  static constexpr std::size_t kCapacity = Capacity;

  WordList() : items_(Capacity) {}

  std::size_t Size() const { return items_.size(); }

  const std::string& operator[](std::size_t i) const {
    assert(i >= 1);
    static const std::string kEmpty;
    return i <= items_.size() ? items_[i - 1] : kEmpty;
  }

  std::string& operator[](std::size_t i) {
    assert(i >= 1);
    if (i > items_.size()) {
      assert(Growable && "write past a fixed list's capacity");
      items_.resize(i);
    }
    return items_[i - 1];
  }

  // Index of the first empty entry; Size() + 1 when the list is full.
  std::size_t FirstEmpty() const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].empty()) return i + 1;
    }
    return items_.size() + 1;
  }

  // Number of entries before the first empty one.
  std::size_t Used() const { return FirstEmpty() - 1; }

  // Empties entries from..to (1-based, inclusive, clipped to the list).
  void Clear(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i <= to && i <= items_.size(); ++i) {
      items_[i - 1].clear();
    }
  }
  void ClearAll() { Clear(1, items_.size()); }
  // Clear(from, to) that writes only the entries holding something: cheaper
  // when most are empty already.
  void ClearFilled(std::size_t from, std::size_t to) {
    if (from < 1 || from > to || from > items_.size()) return;
    std::string* entry = items_.data() + (from - 1);
    std::string* const end = items_.data() + (to < items_.size() ? to : items_.size());
    // Four at a time: one test for four empty entries.
    for (; end - entry >= 4; entry += 4) {
      if ((entry[0].size() | entry[1].size() | entry[2].size() | entry[3].size()) == 0) continue;
      for (int k = 0; k < 4; ++k) entry[k].clear();
    }
    for (; entry != end; ++entry) entry->clear();
  }

  bool Contains(const std::string& word, std::size_t upto) const {
    for (std::size_t i = 1; i <= upto && i <= items_.size(); ++i) {
      if (items_[i - 1] == word) return true;
    }
    return false;
  }

 private:
  std::vector<std::string> items_;
};

}  // namespace vorta
