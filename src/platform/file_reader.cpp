/*
 * Opens a regular file for reading through openRegularFile, keeps its descriptor and its size at
 * opening, and reads it either from the current position (read) or at a given offset (readAt). The
 * move constructor and move assignment hand the descriptor over and leave the source at -1, so
 * exactly one object closes it.
 */
#include "platform/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/file_errors.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace platform {

FileReader::FileReader(const std::string& path) : path_(nativePath(path)) {
  // Only a regular file is read: a FIFO would wait for a writer, a device
  // such as /dev/zero would never end.
  struct stat st {};
  const int fd = openRegularFile(path_, O_RDONLY, &st);
  if (fd < 0) throwFileError(errno, path_);
  fd_ = fd;
  // A zero or negative reported size is kept as 0.
  size_ = st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
  // The first reading goes through the whole file once, front to back.
  ::posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
}

FileReader::~FileReader() {
  close();
}

FileReader::FileReader(FileReader&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      path_(std::move(other.path_)),
      size_(std::exchange(other.size_, 0)) {}

FileReader& FileReader::operator=(FileReader&& other) noexcept {
  // Without this check a self-move would close the file and then take back -1, leaving it closed.
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

void FileReader::close() {
  if (fd_ >= 0) ::close(fd_);
  // Resetting to -1 makes a second close, or the destructor after an explicit close, do nothing.
  fd_ = -1;
}

std::size_t FileReader::read(char* buffer, std::size_t n) {
  if (fd_ < 0) return 0;
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, n);
    if (got >= 0) return static_cast<std::size_t>(got);
    // An interrupted read is simply retried; any other failure throws with the native path.
    if (errno != EINTR) throwFileError(errno, path_);
  }
}

std::size_t FileReader::readAt(std::uint64_t offset, char* buffer, std::size_t n) const {
  if (fd_ < 0) return 0;
  std::size_t done = 0;
  while (done < n) {
    // pread may return fewer bytes than asked, so the loop resumes at offset + done until n bytes
    // are in, and the current position stays untouched.
    const ssize_t got = ::pread(fd_, buffer + done, n - done, static_cast<off_t>(offset + done));
    if (got < 0) {
      if (errno == EINTR) continue;
      // A failure keeps what was read so far instead of throwing: for a file cut to 100 bytes,
      // readAt(90, buf, 20) returns 10.
      break;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

}  // namespace platform
