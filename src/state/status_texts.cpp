#include "state/status_texts.h"

#include "platform/cp1251.h"

namespace vorta {
namespace {

constexpr std::size_t kLineWidth = 26;
constexpr char kEllipsis = '\x85';  // Windows-1251 "…"

}  // namespace

void SetStatusLines(GameState& s, std::string_view line1, std::string_view line2,
                    std::string_view line3) {
  s.StatusLine1 = line1;
  s.StatusLine2 = line2;
  s.StatusLine3 = line3;
}

std::string_view TakeBackLine(const GameState& s) {
  return s.TakeBackState == TakeBackAllowed ? kTakeBackPossibleLine : kTakeBackImpossibleLine;
}

std::string NoDictLine1(std::string_view file) {
  while (file.size() > 1 && file.back() == '/') file.remove_suffix(1);
  const std::size_t slash = file.find_last_of('/');
  const std::string_view base =
      slash == std::string_view::npos || slash + 1 == file.size() ? file : file.substr(slash + 1);
  std::string name = Utf8ToCp1251(base);
  for (char& c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  // The head, the name and a full stop.
  const std::size_t room = kLineWidth - kNoDictHead.size() - 1;
  if (name.size() > room) name = kEllipsis + name.substr(name.size() - (room - 1));
  std::string line = std::string(kNoDictHead) + name + ".";
  line.resize(kLineWidth, ' ');
  return line;
}

void SetIntroLines(GameState& s) {
  if (s.DictionaryMissing) {
    return SetStatusLines(s, NoDictLine1(s.DictionaryName), kNoDictLine2, kNoDictLine3);
  }
  SetStatusLines(s, kIntroLine1, kIntroLine2, kIntroLine3);
}

void SetPlacingHelp(GameState& s) {
  SetStatusLines(s, kPlacingLine1, kPlacingLine2, TakeBackLine(s));
}

}  // namespace vorta
