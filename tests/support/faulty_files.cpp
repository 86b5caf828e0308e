/*
 * Wraps each file operation of the layer with the faults a test has set, and hands through to the
 * base FileLayer when none of them applies. Hooks run only after a base call succeeded. Open
 * checks the refusal of new files before the bad-medium prefixes. Write counts every request, then
 * narrows it by chunk and by the room left. withoutWaitingOn runs a call on a worker thread and,
 * once the deadline passes, drains the FIFO until the call returns.
 */
#include "support/faulty_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <future>
#include <thread>

namespace testsupport {

int FaultyFiles::open(const std::string& path, int flags, unsigned mode) {
  if (beforeOpen) beforeOpen(path);
  // An empty refuseNew turns the check off, since every path contains the empty string.
  if ((flags & O_CREAT) && !refuseNew.empty() && path.find(refuseNew) != std::string::npos) {
    errno = EACCES;
    return -1;
  }
  if (std::any_of(failIn.begin(), failIn.end(), [&](const std::string& f) { return path.starts_with(f); })) {
    errno = EIO;
    return -1;
  }
  return FileLayer::open(path, flags, mode);
}

std::ptrdiff_t FaultyFiles::write(int fd, const char* data, std::size_t size) {
  ++writes;
  // Example: with chunk 4 and room 6, a write of 10 takes 4 and room falls to 2; the next write of
  // 6 takes 2 and room falls to 0; the one after that fails with error_.
  std::size_t take = chunk > 0 ? std::min(chunk, size) : size;
  if (room_) {
    if (*room_ == 0) {
      errno = error_;
      return -1;
    }
    take = std::min(take, *room_);
    *room_ -= take;
  }
  const std::ptrdiff_t n = FileLayer::write(fd, data, take);
  // The hook runs only when bytes reached the file, the point where an interruption leaves a
  // partial write.
  if (n > 0 && afterStep) afterStep();
  return n;
}

int FaultyFiles::truncate(int fd, std::int64_t length) {
  if (failCut) {
    errno = EIO;
    return -1;
  }
  const int r = FileLayer::truncate(fd, length);
  if (r == 0 && afterStep) afterStep();
  return r;
}

int FaultyFiles::sync(int fd) {
  if (failSync != 0) {
    errno = failSync;
    return -1;
  }
  // With quickSync the base sync is skipped, yet afterSync still runs.
  const int r = quickSync ? 0 : FileLayer::sync(fd);
  if (r == 0 && afterSync) afterSync();
  return r;
}

void withoutWaitingOn(const std::string& fifo, const std::function<void()>& call,
                      std::chrono::milliseconds deadline) {
  std::promise<void> ended;
  std::future<void> done = ended.get_future();
  // The worker captures by reference; the join below keeps the promise and the call alive until it
  // ends.
  std::thread worker([&] {
    try {
      call();
      ended.set_value();
    } catch (...) {
      ended.set_exception(std::current_exception());
    }
  });
  if (done.wait_for(deadline) != std::future_status::ready) {
    ADD_FAILURE() << "the call waited on the FIFO " << fifo;
    // A writer released this way writes into a FIFO without a reader: an
    // error, not the end of the test.
    std::signal(SIGPIPE, SIG_IGN);
    const auto giveUp = std::chrono::steady_clock::now() + deadline;
    do {
      // With O_NONBLOCK this open returns at once and gives the FIFO both ends; the reads drain
      // what a blocked writer put in.
      const int fd = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) {
        char buffer[4096];
        while (::read(fd, buffer, sizeof buffer) > 0) {
        }
        ::close(fd);
      }
      if (std::chrono::steady_clock::now() > giveUp) {
        // Waiting on something else: no test may hang, nor go on with the
        // call running.
        std::fprintf(stderr, "the call waited on the FIFO %s and could not be released\n", fifo.c_str());
        std::_Exit(1);
      }
    } while (done.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready);
  }
  worker.join();
  // Rethrows whatever the call threw, once the worker has been joined.
  done.get();
}

}  // namespace testsupport
