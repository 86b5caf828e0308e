#include "platform/folder_entries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <system_error>
#include <utility>

#include "platform/file_errors.h"
#include "platform/paths.h"

namespace platform {

namespace {

DateTime localTime(std::int64_t seconds, std::int64_t nanoseconds) {
  const std::time_t tt = static_cast<std::time_t>(seconds);
  std::tm tm{};
  DateTime t;
  if (::localtime_r(&tt, &tm) == nullptr) return t;
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  t.second = std::min(tm.tm_sec, 59);
  t.millisecond = static_cast<int>(nanoseconds / 1'000'000);
  return t;
}

// Fills size, times and kind of one folder entry, a link's own (never what it
// points to); false when it has gone.
bool describeEntry(int dirFd, const char* name, FolderEntry& e) {
#ifdef STATX_BTIME
  constexpr unsigned kMask = STATX_BASIC_STATS | STATX_BTIME;
  struct statx sx {};
  if (::statx(dirFd, name, AT_STATX_SYNC_AS_STAT | AT_SYMLINK_NOFOLLOW, kMask, &sx) == 0) {
    e.size = sx.stx_size;
    e.isFolder = S_ISDIR(sx.stx_mode);
    e.modified = localTime(sx.stx_mtime.tv_sec, sx.stx_mtime.tv_nsec);
    // Where the file system keeps no birth time the change time stands in.
    const auto& born = (sx.stx_mask & STATX_BTIME) ? sx.stx_btime : sx.stx_ctime;
    e.created = localTime(born.tv_sec, born.tv_nsec);
    e.createdAt = static_cast<std::int64_t>(born.tv_sec) * 1'000'000'000 + born.tv_nsec;
    return true;
  }
  if (errno != ENOSYS) return false;
#endif
  struct stat st {};
  if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
  e.size = static_cast<std::uint64_t>(st.st_size);
  e.isFolder = S_ISDIR(st.st_mode);
  e.modified = localTime(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
  e.created = localTime(st.st_ctim.tv_sec, st.st_ctim.tv_nsec);
  e.createdAt = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
  return true;
}

// The FileError of a folder that could not be opened: a missing entry is the
// folder itself, the missing part of the path (76).
FileError folderError(int osError, const std::string& path) {
  return FileError(fileErrorNumber(std::error_code(osError, std::generic_category()), osError == ENOENT),
                   path);
}

}  // namespace

std::vector<FolderEntry> listFolder(const std::string& path) {
  const std::string p = nativePath(path);
  DIR* dir = ::opendir(p.empty() ? "." : p.c_str());
  if (dir == nullptr) throw folderError(errno, p);
  const std::string prefix = p.empty() ? std::string() : (p.back() == '/' ? p : p + "/");
  std::vector<FolderEntry> entries;
  for (;;) {
    errno = 0;
    const dirent* d = ::readdir(dir);
    if (d == nullptr) {
      if (errno != 0) {
        const int e = errno;
        ::closedir(dir);
        throwFileError(e, p);
      }
      break;
    }
    const std::string_view name = d->d_name;
    if (name == "." || name == "..") continue;
    FolderEntry entry;
    entry.name = std::string(name);
    entry.path = prefix + entry.name;
    if (describeEntry(::dirfd(dir), d->d_name, entry)) entries.push_back(std::move(entry));
  }
  ::closedir(dir);
  std::sort(entries.begin(), entries.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  return entries;
}

// ---- Entries of a listed folder

ListedFolder::ListedFolder(const std::string& path) : path_(nativePath(path)) {
  // The folder itself may be reached through a link (the setting names it);
  // its entries never are followed.
  do {
    fd_ = ::open(path_.empty() ? "." : path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) openError_ = errno;
}

ListedFolder::~ListedFolder() {
  if (fd_ >= 0) ::close(fd_);
}

std::string ListedFolder::pathOf(std::string_view name) const {
  if (path_.empty()) return std::string(name);
  std::string p = path_;
  if (p.back() != '/') p.push_back('/');
  p += name;
  return p;
}

void ListedFolder::remove(std::string_view name) const {
  const std::string path = pathOf(name);
  // Only a name of an entry of this folder: never a path through it.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos)
    throw FileError(fileerr::BadFileName, path);
  if (fd_ < 0) throw folderError(openError_, path);
  const std::string entry(name);
  struct stat st {};
  if (::fstatat(fd_, entry.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return;
    throw fileErrorOf(errno, path);
  }
  if (S_ISDIR(st.st_mode)) throw FileError(fileerr::PathFileAccess, path);
  if (!S_ISLNK(st.st_mode) && (st.st_mode & S_IWUSR) == 0) throw FileError(fileerr::PermissionDenied, path);
  if (::unlinkat(fd_, entry.c_str(), 0) != 0 && errno != ENOENT) throw fileErrorOf(errno, path);
}

}  // namespace platform
