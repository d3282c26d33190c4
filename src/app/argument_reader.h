#pragma once

#include <charconv>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorta {

// Walks a command line one argument at a time. A long option with a value
// is written "--name VALUE" or "--name=VALUE", as the neighbours on the
// desktop take it; a flag takes no value.
class ArgumentReader {
 public:
  explicit ArgumentReader(const std::vector<std::string>& args) : args_(args) {}

  bool AtEnd() const { return at_ >= args_.size(); }
  const std::string& Current() const { return args_[at_]; }
  void Advance() { ++at_; }

  // Whether the current argument is the option `name` ("--dict"). If so the
  // reader moves past it and its value, which goes to `value`; a missing or
  // empty value sets `error` ("option --dict needs a file", `what` being
  // "a file").
  bool Value(std::string_view name, std::string_view what, std::string& value,
             std::string& error);

  // Whether the current argument is the flag `name`; if so the reader moves
  // past it. "--name=VALUE" sets `error`.
  bool Flag(std::string_view name, std::string& error);

 private:
  const std::vector<std::string>& args_;
  std::size_t at_ = 0;
};

// What a tool's command line asks besides its work.
struct ToolRequest {
  bool help = false;
  bool version = false;
};

// The walk of a tool's command line: -h/--help and --version end it at
// once; `option` reads one of the tool's own options at the reader (true
// when it did, with `error` set for a bad one); any other word that starts
// with '-' is an unknown option; every other word goes to `operand`, which
// returns what is wrong with it, or empty. Returns the first error, or
// empty.
std::string ReadToolCommandLine(
    ArgumentReader& reader, ToolRequest& request,
    const std::function<bool(ArgumentReader&, std::string&)>& option,
    const std::function<std::string(const std::string&)>& operand);

// A whole number written in decimal digits alone, within the type's range;
// none otherwise (a sign, a blank, an empty text).
template <typename Number>
std::optional<Number> ParseWholeNumber(std::string_view text) {
  Number value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || text.front() == '-' || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace vorta
