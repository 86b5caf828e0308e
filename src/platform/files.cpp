#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/file_errors.h"
#include "platform/paths.h"

namespace platform {

int layerOpen(const std::string& path, int flags) {
  int fd;
  do {
    fd = fileLayer().open(path, flags | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

namespace {

// The error that refuses an entry of this kind as a file; 0 for a regular file.
int notRegularError(mode_t mode) {
  if (S_ISREG(mode)) return 0;
  if (S_ISDIR(mode)) return EISDIR;
  if (S_ISLNK(mode)) return ELOOP;
  return kNotRegularFile;
}

}  // namespace

int openRegularFile(const std::string& path, int flags, struct stat* status) {
  struct stat st {};
  const bool follow = (flags & O_NOFOLLOW) == 0;
  const int looked = follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
  // Nothing there, or nothing to be seen: the open says why.
  if (looked == 0) {
    if (const int e = notRegularError(st.st_mode); e != 0) {
      errno = e;
      return -1;
    }
  }
  const int fd = layerOpen(path, flags | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    // No regular file gives this: a FIFO without a reader, a socket or a
    // device node came under the name since it was looked at.
    if (errno == ENXIO) errno = kNotRegularFile;
    return -1;
  }
  const int e = ::fstat(fd, &st) != 0 ? errno : notRegularError(st.st_mode);
  if (e != 0) {
    fileLayer().close(fd);
    errno = e;
    return -1;
  }
  if (status != nullptr) *status = st;
  return fd;
}

int layerWriteAll(int fd, std::string_view data, std::size_t& written) {
  FileLayer& io = fileLayer();
  written = 0;
  while (written < data.size()) {
    const std::ptrdiff_t n = io.write(fd, data.data() + written, data.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // A write that takes nothing makes no progress: the device is full.
    if (n == 0) return ENOSPC;
    written += static_cast<std::size_t>(n);
  }
  return 0;
}

int layerWriteAll(int fd, std::string_view data) {
  std::size_t written = 0;
  return layerWriteAll(fd, data, written);
}

namespace {

void writeWithFlags(const std::string& path, std::string_view data, int flags) {
  const std::string p = nativePath(path);
  const int fd = openRegularFile(p, O_WRONLY | O_CREAT | flags);
  if (fd < 0) throwFileError(errno, p);
  int e = layerWriteAll(fd, data);
  if (fileLayer().close(fd) != 0 && e == 0) e = errno;
  if (e != 0) throwFileError(e, p);
}

}  // namespace

// ---- File layer

int FileLayer::open(const std::string& path, int flags, unsigned mode) {
  return ::open(path.c_str(), flags, static_cast<mode_t>(mode));
}
std::ptrdiff_t FileLayer::write(int fd, const char* data, std::size_t size) {
  return ::write(fd, data, size);
}
int FileLayer::truncate(int fd, std::int64_t length) {
  return ::ftruncate(fd, static_cast<off_t>(length));
}
int FileLayer::sync(int fd) {
  return ::fsync(fd);
}
int FileLayer::close(int fd) {
  return ::close(fd);
}

namespace {
FileLayer*& currentLayer() {
  // Never destroyed: writes at the program's very end (the last way out runs
  // after static objects may have gone) still find it.
  static FileLayer* const system = new FileLayer;
  static FileLayer* current = system;
  return current;
}
}  // namespace

FileLayer& fileLayer() {
  return *currentLayer();
}

ScopedFileLayer::ScopedFileLayer(FileLayer& layer) : previous_(currentLayer()) {
  currentLayer() = &layer;
}
ScopedFileLayer::~ScopedFileLayer() {
  currentLayer() = previous_;
}

void writeBytes(const std::string& path, std::string_view data) {
  writeWithFlags(path, data, O_TRUNC);
}

std::string readBytes(const std::string& path) {
  const std::string p = nativePath(path);
  struct stat st {};
  const int fd = openRegularFile(p, O_RDONLY, &st);
  if (fd < 0) throwFileError(errno, p);
  std::string out;
  if (st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int e = errno;
      ::close(fd);
      throwFileError(e, p);
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return out;
}

void removeFile(const std::string& path) {
  const std::string p = nativePath(path);
  if (::unlink(p.c_str()) != 0) throwFileError(errno, p);
}

void createFolder(const std::string& path) {
  const std::string p = nativePath(path);
  std::error_code ec;
  std::filesystem::create_directories(p, ec);
  if (ec) throw FileError(fileErrorNumber(ec, ec.value() == ENOENT), p);
}

bool fileExists(const std::string& path) {
  const std::string p = nativePath(path);
  struct stat st {};
  return !p.empty() && ::stat(p.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool folderExists(const std::string& path) {
  const std::string p = nativePath(path);
  struct stat st {};
  return !p.empty() && ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace platform
