// One running copy per program folder: the folder's lock is held by the first
// to take it, whoever asks after that is told another copy holds it, and the
// lock goes with the process that held it, however it ends.

#include "platform/running_copy.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "support/test_platform.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using State = ProgramFolderLock::State;

TEST(RunningCopy, TheFirstToLockAFolderHoldsItAndEveryLaterAskerIsRefused) {
  testsupport::TempDir dir;
  EXPECT_EQ(lockProgramFolder(dir.path()).state, State::Held);
  // Each asker opens the folder anew, as another copy would, so even a
  // second asker in this process is refused.
  for (int asker = 0; asker < 2; ++asker) {
    const ProgramFolderLock again = lockProgramFolder(dir.path());
    EXPECT_EQ(again.state, State::HeldByAnotherCopy) << "asker " << asker;
    EXPECT_EQ(again.reason, "");
  }
}

TEST(RunningCopy, ASecondPathToTheFolderMeetsTheSameLock) {
  testsupport::TempDir dir;
  fs::create_directory(dir.file("prog"));
  fs::create_directory_symlink(dir.file("prog"), dir.file("linked"));
  ASSERT_EQ(lockProgramFolder(dir.file("linked")).state, State::Held);
  EXPECT_EQ(lockProgramFolder(dir.file("prog")).state, State::HeldByAnotherCopy);
  EXPECT_EQ(lockProgramFolder(dir.file("prog/.")).state, State::HeldByAnotherCopy);
  EXPECT_EQ(lockProgramFolder(dir.file("linked/")).state, State::HeldByAnotherCopy);
}

TEST(RunningCopy, DifferentFoldersAreHeldSideBySide) {
  testsupport::TempDir dir;
  fs::create_directories(dir.file("one/inner"));
  fs::create_directory(dir.file("two"));
  EXPECT_EQ(lockProgramFolder(dir.file("one")).state, State::Held);
  EXPECT_EQ(lockProgramFolder(dir.file("two")).state, State::Held);
  // A folder inside a held one is a folder of its own.
  EXPECT_EQ(lockProgramFolder(dir.file("one/inner")).state, State::Held);
}

// A copy that takes the lock in a child process and then waits, told to the
// parent through a pipe: 'H' held, 'A' held by another copy, 'U' unchecked.
class LockingChild {
 public:
  explicit LockingChild(const std::string& folder) {
    int ends[2];
    if (::pipe(ends) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ends[0]);
      const State state = lockProgramFolder(folder).state;
      const char told = state == State::Held ? 'H' : state == State::HeldByAnotherCopy ? 'A' : 'U';
      if (::write(ends[1], &told, 1) != 1) ::_exit(1);
      for (;;) ::pause();
    }
    ::close(ends[1]);
    if (pid_ > 0 && ::read(ends[0], &told_, 1) != 1) told_ = '?';
    ::close(ends[0]);
  }
  ~LockingChild() { kill(); }
  LockingChild(const LockingChild&) = delete;
  LockingChild& operator=(const LockingChild&) = delete;

  char told() const { return told_; }
  // Ends the child with SIGKILL, leaving it no step of its own, and reaps it.
  void kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  char told_ = '?';
};

TEST(RunningCopy, ACopyKilledWithSigkillLeavesTheFolderFreeForTheNext) {
  testsupport::TempDir dir;
  LockingChild first(dir.path());
  ASSERT_EQ(first.told(), 'H');
  EXPECT_EQ(lockProgramFolder(dir.path()).state, State::HeldByAnotherCopy);
  {
    // Nor does a third copy get it while the first runs.
    LockingChild third(dir.path());
    EXPECT_EQ(third.told(), 'A');
  }
  first.kill();
  EXPECT_EQ(lockProgramFolder(dir.path()).state, State::Held);
  EXPECT_TRUE(fs::is_empty(dir.path())) << "something was left behind";
}

// A program folder that takes no writes (also for root, where the file
// system keeps the immutable attribute) is held all the same, and locking
// creates or changes nothing in any folder.
TEST(RunningCopy, AFolderThatTakesNoWritesIsHeldAndNothingIsWrittenIntoIt) {
  testsupport::TempDir dir;
  fs::create_directory(dir.file("prog"));
  testsupport::writeFile(dir.file("prog/TalbrenRuvoveZaviZaredido.XML"), "settings\r\n");
  const auto before = testsupport::folderTree(dir.path());
  testsupport::ReadOnlyFile readOnly(dir.file("prog"));
  if (readOnly.ok()) {
    const std::string probe = dir.file("prog/probe");
    EXPECT_NE(::mkdir(probe.c_str(), 0700), 0) << "the folder still takes writes";
  }
  EXPECT_EQ(lockProgramFolder(dir.file("prog")).state, State::Held);
  EXPECT_EQ(lockProgramFolder(dir.file("prog")).state, State::HeldByAnotherCopy);
  readOnly.release();
  ::chmod(dir.file("prog").c_str(), 0700);
  EXPECT_EQ(testsupport::folderTree(dir.path()), before);
}

struct UncheckedCase {
  const char* name;
  // Makes what stands at the program folder's path in a temporary folder.
  std::function<void(const std::string& path)> make;
  int error;
  // Permission bits do not bind root.
  bool onlyWithoutRoot = false;
};

TEST(RunningCopy, AFolderThatCannotBeOpenedIsUncheckedWithTheReason) {
  const std::vector<UncheckedCase> cases{
      {"missing", [](const std::string&) {}, ENOENT},
      {"a plain file", [](const std::string& path) { testsupport::writeFile(path, "not a folder"); },
       ENOTDIR},
      {"unreadable",
       [](const std::string& path) {
         fs::create_directory(path);
         ::chmod(path.c_str(), 0);
       },
       EACCES, true},
  };
  for (const UncheckedCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.onlyWithoutRoot && ::geteuid() == 0) continue;
    testsupport::TempDir dir;
    const std::string path = dir.file("prog");
    c.make(path);
    const ProgramFolderLock lock = lockProgramFolder(path);
    EXPECT_EQ(lock.state, State::Unchecked);
    EXPECT_EQ(lock.reason, std::generic_category().message(c.error));
  }
}

}  // namespace
}  // namespace platform
