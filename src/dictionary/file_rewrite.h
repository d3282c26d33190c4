#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vorta {

// Gets the bytes the file holds now (empty when there is none yet) and
// writes the bytes it is to hold; false when nothing is to change.
using FileEdit = std::function<bool(std::string_view now, std::string& next)>;

// A read-merge-write of a small file of the user's that several processes
// may change at once.
//
// - The file itself is locked with flock(2) for the whole change, so that
//   two writers follow each other and each merges into what the other
//   wrote. flock rather than fcntl: an fcntl lock is dropped when the
//   process closes any descriptor of the file, as a reader elsewhere may.
//   A writer waiting on a file that was renamed away tries again on the
//   new one. A change by hand between the reading and the rename (seen by
//   the file's stamp) is merged again.
// - A link is written through to its target, and stays a link.
// - The new bytes go to a temporary file beside the target, synced and
//   renamed over it: a crash leaves either version whole. The temporary is
//   removed on every failure. An empty file (or one not there yet) has
//   nothing to lose and is written in place.
// - A file no one may write (no write permission bit at all) is refused,
//   as is anything but a regular file.
//
//
// With kAlwaysReplace an empty or new file is replaced as any other, never
// written in place: a crash in the middle leaves no file cut short.
//
// Returns an empty string, or what went wrong in plain words, naming
// `file` as given, never the temporary or the link's target.
enum class EmptyFileWrite { kInPlace, kAlwaysReplace };
std::string RewriteFile(const std::string& file, const FileEdit& edit,
                        EmptyFileWrite empty = EmptyFileWrite::kInPlace);

}  // namespace vorta
