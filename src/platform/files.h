#pragma once
// Whole files and folders as the subsystems use them: reading and writing a
// file, removing it, creating a folder, whether a file or folder exists; and
// the layer of system calls under every write, which a test replaces.

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct stat;

namespace platform {

// The system calls under every write of a file. The program uses the
// system's own; a test puts a layer of its own in place to make a write fail
// part-way (a short write, a full disk, an I/O error) or to refuse a file.
class FileLayer {
 public:
  virtual ~FileLayer() = default;
  // As open(2), write(2), ftruncate(2), fsync(2) and close(2): -1 with errno
  // set on a failure; write may take fewer bytes than it was given.
  virtual int open(const std::string& path, int flags, unsigned mode);
  virtual std::ptrdiff_t write(int fd, const char* data, std::size_t size);
  virtual int truncate(int fd, std::int64_t length);
  virtual int sync(int fd);
  virtual int close(int fd);
};
// The layer in use.
FileLayer& fileLayer();
// Puts a layer in place for as long as the guard lives.
class ScopedFileLayer {
 public:
  explicit ScopedFileLayer(FileLayer& layer);
  ~ScopedFileLayer();
  ScopedFileLayer(const ScopedFileLayer&) = delete;
  ScopedFileLayer& operator=(const ScopedFileLayer&) = delete;

 private:
  FileLayer* previous_;
};

// Opens a native path through the layer, close-on-exec, again when a signal
// interrupts: the descriptor, or -1 with errno set.
int layerOpen(const std::string& path, int flags);
// Writes all of data through the layer; returns 0 or the operating-system
// error. `written` counts the bytes that went out, also when it fails.
int layerWriteAll(int fd, std::string_view data, std::size_t& written);
int layerWriteAll(int fd, std::string_view data);

// The operating-system error of a name that holds neither a regular file nor
// a folder nor a link: a FIFO, a device or a socket. The system has no error
// of its own for a file of the wrong kind; this one is met nowhere else in
// opening, reading or writing a file, and is a failed access to the file
// (75), as a folder or a link under the name is.
inline constexpr int kNotRegularFile = EOPNOTSUPP;

// Opens the regular file at a native path through the layer, as layerOpen
// does, and never waits for another process: a FIFO without a reader or a
// writer, or a device, would hold the open (and the event thread) for good.
// What stands under the name is looked at before it is opened, so a FIFO or
// a device is never opened at all, and the open file once more, for what
// came under the name meanwhile. Anything but a regular file fails: a
// folder with EISDIR, a link with ELOOP where `flags` hold O_NOFOLLOW (as the
// open itself would), anything else with kNotRegularFile. Returns the
// descriptor, or -1 with errno set; `status` (if given) takes the open
// file's status.
int openRegularFile(const std::string& path, int flags, struct stat* status = nullptr);

// All of these throw FileError.
void writeBytes(const std::string& path, std::string_view data);
std::string readBytes(const std::string& path);
void removeFile(const std::string& path);
// Creates the folder and any missing parents; an existing folder is fine.
void createFolder(const std::string& path);

bool fileExists(const std::string& path);
bool folderExists(const std::string& path);

}  // namespace platform
