#pragma once

#include <string_view>

namespace vorta {

// The Latin letter key 'A'..'Z' that carries a Russian letter (either case)
// in the standard layouts, or 0 for a letter on another key (Х, Ъ, Ж, Э, Б,
// Ю, Ё) and for anything else.
constexpr char LatinKeyOfRussianLetter(char32_t letter) {
  constexpr std::u16string_view kRussianOnLatinKey = u"ФИСВУАПРШОЛДЬТЩЗЙКЫЕГМЦЧНЯ";
  if (letter >= 0x0430 && letter <= 0x044F) letter -= 0x20;
  if (letter < 0x0410 || letter > 0x042F) return 0;
  const auto at = kRussianOnLatinKey.find(static_cast<char16_t>(letter));
  return at == std::u16string_view::npos ? 0 : static_cast<char>('A' + at);
}

}  // namespace vorta
