#pragma once
// The entries of a folder: listing them as they are themselves, and removing
// them by the names the listing gave.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/datetime.h"

namespace platform {

// One entry of a folder as it is itself. A link is an entry of its own, with
// its own size and times, and never a folder, whatever it points to: a
// listing never reaches past the folder, so what the listing counts is what
// removing its entries (ListedFolder) takes away.
struct FolderEntry {
  std::string name;  // file name without folder, the bytes as the folder holds them
  std::string path;  // full native path
  std::uint64_t size = 0;
  DateTime created;  // local time (the change time where no birth time is kept)
  // The same instant in nanoseconds since the epoch, for ordering files by it.
  std::int64_t createdAt = 0;
  DateTime modified;
  bool isFolder = false;
};
// Entries of a folder (a setting, mapped by nativePath), sorted by name;
// throws FileError when it cannot be read.
std::vector<FolderEntry> listFolder(const std::string& path);

// A folder whose listed entries are removed by name. The folder (a setting,
// mapped by nativePath) is opened once; every name is then taken exactly as
// the listing gave it and relative to that folder: a backslash in it is a
// character like any other, and a name that is empty, ".", "..", or holds a
// "/" or a NUL is refused (64), so a removal never reaches past the folder's
// own entries.
class ListedFolder {
 public:
  // Never throws a FileError: a folder that cannot be opened fails each
  // removal with the error of the opening.
  explicit ListedFolder(const std::string& path);
  ~ListedFolder();
  ListedFolder(const ListedFolder&) = delete;
  ListedFolder& operator=(const ListedFolder&) = delete;

  // Removes exactly the entry named (never a pattern): a link as a link,
  // never what it points to; never a folder (75). A file whose owner write
  // permission is off is read-only and stays (70); an entry already gone
  // counts as removed. Throws FileError naming the entry's native path.
  void remove(std::string_view name) const;

 private:
  // The native path of an entry, as a message names it.
  std::string pathOf(std::string_view name) const;
  std::string path_;  // native
  int fd_ = -1;
  int openError_ = 0;
};

}  // namespace platform
