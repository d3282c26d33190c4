#pragma once

#include <string>

namespace vorta {

// What tells one version of a file from another without reading it. A
// permission change moves only the change time, a rename onto it the inode.
struct FileStamp {
  bool exists = false;
  // Something else is there (a folder, a FIFO, a device): no file, but not
  // nothing either, so that its coming and going is seen.
  bool other = false;
  long long size = 0;
  long long mtime_ns = 0;
  long long ctime_ns = 0;
  unsigned long long inode = 0;
  unsigned long long device = 0;
  bool operator==(const FileStamp&) const = default;
};

// Only a regular file exists here; anything else stamps as missing, and
// marked as something other.
FileStamp StampOf(const std::string& name);

}  // namespace vorta
