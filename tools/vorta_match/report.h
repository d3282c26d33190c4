#pragma once

#include <string>

#include "match.h"
#include "options.h"

namespace vorta::match {

// The match as a table for people, and as the one JSON object of --json.
std::string ReportTable(const Options& options, const MatchResult& result);
std::string ReportJson(const Options& options, const MatchResult& result);

}  // namespace vorta::match
