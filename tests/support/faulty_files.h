#pragma once
// A file layer that fails writes the way a test asks, to show what a writer
// leaves behind: the disk fills after so many more bytes (the write that
// reaches the limit is cut short, every later one fails), writes fail
// outright with an error, writes take at most a few bytes at a time, a cut
// back fails, a file cannot be made durable, or files of some name cannot be
// made. A hook runs after every write and cut that changed a file, where an
// interruption would leave it, and another after every sync. It is in place
// from construction to destruction.

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"

namespace testsupport {

// One way for writes to fail, as a row of a table of test cases: the disk
// takes `room` more bytes and then fails with `error`, each write taking at
// most `chunk` bytes (0: all); `message` is the file-error text it shows.
struct WriteFault {
  const char* what;
  std::size_t room;
  int error;
  std::size_t chunk;
  const char* message;
};

class FaultyFiles : public platform::FileLayer {
 public:
  FaultyFiles() : guard_(*this) {}

  // The disk has `room` more bytes; past them writes fail with `error`.
  void fill(std::size_t room, int error = ENOSPC) {
    room_ = room;
    error_ = error;
  }
  void fill(const WriteFault& fault) {
    chunk = fault.chunk;
    fill(fault.room, fault.error);
  }
  // Room again.
  void makeRoom() { room_.reset(); }
  // Every write takes at most this many bytes (0: all it is given).
  std::size_t chunk = 0;
  // Cutting a file back fails with EIO.
  bool failCut = false;
  // Making a file durable on the disk (fsync) fails with this error (0: never).
  int failSync = 0;
  // A sync succeeds without waiting for the disk: for a test that plays the
  // program being killed, where the system keeps what was written, and not
  // the power failing.
  bool quickSync = false;
  // Opening with O_CREAT a path that contains this text fails with EACCES,
  // as in a folder that takes no new files.
  std::string refuseNew;
  // Opening a path that begins with one of these fails with EIO, as on a
  // medium gone bad.
  std::vector<std::string> failIn;
  // Runs after each write or cut that changed a file.
  std::function<void()> afterStep;
  // Runs before each open, with the path about to be opened: a test puts
  // something under the name there, as another program could between a
  // look at the name and its open.
  std::function<void(const std::string& path)> beforeOpen;
  // Runs after each sync that succeeded. The writers sync a folder after a
  // rename in it, so this is where a renamed file is first seen in place.
  std::function<void()> afterSync;
  // Writes asked for, failed ones included.
  int writes = 0;

  int open(const std::string& path, int flags, unsigned mode) override;
  std::ptrdiff_t write(int fd, const char* data, std::size_t size) override;
  int truncate(int fd, std::int64_t length) override;
  int sync(int fd) override;

 private:
  platform::ScopedFileLayer guard_;
  std::optional<std::size_t> room_;
  int error_ = ENOSPC;
};

// Runs `call` on a thread of its own and waits for it to end; the deadline
// is only a safety net. A call still running then waits on the FIFO at
// `fifo` (in an open, a read or a write of it): the test fails, and the
// FIFO's other end is opened and closed again, without waiting, until the
// call has ended, so the test ends by itself. What the call throws is
// thrown again here.
void withoutWaitingOn(const std::string& fifo, const std::function<void()>& call,
                      std::chrono::milliseconds deadline = std::chrono::seconds(30));

}  // namespace testsupport
