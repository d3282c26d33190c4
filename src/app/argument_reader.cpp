/*
 * Matches the current command-line argument against one option name and moves past whatever it
 * consumed. Both methods need AtEnd() to be false. A match returns true even when `error` was set,
 * so callers check `error` as well.
 */
#include "app/argument_reader.h"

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
    value = Current();
    ++at_;
  } else {
    value.clear();
  }
  // A final "--dict" and a bare "--dict=" both arrive here with an empty value.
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

}  // namespace vorta
