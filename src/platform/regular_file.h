#pragma once

#include <sys/types.h>

#include <cstddef>
#include <limits>
#include <string>

namespace vorta {

// Every file the programs open by name goes through here. A FIFO would
// hold open() or read() until a writer came, a device may never end or act
// on being opened, and a folder is no file: only a regular file (links
// followed) is opened, and never in a way that blocks.

enum class FileKind { kRegular, kMissing, kOther };

// What is at `path`, links followed, without opening it. For kOther
// `reason` says what in plain words ("Is a directory", "Not a regular
// file", or the system's reason why it cannot be looked at).
FileKind LookAt(const std::string& path, std::string& reason);

// open(2) with `flags` (O_RDONLY, O_RDWR, O_CREAT ...) for a regular file
// only: the descriptor, blocking as usual from then on, or -1 with `reason`
// set ("No such file or directory" when nothing is there).
int OpenRegularFile(const std::string& path, int flags, std::string& reason, mode_t mode = 0666);

// The whole file, or its first `limit` bytes. kMissing when nothing is
// there; kOther, with `reason`, when it is no regular file or cannot be
// opened or read.
FileKind ReadRegularFile(const std::string& path, std::string& bytes, std::string& reason,
                         std::size_t limit = std::numeric_limits<std::size_t>::max());

// From a descriptor OpenRegularFile gave: the rest of the file, or its next
// `limit` bytes; false with `reason` on a read error.
bool ReadOpenFile(int fd, std::string& bytes, std::string& reason,
                  std::size_t limit = std::numeric_limits<std::size_t>::max());

}  // namespace vorta
