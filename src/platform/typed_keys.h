#pragma once

#include <array>
#include <string_view>

#include "platform/key_codes.h"

namespace vorta {

// What the keys that name no character type, by their key-down code, with
// and without Ctrl, as the original toolkit's window gives them. Every back
// end's key translation takes them from here.
struct TypedByKey {
  int virtual_key;
  std::string_view plain;
  std::string_view with_ctrl;
};

inline constexpr std::array<TypedByKey, 4> kTypedByKey = {{
    {VkBack, "\b", "\x7F"},
    {VkReturn, "\r", "\n"},
    {VkEscape, "\x1B", "\x1B"},
    {VkSpace, " ", " "},
}};

// The entry of a key-down code, or null for a key not in the table.
constexpr const TypedByKey* FindTypedByKey(int virtual_key) {
  for (const TypedByKey& entry : kTypedByKey) {
    if (entry.virtual_key == virtual_key) return &entry;
  }
  return nullptr;
}

}  // namespace vorta
