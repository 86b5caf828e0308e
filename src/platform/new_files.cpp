#include "platform/new_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/file_errors.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace platform {

namespace {

// What a temporary file's name adds to the name of the file it becomes,
// before the number of the process writing it.
constexpr std::string_view kTemporaryMark = ".tmp-";

// The longest file name the file system of `folder` takes.
std::size_t nameLimit(const std::string& folder) {
  constexpr long kNameMax = 255;
  const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return static_cast<std::size_t>(limit > 0 && limit < kNameMax ? limit : kNameMax);
}

// "<name>.tmp-<pid>" within `limit` bytes: where the mark and the number
// would make it too long, the name before them is shortened, cut between
// two UTF-8 characters so that a file system that checks names takes it.
std::string temporaryName(std::string_view name, std::string_view pid, std::size_t limit) {
  const std::size_t tail = kTemporaryMark.size() + pid.size();
  std::size_t keep = name.size();
  if (keep + tail > limit) {
    keep = limit > tail ? limit - tail : 0;
    // The first byte cut off must begin a character, not continue one.
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  }
  std::string out(name.substr(0, keep));
  out += kTemporaryMark;
  out += pid;
  return out;
}

// A native path's folder and name.
std::pair<std::string, std::string> folderAndName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return {parentFolder(path), slash == std::string::npos ? path : path.substr(slash + 1)};
}

// The temporary file of this process's write of `path`, beside it.
std::string temporaryOf(const std::string& path) {
  const auto [folder, name] = folderAndName(path);
  const std::string temporary = temporaryName(name, std::to_string(::getpid()), nameLimit(folder));
  return path.substr(0, path.size() - name.size()) + temporary;
}

// Whether a folder entry is a temporary file that temporaryOf makes for
// `name` in a folder whose names take at most `limit` bytes, for some
// process; `pid` is that process.
bool isTemporaryOf(std::string_view entry, std::string_view name, std::size_t limit, long& pid) {
  const std::size_t mark = entry.rfind(kTemporaryMark);
  if (mark == std::string_view::npos) return false;
  const std::string_view digits = entry.substr(mark + kTemporaryMark.size());
  // A process number has at most 10 digits.
  if (digits.empty() || digits.size() > 10) return false;
  pid = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    pid = pid * 10 + (c - '0');
  }
  return entry == temporaryName(name, digits, limit);
}

// Removes the temporary files that interrupted writes of `path` left in its
// folder: those of processes that are gone, and any of this one.
void removeLeftovers(const std::string& path) {
  const auto [folder, name] = folderAndName(path);
  const std::size_t limit = nameLimit(folder);
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> stale;
  while (const dirent* d = ::readdir(dir)) {
    long pid = 0;
    if (!isTemporaryOf(d->d_name, name, limit, pid)) continue;
    // A save of another running program may still be under way.
    if (pid == ::getpid() || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH))
      stale.push_back(folder + "/" + d->d_name);
  }
  ::closedir(dir);
  for (const std::string& s : stale) ::unlink(s.c_str());
}

// A file about to be replaced by a new one: false when there is none yet.
// The file a link points to is replaced, not the link (p becomes its path);
// a folder is refused (75), and so is anything else that is not a regular
// file (75: a FIFO, a device, a socket, which stays as it stands), and a
// file that exists and may not be written (70), which is never replaced
// behind the user's back. A name longer than the file system takes is
// refused before anything is written.
bool replaceable(std::string& p, struct stat& st) {
  if (::stat(p.c_str(), &st) != 0) {
    if (errno == ENAMETOOLONG) throwFileError(ENAMETOOLONG, p);
    return false;
  }
  struct stat lst {};
  if (::lstat(p.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
    std::error_code ec;
    const auto target = std::filesystem::canonical(p, ec);
    if (!ec) p = target.string();
  }
  if (S_ISDIR(st.st_mode)) throwFileError(EISDIR, p);
  if (!S_ISREG(st.st_mode)) throwFileError(kNotRegularFile, p);
  if (::access(p.c_str(), W_OK) != 0) throwFileError(errno, p);
  return true;
}

// Writes data over the start of an existing file and then cuts the file to
// its length, never truncating first. With a keeper, the file carries the
// mark from before its first byte changes until every other byte is in place
// and durable; its own first byte is written last.
void overwriteInPlace(const std::string& p, std::string_view data, const KeepInPlace& keep) {
  if (keep) keep(data);
  FileLayer& io = fileLayer();
  const int fd = openRegularFile(p, O_WRONLY);
  if (fd < 0) throwFileError(errno, p);
  // The byte held back until the end: none without a keeper, or for no data.
  const std::string_view first = keep ? data.substr(0, 1) : std::string_view{};
  int e = 0;
  if (keep) {
    e = layerWriteAll(fd, std::string_view(&kInPlaceMark, 1));
    if (e == 0 && io.sync(fd) != 0) e = errno;
  }
  if (e == 0) e = layerWriteAll(fd, data.substr(first.size()));
  if (e == 0 && io.truncate(fd, static_cast<std::int64_t>(data.size())) != 0) e = errno;
  if (e == 0 && io.sync(fd) != 0) e = errno;
  if (e == 0 && !first.empty()) {
    if (::lseek(fd, 0, SEEK_SET) != 0) e = errno;
    if (e == 0) e = layerWriteAll(fd, first);
    if (e == 0 && io.sync(fd) != 0) e = errno;
  }
  if (io.close(fd) != 0 && e == 0) e = errno;
  if (e != 0) throwFileError(e, p);
}

// Makes a new name in the folder of `path` durable, as its bytes are; a
// failure here loses nothing written.
void syncFolderOf(const std::string& path) {
  FileLayer& io = fileLayer();
  const int dirFd = layerOpen(parentFolder(path), O_RDONLY | O_DIRECTORY);
  if (dirFd < 0) return;
  io.sync(dirFd);
  io.close(dirFd);
}

}  // namespace

void writeBytesAtomic(const std::string& path, std::string_view data, const KeepInPlace& keep) {
  std::string p = nativePath(path);
  struct stat st {};
  const bool exists = replaceable(p, st);

  const std::string tmp = temporaryOf(p);
  // A link standing under the temporary name is never followed (75): no
  // file elsewhere is cut or made; nor is a FIFO or a device there opened.
  const int fd = openRegularFile(tmp, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  if (fd < 0) {
    const int e = errno;
    // A folder we may not create files in, holding a file we may write: the
    // file is written in place, without truncating it first.
    if (exists && (e == EACCES || e == EPERM || e == EROFS)) {
      overwriteInPlace(p, data, keep);
      removeLeftovers(p);
      return;
    }
    throwFileError(e, p);
  }
  if (exists) ::fchmod(fd, st.st_mode & 07777);
  FileLayer& io = fileLayer();
  int e = layerWriteAll(fd, data);
  if (e == 0 && io.sync(fd) != 0) e = errno;
  if (io.close(fd) != 0 && e == 0) e = errno;
  if (e == 0 && ::rename(tmp.c_str(), p.c_str()) != 0) e = errno;
  if (e != 0) {
    ::unlink(tmp.c_str());
    throwFileError(e, p);
  }
  syncFolderOf(p);
  removeLeftovers(p);
}

// ---- A file written anew

namespace {

constexpr std::size_t kWriterBuffer = std::size_t{256} << 10;

// Something stands under the native path: a file, a folder or a link,
// dangling or not (a link is not followed).
bool standsHere(const std::string& p) {
  struct stat st {};
  return !p.empty() && ::lstat(p.c_str(), &st) == 0;
}

// Renames `from` to `to` only while nothing stands under `to`: 0 or the
// operating-system error (EEXIST when something does).
int renameIfFree(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without that rename: the name is looked at just before.
  if (standsHere(to)) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

NewFileWriter::NewFileWriter(const std::string& path) : path_(nativePath(path)) {
  // Decided before anything is written; a link counts as it stands.
  stood_ = standsHere(path_);
  struct stat st {};
  const bool exists = replaceable(path_, st);
  temporary_ = temporaryOf(path_);
  fd_ = openRegularFile(temporary_, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  // The error is the file's own: a missing folder, a folder that takes no
  // file, a link under the temporary name, which is never followed, or a
  // FIFO or a device there, which is never opened (75).
  if (fd_ < 0) throwFileError(errno, path_);
  if (exists) ::fchmod(fd_, st.st_mode & 07777);
  buffer_.reserve(kWriterBuffer);
}

NewFileWriter::~NewFileWriter() {
  if (ending_ != Ending::Open) return;
  if (fd_ >= 0) fileLayer().close(fd_);
  ::unlink(temporary_.c_str());
}

bool NewFileWriter::standsThere(const std::string& path) {
  return standsHere(nativePath(path));
}

void NewFileWriter::write(std::string_view bytes) {
  if (failure_ != 0 || ending_ != Ending::Open) throw FileError(fileerr::BadFileNameOrNumber, path_);
  buffer_ += bytes;
  if (buffer_.size() >= kWriterBuffer) flush();
}

void NewFileWriter::flush() {
  if (buffer_.empty() || failure_ != 0 || fd_ < 0) return;
  std::size_t written = 0;
  const int e = layerWriteAll(fd_, buffer_, written);
  if (e == 0) {
    size_ += buffer_.size();
    buffer_.clear();
    return;
  }
  failure_ = e;
  // Only whole lines stay: what reached the file after the last line end of
  // the bytes that landed is cut off again.
  const std::size_t lf = written == 0 ? std::string::npos : buffer_.rfind('\n', written - 1);
  const std::size_t keep = lf == std::string::npos ? 0 : lf + 1;
  if (fileLayer().truncate(fd_, static_cast<std::int64_t>(size_ + keep)) == 0) size_ += keep;
  buffer_.clear();
  throwFileError(e, path_);
}

void NewFileWriter::close() {
  if (ending_ != Ending::Open) return;
  try {
    flush();
  } catch (const FileError&) {
    // Told below, once the part has ended as a given-up file does.
  }
  int e = failure_;
  if (e == 0) {
    FileLayer& io = fileLayer();
    const int fd = std::exchange(fd_, -1);
    // The bytes are on the disk before they take the name, so a power cut
    // never leaves an empty or short file under it in place of the old one;
    // where they cannot be made durable the file is not complete.
    if (io.sync(fd) != 0) e = errno;
    if (io.close(fd) != 0 && e == 0) e = errno;
    if (e == 0 && ::rename(temporary_.c_str(), path_.c_str()) != 0) e = errno;
    if (e == 0) {
      syncFolderOf(path_);
      ending_ = Ending::NewFile;
      removeLeftovers(path_);
      return;
    }
  }
  try {
    abandon();
  } catch (const FileError&) {
    // The error that made the file incomplete is the one told.
  }
  throwFileError(e, path_);
}

void NewFileWriter::abandon() {
  if (ending_ != Ending::Open) return;
  std::optional<FileError> error;
  if (!stood_) {
    try {
      flush();
    } catch (const FileError& e) {
      error = e;
    }
  }
  if (fd_ >= 0 && fileLayer().close(std::exchange(fd_, -1)) != 0 && !error) error = fileErrorOf(errno, path_);
  if (stood_) {
    // What stood under the name stays as it was.
    ::unlink(temporary_.c_str());
    ending_ = Ending::OldFile;
  } else if (const int e = renameIfFree(temporary_, path_); e == 0) {
    ending_ = Ending::Part;
  } else {
    ::unlink(temporary_.c_str());
    ending_ = Ending::Nothing;
    if (!error) error = fileErrorOf(e, path_);
  }
  removeLeftovers(path_);
  if (error) throw *error;
}

}  // namespace platform
