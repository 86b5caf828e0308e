#include "platform/running_copy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {

namespace {
ProgramFolderLock unchecked(int error) {
  return {ProgramFolderLock::State::Unchecked, std::generic_category().message(error)};
}
}  // namespace

ProgramFolderLock lockProgramFolder(const std::string& folder) {
  // A descriptor of the folder itself: read access is enough, and the lock
  // belongs to what the path leads to, not to the path.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return unchecked(errno);
  int locked = ::flock(fd, LOCK_EX | LOCK_NB);
  while (locked != 0 && errno == EINTR) locked = ::flock(fd, LOCK_EX | LOCK_NB);
  // Held: the descriptor stays open for the life of the process, and the
  // lock with it.
  if (locked == 0) return {ProgramFolderLock::State::Held, {}};
  const int error = errno;
  ::close(fd);
  if (error == EWOULDBLOCK) return {ProgramFolderLock::State::HeldByAnotherCopy, {}};
  return unchecked(error);
}

}  // namespace platform
