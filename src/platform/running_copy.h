#pragma once
// One running copy of the program per program folder. A copy locks the
// program folder itself, through a descriptor of the folder that stays open
// until the process ends: the operating system drops the lock with the
// process however it ends (killed, crashed), so nothing is left behind that
// could keep the next copy out. Locking writes nothing, so it works where the
// folder takes no writes, and it follows the folder rather than its path: a
// second path to the same folder (a symbolic link) meets the same lock, while
// copies with different program folders run side by side.

#include <string>

namespace platform {

struct ProgramFolderLock {
  enum class State {
    // This process holds the folder until it ends.
    Held,
    // Another running copy holds it.
    HeldByAnotherCopy,
    // The folder could not be opened or locked (it is missing, cannot be
    // read, or its file system has no locks): nothing tells whether another
    // copy runs with it.
    Unchecked,
  };
  State state = State::Unchecked;
  // Why the folder could not be checked, as the operating system tells it;
  // empty otherwise.
  std::string reason;
};

// Locks the program folder for this process. Once held, the folder's
// descriptor is never closed, so the lock lasts through the last writes of
// the program's way out. A second call in the same process meets the lock of
// the first, as another copy's would.
ProgramFolderLock lockProgramFolder(const std::string& folder);

}  // namespace platform
