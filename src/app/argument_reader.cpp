/*
 * Steps through the arguments like a cursor: a match moves it on, a mismatch leaves it in place,
 * so callers can try one option after another. A badly written option still counts as a match,
 * with the complaint in error, so error has to be tested after a true. Current() is read
 * unchecked, so AtEnd() must be false before each try.
 */
#include "app/argument_reader.h"

#include "platform/cp1251.h"

namespace vorta {

bool ArgumentReader::Value(std::string_view name, std::string_view what, std::string& value,
                           std::string& error) {
  const std::string& arg = Current();
  if (!arg.starts_with(name)) return false;
  const std::string_view rest = std::string_view(arg).substr(name.size());
  if (!rest.empty() && rest.front() != '=') return false;  // another option sharing the start
  ++at_;
  if (!rest.empty()) {
    value = rest.substr(1);
  } else if (!AtEnd()) {
    // The next argument is taken whatever it looks like: "--dict --strict" gives the value
    // "--strict".
    value = Current();
    ++at_;
  } else {
    value.clear();
  }
  if (value.empty()) error = "option " + std::string(name) + " needs " + std::string(what);
  return true;
}

bool ArgumentReader::Flag(std::string_view name, std::string& error) {
  const std::string& arg = Current();
  if (arg == name) {
    ++at_;
    return true;
  }
  if (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=') {
    error = "option " + std::string(name) + " takes no value";
    ++at_;
    return true;
  }
  return false;
}

std::string ReadToolCommandLine(
    ArgumentReader& reader, ToolRequest& request,
    const std::function<bool(ArgumentReader&, std::string&)>& option,
    const std::function<std::string(const std::string&)>& operand) {
  std::string error;
  while (!reader.AtEnd()) {
    const std::string& arg = reader.Current();
    if (arg == "-h" || arg == "--help") {
      request.help = true;
      return "";
    }
    if (arg == "--version") {
      request.version = true;
      return "";
    }
    // option has to move the reader when it returns true; the loop does not advance here and would
    // meet the same argument for ever.
    if (option(reader, error)) {
      if (!error.empty()) return error;
      continue;
    }
    if (arg.size() > 1 && arg[0] == '-') return "unknown option " + ShownForTerminal(arg);
    if (std::string bad = operand(arg); !bad.empty()) return bad;
    reader.Advance();
  }
  return "";
}

}  // namespace vorta
