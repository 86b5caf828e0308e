/*
 * Makes sparse files by sizing a file with ftruncate and then writing pieces with pwrite. Reads kB
 * figures from /proc/self/status. Runs work in a forked child that reports back over a pipe: the
 * child writes a status byte, its peak growth in kB, a newline and the output. The parent reads to
 * end of file, reaps the child and parses that message.
 */
#include "support/large_files.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <stdexcept>

namespace testsupport {

void writeSparseFile(const std::string& path, std::uint64_t size,
                     const std::vector<std::pair<std::uint64_t, std::string>>& pieces) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot create " + path + ": " + std::strerror(errno));
  // ftruncate sets the length without writing, so any new part is holes; if it fails, no piece is
  // written.
  bool ok = ::ftruncate(fd, static_cast<off_t>(size)) == 0;
  for (const auto& [offset, bytes] : pieces) {
    if (!ok) break;
    ok = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset)) ==
         static_cast<ssize_t>(bytes.size());
  }
  // errno is kept before close can change it, so the message names the failing call's error.
  const int error = errno;
  ::close(fd);
  if (!ok) {
    throw std::runtime_error("cannot write " + path + ": " + std::strerror(error));
  }
}

long statusKb(std::string_view key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.starts_with(key)) return std::strtol(line.c_str() + key.size(), nullptr, 10);
  return -1;
}

void resetPeak() {
  // Writing 5 to clear_refs resets the peak resident size of the process.
  std::ofstream("/proc/self/clear_refs") << "5";
}

namespace {

void writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

ChildRun runInChild(const std::function<std::string()>& work, std::uint64_t guardBytes) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {false, "no pipe", 0};
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    return {false, "no fork", 0};
  }
  if (child == 0) {
    ::close(pipeFds[0]);
    if (!kAddressSanitizer) {
      // VmSize is in kB, so the limit is the present address space in bytes plus guardBytes;
      // allocations past it fail in the child.
      const auto limit = static_cast<rlim_t>(statusKb("VmSize:")) * 1024 + guardBytes;
      const rlimit guard{limit, limit};
      ::setrlimit(RLIMIT_AS, &guard);
    }
    resetPeak();
    // The baseline is taken after the reset, so growth is the peak during the work minus the
    // resident size at its start.
    const long before = statusKb("VmRSS:");
    std::string output;
    char completed = '1';
    try {
      output = work();
    } catch (const std::exception& e) {
      output = std::string("threw: ") + e.what();
      completed = '0';
    } catch (...) {
      output = "threw";
      completed = '0';
    }
    const long growth = statusKb("VmHWM:") - before;
    // Example message: "1512\nok" for work that completed, grew by 512 kB and returned "ok".
    writeAll(pipeFds[1], std::string(1, completed) + std::to_string(growth) + "\n" + output);
    ::close(pipeFds[1]);
    // No destructor of the test process runs in the child.
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string message;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // Zero means every writer closed, either after the child sent everything or because it died.
    if (n <= 0) break;
    message.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipeFds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  ChildRun run;
  const std::size_t newline = message.find('\n');
  // A child killed by a signal, one that exited nonzero, or one that sent no newline gives
  // completed false and a reason in output.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || newline == std::string::npos) {
    run.output = WIFSIGNALED(status) ? "the child ended by signal " + std::to_string(WTERMSIG(status))
                                     : "the child ended without a result";
    return run;
  }
  run.completed = message[0] == '1';
  run.peakGrowthKb = std::strtol(message.c_str() + 1, nullptr, 10);
  run.output = message.substr(newline + 1);
  return run;
}

}  // namespace testsupport
