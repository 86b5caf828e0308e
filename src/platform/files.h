#pragma once
// Whole files and folders as the subsystems use them: reading and writing a
// file, removing it, creating a folder, whether a file or folder exists; and
// the layer of system calls under every write, which a test replaces.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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

// All of these throw FileError.
void writeBytes(const std::string& path, std::string_view data);
std::string readBytes(const std::string& path);
void removeFile(const std::string& path);
// Creates the folder and any missing parents; an existing folder is fine.
void createFolder(const std::string& path);

bool fileExists(const std::string& path);
bool folderExists(const std::string& path);

}  // namespace platform
