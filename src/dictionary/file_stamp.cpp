/*
 * Boils one stat of a name down to a value that compares equal until the file changes, so that
 * callers can notice a change without opening it.
 */
#include "dictionary/file_stamp.h"

#include <sys/stat.h>

namespace vorta {

FileStamp StampOf(const std::string& name) {
  struct stat info {};
  FileStamp stamp;
  // stat follows links, so a link is stamped by its target.
  if (name.empty() || ::stat(name.c_str(), &info) != 0) return stamp;
  if (!S_ISREG(info.st_mode)) {
    stamp.other = true;
    return stamp;
  }
  stamp.exists = true;
  stamp.size = static_cast<long long>(info.st_size);
  stamp.mtime_ns =
      static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
  stamp.ctime_ns =
      static_cast<long long>(info.st_ctim.tv_sec) * 1000000000LL + info.st_ctim.tv_nsec;
  stamp.inode = static_cast<unsigned long long>(info.st_ino);
  stamp.device = static_cast<unsigned long long>(info.st_dev);
  return stamp;
}

}  // namespace vorta
