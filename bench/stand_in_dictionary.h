#pragma once

#include <filesystem>

namespace vorta::bench {

// Writes a word list laid out like the shipped one (two-, three-, four- and
// five-letter groups within the scans' line limits, then tens of thousands
// of longer words), made of letters drawn at Russian frequencies. Used only
// while the shipped dictionary is missing.
void WriteStandInDictionary(const std::filesystem::path& path);

}  // namespace vorta::bench
