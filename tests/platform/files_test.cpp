#include "platform/files.h"
#include "platform/appending.h"
#include "platform/file_errors.h"
#include "platform/folder_entries.h"
#include "platform/new_files.h"
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include "platform/file_reader.h"
#include "support/faulty_files.h"
#include "support/test_platform.h"

#include <sys/sysmacros.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testsupport::ScopedEnv;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "talbren-files-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }
  std::string in(const std::string& name) const { return dir_ + "/" + name; }

  // The file error number an operation raises, or 0.
  template <typename F>
  static int errorOf(F&& f) {
    try {
      f();
    } catch (const FileError& e) {
      return e.number();
    }
    return 0;
  }

  std::string dir_;
};

TEST(FileErrorText, SharedTable) {
  struct Case {
    int number;
    const char* text;
  };
  const Case cases[] = {
      {52, "Bad Filename or Number"},
      {53, "File not Found"},
      {54, "Bad File Mode"},
      {55, "File already open"},
      {57, "Device I/o problem"},
      {58, "File already exists"},
      {59, "Bad Record length"},
      {61, "Disk full"},
      {62, "Input past end of file"},
      {63, "Bad Record Number"},
      {64, "Bad Filename"},
      {67, "To many files at the same time"},
      {68, "Device unavailable"},
      {70, "Permission denied"},
      {71, "Disk not ready"},
      {72, "Disk media error"},
      {74, "Can't rename files across different drives"},
      {75, "Path/File access error"},
      {76, "Path not found"},
      {fileerr::NameTooLong, "Filename too long"},
  };
  for (const auto& c : cases) EXPECT_EQ(fileErrorText(c.number), c.text) << c.number;
  for (int n : {0, 6, 51, 56, 60, 65, 69, 73, 77}) EXPECT_EQ(fileErrorText(n), "") << n;
}

TEST(FileErrorNumber, OperatingSystemErrors) {
  struct Case {
    int os;
    bool folderMissing;
    int number;
  };
  const Case cases[] = {
      {ENOENT, false, 53}, {ENOENT, true, 76},  {ENOTDIR, false, 76},        {EACCES, false, 70},
      {EPERM, false, 70},  {EROFS, false, 70},  {ENOSPC, false, 61},         {EDQUOT, false, 61},
      {EISDIR, false, 75}, {EMFILE, false, 67}, {ENFILE, false, 67},         {EIO, false, 57},
      {ENXIO, false, 68},  {ENODEV, false, 68}, {ENAMETOOLONG, false, 1064}, {EINVAL, false, 64},
      {EEXIST, false, 58}, {EXDEV, false, 74},  {EBUSY, false, 75},          {kNotRegularFile, false, 75},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fileErrorNumber(std::error_code(c.os, std::generic_category()), c.folderMissing), c.number)
        << c.os;
    EXPECT_EQ(fileErrorNumber(std::error_code(c.os, std::system_category()), c.folderMissing), c.number)
        << c.os;
  }
  EXPECT_EQ(fileErrorNumber(std::make_error_code(std::future_errc::no_state)), 75);
}

TEST(FileError, DescriptionIsTheTableText) {
  const FileError known(53, "/x/y");
  EXPECT_EQ(known.number(), 53);
  EXPECT_STREQ(known.what(), "File not Found");
  EXPECT_EQ(known.path(), "/x/y");
  const FileError other(99, "/x");
  EXPECT_EQ(other.description(), "File error 99");
  const RunError& asRunError = known;
  EXPECT_EQ(asRunError.number(), 53);
}

TEST_F(FilesTest, BytesRoundTrip) {
  const std::string data("A\0B\r\n\xFF\x80z", 8);
  writeBytes(in("f.DAT"), data);
  EXPECT_EQ(readBytes(in("f.DAT")), data);
  appendBytes(in("f.DAT"), "tail\r\n");
  EXPECT_EQ(readBytes(in("f.DAT")), data + "tail\r\n");
  writeBytes(in("f.DAT"), "new");
  EXPECT_EQ(readBytes(in("f.DAT")), "new");
  appendBytes(in("g.TXT"), "created");
  EXPECT_EQ(readBytes(in("g.TXT")), "created");
  writeBytes(in("empty"), "");
  EXPECT_EQ(readBytes(in("empty")), "");
}

TEST_F(FilesTest, MissingFileAndMissingFolderAreToldApart) {
  writeBytes(in("plain"), "x");
  EXPECT_EQ(errorOf([&] { readBytes(in("absent.TXT")); }), 53);
  EXPECT_EQ(errorOf([&] { readBytes(in("nofolder/absent.TXT")); }), 76);
  EXPECT_EQ(errorOf([&] { writeBytes(in("nofolder/new.TXT"), "x"); }), 76);
  EXPECT_EQ(errorOf([&] { appendBytes(in("nofolder/new.TXT"), "x"); }), 76);
  EXPECT_EQ(errorOf([&] { writeBytesAtomic(in("nofolder/new.XML"), "x"); }), 76);
  EXPECT_EQ(errorOf([&] { readBytes(in("plain/under-a-file")); }), 76);
  EXPECT_EQ(errorOf([&] { removeFile(in("absent.TXT")); }), 53);
  EXPECT_EQ(errorOf([&] { removeFile(in("nofolder/absent.TXT")); }), 76);
  EXPECT_EQ(errorOf([&] { listFolder(in("nofolder")); }), 76);
}

TEST_F(FilesTest, FolderWhereAFileIsExpected) {
  createFolder(in("sub"));
  EXPECT_EQ(errorOf([&] { readBytes(in("sub")); }), 75);
  EXPECT_EQ(errorOf([&] { writeBytes(in("sub"), "x"); }), 75);
  EXPECT_EQ(errorOf([&] { removeFile(in("sub")); }), 75);
}

TEST_F(FilesTest, ErrorCarriesThePathAndText) {
  try {
    readBytes(in("absent.TXT"));
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.path(), in("absent.TXT"));
    EXPECT_STREQ(e.what(), "File not Found");
  }
}

TEST_F(FilesTest, CreateFolderWithParentsAndExistenceChecks) {
  createFolder(in("a/b/c"));
  createFolder(in("a/b/c"));  // already there: fine
  EXPECT_TRUE(folderExists(in("a/b/c")));
  EXPECT_FALSE(fileExists(in("a/b/c")));
  writeBytes(in("a/b/c/f"), "x");
  EXPECT_TRUE(fileExists(in("a/b/c/f")));
  EXPECT_FALSE(folderExists(in("a/b/c/f")));
  EXPECT_FALSE(fileExists(in("none")));
  EXPECT_FALSE(folderExists(in("none")));
  EXPECT_FALSE(fileExists(""));
  EXPECT_NE(errorOf([&] { createFolder(in("a/b/c/f/g")); }), 0);
  removeFile(in("a/b/c/f"));
  EXPECT_FALSE(fileExists(in("a/b/c/f")));
}

TEST_F(FilesTest, AtomicWriteReplacesAndLeavesNoTemporaryFile) {
  writeBytes(in("cfg.XML"), "old content");
  ::chmod(in("cfg.XML").c_str(), 0640);
  writeBytesAtomic(in("cfg.XML"), "new content\r\n");
  EXPECT_EQ(readBytes(in("cfg.XML")), "new content\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(in("cfg.XML").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  writeBytesAtomic(in("fresh.XML"), "first");
  EXPECT_EQ(readBytes(in("fresh.XML")), "first");
  const auto entries = listFolder(dir_);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "cfg.XML");
  EXPECT_EQ(entries[1].name, "fresh.XML");
}

TEST_F(FilesTest, AtomicWriteOverAFolderFailsAndKeepsIt) {
  createFolder(in("cfg.XML"));
  writeBytes(in("cfg.XML/inside"), "kept");
  EXPECT_EQ(errorOf([&] { writeBytesAtomic(in("cfg.XML"), "new"); }), 75);
  EXPECT_TRUE(folderExists(in("cfg.XML")));
  EXPECT_EQ(readBytes(in("cfg.XML/inside")), "kept");
  const auto entries = listFolder(dir_);
  ASSERT_EQ(entries.size(), 1u) << "a temporary file was left behind";
  EXPECT_EQ(entries[0].name, "cfg.XML");
}

TEST_F(FilesTest, AtomicWriteNeverReplacesAReadOnlyFile) {
  writeBytes(in("cfg.XML"), "old content");
  testsupport::ReadOnlyFile readOnly(in("cfg.XML"));
  if (!readOnly.ok()) GTEST_SKIP() << "cannot make a file read-only here";
  EXPECT_EQ(errorOf([&] { writeBytesAtomic(in("cfg.XML"), "new"); }), 70);
  EXPECT_EQ(readBytes(in("cfg.XML")), "old content");
  EXPECT_EQ(listFolder(dir_).size(), 1u);
  EXPECT_EQ(errorOf([&] { writeBytes(in("cfg.XML"), "new"); }), 70);
}

// An append that fails part-way leaves the file exactly as it was, however
// far it got; the same bytes appended again later land once.
TEST_F(FilesTest, FailedAppendLeavesTheFileAsItWas) {
  const testsupport::WriteFault cases[] = {
      {"disk full part-way through", 7, ENOSPC, 0, "Disk full"},
      {"disk full after several short writes", 9, ENOSPC, 4, "Disk full"},
      {"disk full before the first byte", 0, ENOSPC, 0, "Disk full"},
      {"I/O error part-way through", 5, EIO, 3, "Device I/o problem"},
  };
  const std::string batch = "line 3\r\nline 4\r\nline 5\r\n";
  for (const testsupport::WriteFault& c : cases) {
    SCOPED_TRACE(c.what);
    writeBytes(in("rec.TXT"), "line 1\r\nline 2\r\n");
    testsupport::FaultyFiles faults;
    faults.fill(c);
    try {
      appendBytes(in("rec.TXT"), batch);
      ADD_FAILURE() << "the append did not fail";
    } catch (const FileError& e) {
      EXPECT_EQ(e.what(), std::string(c.message));
      EXPECT_EQ(e.landed(), 0u);
    }
    EXPECT_EQ(readBytes(in("rec.TXT")), "line 1\r\nline 2\r\n");
    // A file the failed append would have created is not left behind.
    EXPECT_NE(errorOf([&] { appendBytes(in("new.DAT"), batch); }), 0);
    EXPECT_FALSE(fileExists(in("new.DAT")));
    faults.makeRoom();
    appendBytes(in("rec.TXT"), batch);
    EXPECT_EQ(readBytes(in("rec.TXT")), "line 1\r\nline 2\r\n" + batch);
  }
}

// Lines wait for their file: a failed append keeps them all, and where the
// cut back failed too, only what did not reach the file is written next.
// Dropping the oldest lines never drops a line already begun in the file.
TEST_F(FilesTest, PendingLinesLeaveOnlyByWholeAppends) {
  PendingLines lines;
  lines.add("a1\r\na2\r\n");
  {
    testsupport::FaultyFiles faults;
    faults.fill(3);
    EXPECT_NE(errorOf([&] { lines.appendTo(in("f.TXT")); }), 0);
    EXPECT_EQ(lines.text(), "a1\r\na2\r\n");
    EXPECT_FALSE(fileExists(in("f.TXT")));
    faults.failCut = true;
    faults.fill(3);
    writeBytes(in("f.TXT"), "");
    EXPECT_NE(errorOf([&] { lines.appendTo(in("f.TXT")); }), 0);
  }
  // Three bytes stayed: "a1\r". The rest follows them, once.
  EXPECT_EQ(readBytes(in("f.TXT")), "a1\r");
  EXPECT_EQ(lines.text(), "\na2\r\n");
  lines.add("a3\r\na4\r\n");
  // Over the limit: the oldest whole lines go, the begun one stays.
  EXPECT_EQ(lines.dropOldest(6), 2u);
  EXPECT_EQ(lines.text(), "\na4\r\n");
  lines.appendTo(in("f.TXT"));
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(readBytes(in("f.TXT")), "a1\r\na4\r\n");
  // Nothing begun: whole lines from the front.
  lines.add("b1\r\nb2\r\nb3\r\n");
  EXPECT_EQ(lines.dropOldest(100), 0u);
  EXPECT_EQ(lines.dropOldest(5), 2u);
  EXPECT_EQ(lines.text(), "b3\r\n");
  EXPECT_EQ(lines.dropOldest(0), 1u);
  EXPECT_TRUE(lines.empty());
}

// A file whose folder takes no new file is written in place: at every step
// of the write the file holds the new text's beginning and the old text's
// end, never less than was there; at the end exactly the new text.
TEST_F(FilesTest, InPlaceWriteNeverEmptiesTheFile) {
  const std::string oldText = "old old old old old old\r\n";
  for (const char* fresh : {"new text, longer than the old one\r\n", "new\r\n"}) {
    const std::string newText = fresh;
    SCOPED_TRACE(newText);
    writeBytes(in("cfg.XML"), oldText);
    testsupport::FaultyFiles faults;
    faults.refuseNew = ".tmp-";
    faults.chunk = 4;
    std::vector<std::string> states;
    faults.afterStep = [&] { states.push_back(readBytes(in("cfg.XML"))); };
    writeBytesAtomic(in("cfg.XML"), newText);
    EXPECT_EQ(readBytes(in("cfg.XML")), newText);
    ASSERT_FALSE(states.empty());
    for (const std::string& st : states) {
      bool newBeginningOldEnd = st == newText;
      for (std::size_t k = 0; k <= newText.size(); ++k)
        newBeginningOldEnd =
            newBeginningOldEnd || st == newText.substr(0, k) + (k < oldText.size() ? oldText.substr(k) : "");
      EXPECT_TRUE(newBeginningOldEnd) << st;
    }
  }
}

// Temporary files that interrupted saves (a program killed while saving)
// left beside the file go with the next save, however it ends, those of a
// program still saving excepted.
TEST_F(FilesTest, AtomicWriteRemovesTheLeftoversOfInterruptedWrites) {
  // A process that has ended: a child reaped at once.
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ::waitpid(gone, nullptr, 0);
  const struct {
    const char* what;
    void (*save)(const std::string& path);
    const char* kept;
  } ways[] = {
      {"saved at once", [](const std::string& path) { writeBytesAtomic(path, "new"); }, "new"},
      {"written anew",
       [](const std::string& path) {
         NewFileWriter out(path);
         out.write("new");
         out.close();
       },
       "new"},
      {"written anew and given up",
       [](const std::string& path) {
         NewFileWriter out(path);
         out.write("new");
         out.abandon();
       },
       "old"},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.what);
    writeBytes(in("cfg.XML"), "old");
    const std::string stale = in("cfg.XML.tmp-" + std::to_string(gone));
    const std::string live = in("cfg.XML.tmp-" + std::to_string(::getppid()));
    const std::string other = in("other.XML.tmp-" + std::to_string(gone));
    for (const std::string& f : {stale, live, other}) writeBytes(f, "<half a sav");
    way.save(in("cfg.XML"));
    EXPECT_FALSE(fileExists(stale));
    EXPECT_TRUE(fileExists(live));
    EXPECT_TRUE(fileExists(other));
    EXPECT_EQ(readBytes(in("cfg.XML")), way.kept);
  }
}

// The two ways a file is saved anew: at once, and as a stream.
struct Save {
  const char* what;
  void (*run)(const std::string& path, std::string_view text);
};
constexpr Save kSaves[] = {
    {"at once", [](const std::string& path, std::string_view text) { writeBytesAtomic(path, text); }},
    {"as a stream",
     [](const std::string& path, std::string_view text) {
       NewFileWriter out(path);
       out.write(text);
       out.close();
     }},
};

// A link standing under the name of a save's temporary file is never
// followed: the save fails (75), the file the link points to keeps its
// bytes, a dangling link makes no file, and the saved file stays as it was.
TEST_F(FilesTest, ALinkUnderTheTemporaryNameIsNeverFollowed) {
  const std::string temporary = in("cfg.XML.tmp-" + std::to_string(::getpid()));
  for (const bool dangling : {false, true}) {
    for (const Save& save : kSaves) {
      SCOPED_TRACE(std::string(dangling ? "dangling link, " : "link, ") + save.what);
      writeBytes(in("cfg.XML"), "old");
      if (!dangling) writeBytes(in("theirs.txt"), "their bytes\r\n");
      fs::create_symlink(in("theirs.txt"), temporary);
      EXPECT_EQ(errorOf([&] { save.run(in("cfg.XML"), "new\r\n"); }), fileerr::PathFileAccess);
      if (dangling)
        EXPECT_FALSE(fs::exists(in("theirs.txt")));
      else
        EXPECT_EQ(readBytes(in("theirs.txt")), "their bytes\r\n");
      EXPECT_EQ(readBytes(in("cfg.XML")), "old");
      EXPECT_TRUE(fs::is_symlink(temporary));
      fs::remove(temporary);
      fs::remove(in("theirs.txt"));
    }
  }
}

// ---- Only regular files

// Each entry of a folder and its kind, none of them opened but a regular
// file: "file: <bytes>", "fifo", "device", "folder" or "-> <target>".
std::map<std::string, std::string> entryKinds(const std::string& folder) {
  std::map<std::string, std::string> kinds;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
    std::string& kind = kinds[e.path().filename().string()];
    switch (e.symlink_status().type()) {
      case fs::file_type::regular:
        kind = "file: " + testsupport::readFile(e.path().string());
        break;
      case fs::file_type::fifo:
        kind = "fifo";
        break;
      case fs::file_type::character:
        kind = "device";
        break;
      case fs::file_type::directory:
        kind = "folder";
        break;
      case fs::file_type::symlink:
        kind = "-> " + fs::read_symlink(e.path()).string();
        break;
      default:
        kind = "other";
        break;
    }
  }
  return kinds;
}

// The file error an operation raises and the path it names; {0, ""} when it
// raises none.
template <typename F>
std::pair<int, std::string> failureOf(F&& f) {
  try {
    f();
  } catch (const FileError& e) {
    return {e.number(), e.path()};
  }
  return {0, ""};
}

// One way the program opens a file by its name.
struct Opener {
  const char* what;
  void (*run)(const std::string& path);
  // It replaces what a link under the name points to, and names that.
  bool followsToReplace;
};
const Opener kOpeners[] = {
    {"appended to", [](const std::string& path) { appendBytes(path, "line 1\r\n"); }, false},
    {"read whole", [](const std::string& path) { readBytes(path); }, false},
    {"read for playback", [](const std::string& path) { const FileReader reader(path); }, false},
    {"saved at once", [](const std::string& path) { writeBytesAtomic(path, "new\r\n"); }, true},
    {"saved in place",
     [](const std::string& path) {
       testsupport::FaultyFiles faults;
       faults.refuseNew = ".tmp-";
       writeBytesAtomic(path, "new\r\n");
     },
     true},
    {"written anew",
     [](const std::string& path) {
       NewFileWriter out(path);
       out.write("new\r\n");
       out.close();
     },
     true},
};

// A FIFO under the name of a file the program opens, or behind a link
// standing there, is a failed access to that file (75), told at once: no
// open waits for a reader or a writer that never comes. The FIFO stays as
// it stands and nothing is left beside it.
TEST_F(FilesTest, AFifoUnderTheNameIsAFailedAccessAndNothingWaits) {
  int n = 0;
  for (const bool behindALink : {false, true}) {
    for (const Opener& opener : kOpeners) {
      SCOPED_TRACE(std::string(opener.what) + (behindALink ? ", behind a link" : ""));
      const std::string folder = in(std::to_string(++n));
      createFolder(folder);
      const std::string fifo = folder + "/TBRC_102612.TXT";
      ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
      std::string name = fifo;
      if (behindALink) {
        name = folder + "/chosen.txt";
        fs::create_symlink(fifo, name);
      }
      const auto before = entryKinds(folder);
      const std::string named = behindALink && opener.followsToReplace ? fifo : name;
      EXPECT_EQ(failureOf([&] { testsupport::withoutWaitingOn(fifo, [&] { opener.run(name); }); }),
                std::pair(fileerr::PathFileAccess, named));
      EXPECT_EQ(entryKinds(folder), before);
    }
  }
}

// A FIFO under the name of a save's temporary file: the save fails (75) at
// once, naming the file saved, which keeps its bytes; the FIFO stays.
TEST_F(FilesTest, AFifoUnderTheTemporaryNameFailsTheSaveWithoutWaiting) {
  const std::string temporary = in("cfg.XML.tmp-" + std::to_string(::getpid()));
  for (const Save& save : kSaves) {
    SCOPED_TRACE(save.what);
    writeBytes(in("cfg.XML"), "old");
    ASSERT_EQ(::mkfifo(temporary.c_str(), 0644), 0);
    const auto before = entryKinds(dir_);
    EXPECT_EQ(failureOf([&] {
                testsupport::withoutWaitingOn(temporary, [&] { save.run(in("cfg.XML"), "new\r\n"); });
              }),
              std::pair(fileerr::PathFileAccess, in("cfg.XML")));
    EXPECT_EQ(entryKinds(dir_), before);
    fs::remove(temporary);
  }
}

// A FIFO put under the name between the look at it and its open, as another
// program could: the open itself finds it out. Still a failed access (75),
// not "Device unavailable", and nothing waits.
TEST_F(FilesTest, AFifoPutUnderTheNameJustBeforeItsOpenIsRefusedToo) {
  struct Case {
    const char* what;
    std::string fifo;
    std::function<void()> run;
    std::string named;
  };
  const Case cases[] = {
      {"appended to", in("rec.TXT"), [&] { appendBytes(in("rec.TXT"), "line 1\r\n"); }, in("rec.TXT")},
      {"read whole", in("cfg.XML"), [&] { readBytes(in("cfg.XML")); }, in("cfg.XML")},
      {"its temporary file", in("new.XML.tmp-" + std::to_string(::getpid())),
       [&] { writeBytesAtomic(in("new.XML"), "new\r\n"); }, in("new.XML")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::FaultyFiles faults;
    faults.beforeOpen = [&](const std::string& path) {
      if (path == c.fifo) ::mkfifo(path.c_str(), 0644);
    };
    EXPECT_EQ(failureOf([&] { testsupport::withoutWaitingOn(c.fifo, c.run); }),
              std::pair(fileerr::PathFileAccess, c.named));
    EXPECT_EQ(entryKinds(dir_),
              (std::map<std::string, std::string>{{fs::path(c.fifo).filename().string(), "fifo"}}));
    fs::remove(c.fifo);
  }
}

// A device is never used as a file: written to, it would swallow the lines
// or the settings; read, it gives nothing or never ends. Each opener fails
// (75) and the device stays as it stands.
TEST_F(FilesTest, ADeviceUnderTheNameIsNeverWrittenOrRead) {
  // Read through a link to /dev/null, which takes no rights of its own.
  fs::create_symlink("/dev/null", in("null.DAT"));
  EXPECT_EQ(failureOf([&] { readBytes(in("null.DAT")); }),
            std::pair(fileerr::PathFileAccess, in("null.DAT")));
  EXPECT_EQ(failureOf([&] { const FileReader reader(in("null.DAT")); }),
            std::pair(fileerr::PathFileAccess, in("null.DAT")));

  // A device node of its own under the name, as /dev/null is.
  const std::string device = in("TBRC_102612.TXT");
  if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
    GTEST_SKIP() << "cannot make a device node here: " << std::strerror(errno);
  const auto before = entryKinds(dir_);
  for (const Opener& opener : kOpeners) {
    SCOPED_TRACE(opener.what);
    EXPECT_EQ(failureOf([&] { opener.run(device); }), std::pair(fileerr::PathFileAccess, device));
    EXPECT_EQ(entryKinds(dir_), before);
  }
}

// ---- Names as long as the file system takes

// A name of `bytes` bytes: the UTF-8 `character` repeated, after as many
// plain letters as make up the length.
std::string nameOf(std::size_t bytes, std::string_view character) {
  std::string name(bytes % character.size(), 'x');
  for (std::size_t i = 0; i < bytes / character.size(); ++i) name += character;
  return name;
}

// Whether a name is whole UTF-8 characters, none cut.
bool wholeCharacters(std::string_view name) {
  for (std::size_t at = 0; at < name.size();) {
    const auto lead = static_cast<unsigned char>(name[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || at + length > name.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(name[at + k]) & 0xC0) != 0x80) return false;
    at += length;
  }
  return true;
}

// Every name the file system takes (up to 255 bytes) is saved, at once or as
// a stream, new and over a file standing there: its temporary file's name
// is shortened to fit, cut between two characters. A name one byte longer
// is refused as too long before anything is written.
TEST_F(FilesTest, EveryNameTheFileSystemTakesIsSaved) {
  for (const Save& save : kSaves) {
    for (const std::string_view character : {"\xC3\xA9", "\xE2\x82\xAC"}) {
      for (const std::size_t bytes : {std::size_t{254}, std::size_t{255}}) {
        const std::string name = nameOf(bytes, character);
        for (const bool over : {false, true}) {
          SCOPED_TRACE(std::string(save.what) + ", " + std::to_string(bytes) + " bytes" +
                       (over ? ", over" : ""));
          if (over) writeBytes(in(name), "old\r\n");
          std::vector<std::string> temporaries;
          {
            testsupport::FaultyFiles faults;
            faults.beforeOpen = [&](const std::string& path) {
              if (path.find(".tmp-") != std::string::npos)
                temporaries.push_back(fs::path(path).filename().string());
            };
            save.run(in(name), "saved\r\n");
          }
          EXPECT_EQ(entryKinds(dir_), (std::map<std::string, std::string>{{name, "file: saved\r\n"}}));
          ASSERT_EQ(temporaries.size(), 1u);
          EXPECT_LE(temporaries[0].size(), 255u);
          EXPECT_TRUE(wholeCharacters(temporaries[0])) << temporaries[0];
          fs::remove(in(name));
        }
      }
    }
  }

  const std::string tooLong = in(nameOf(256, "\xC3\xA9"));
  for (const Save& save : kSaves)
    EXPECT_EQ(failureOf([&] { save.run(tooLong, "saved\r\n"); }), std::pair(fileerr::NameTooLong, tooLong));
  EXPECT_EQ(failureOf([&] { appendBytes(tooLong, "line 1\r\n"); }), std::pair(fileerr::NameTooLong, tooLong));
  EXPECT_TRUE(listFolder(dir_).empty());
  EXPECT_EQ(fileErrorMessage(fileerr::NameTooLong, "Error Number at Save New File ", tooLong),
            "Filename too long\r\n\r\nFilename > " + tooLong);
}

// The temporary files that killed saves of a long name left are recognised
// as exactly what a save makes, whatever the length of the process number,
// and the next save removes those whose process has gone; names that only
// look alike, and a save of a running program, stay.
TEST_F(FilesTest, LeftoversOfLongNamesAreRemovedWhateverTheProcessNumber) {
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ::waitpid(gone, nullptr, 0);
  // "x" and 127 two-byte characters.
  const std::string name = nameOf(255, "\xC3\xA9");
  // A save by process `pid` names its temporary file with the longest run
  // of whole characters of the name that leaves room, within 255 bytes, for
  // ".tmp-" and the number; `less` bytes shorter, it is another file's.
  const auto temporaryOf = [&](const std::string& pid, std::size_t less) {
    std::size_t keep = 1;
    while (keep + 2 <= 255 - 5 - pid.size()) keep += 2;
    return in(name.substr(0, keep - less) + ".tmp-" + pid);
  };
  // Numbers above the largest a process can have belong to none.
  const std::vector<std::string> stale = {temporaryOf(std::to_string(gone), 0), temporaryOf("4194305", 0),
                                          temporaryOf("99999999", 0), temporaryOf("999999999", 0),
                                          temporaryOf("2147483647", 0)};
  const std::vector<std::string> kept = {temporaryOf(std::to_string(::getppid()), 0),
                                         temporaryOf(std::to_string(gone), 2)};
  for (const std::vector<std::string>* files : {&stale, &kept})
    for (const std::string& f : *files) writeBytes(f, "<half a sav");
  writeBytesAtomic(in(name), "new");
  for (const std::string& f : stale) EXPECT_FALSE(fileExists(f)) << f;
  for (const std::string& f : kept) EXPECT_TRUE(fileExists(f)) << f;
  EXPECT_EQ(readBytes(in(name)), "new");
}

TEST_F(FilesTest, ListingIsSortedWithSizesAndTimes) {
  writeBytes(in("b.txt"), "hello");
  writeBytes(in("a.DAT"), "");
  writeBytes(in("C.TXT"), std::string(70000, 'x'));
  createFolder(in("sub"));
  // Sizes beyond 32 bits: a sparse file takes no space.
  writeBytes(in("big.DAT"), "");
  fs::resize_file(in("big.DAT"), 5'368'709'120ULL);

  const std::time_t now = std::time(nullptr);
  const auto entries = listFolder(dir_ + "/");
  ASSERT_EQ(entries.size(), 5u);
  const char* names[] = {"C.TXT", "a.DAT", "b.txt", "big.DAT", "sub"};
  const std::uint64_t sizes[] = {70000, 0, 5, 5'368'709'120ULL};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& e = entries[i];
    EXPECT_EQ(e.name, names[i]);
    EXPECT_EQ(e.path, dir_ + "/" + names[i]);
    EXPECT_EQ(e.isFolder, i == 4) << e.name;
    if (i < 4) {
      EXPECT_EQ(e.size, sizes[i]) << e.name;
    }
    for (const DateTime& t : {e.created, e.modified}) {
      std::tm tm{};
      tm.tm_year = t.year - 1900;
      tm.tm_mon = t.month - 1;
      tm.tm_mday = t.day;
      tm.tm_hour = t.hour;
      tm.tm_min = t.minute;
      tm.tm_sec = t.second;
      tm.tm_isdst = -1;
      EXPECT_LE(std::abs(std::difftime(std::mktime(&tm), now)), 120.0) << e.name;
    }
  }
}

// A file written anew takes the old one's place only when closed: a reader
// of the old file keeps its bytes, and no temporary file stays behind.
TEST_F(FilesTest, NewFileReplacesTheOldOneWhichItsReaderStillReads) {
  writeBytes(in("loaded.DAT"), "loaded record\r\n");
  ::chmod(in("loaded.DAT").c_str(), 0640);
  const FileReader reader(in("loaded.DAT"));
  {
    NewFileWriter out(in("loaded.DAT"));
    out.write("row 1\r\n");
    out.write(std::string(300000, 'x') + "\r\n");
    EXPECT_EQ(readBytes(in("loaded.DAT")), "loaded record\r\n");
    out.close();
  }
  EXPECT_EQ(readBytes(in("loaded.DAT")), "row 1\r\n" + std::string(300000, 'x') + "\r\n");
  std::string old(15, '\0');
  EXPECT_EQ(reader.readAt(0, old.data(), old.size()), 15u);
  EXPECT_EQ(old, "loaded record\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(in("loaded.DAT").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(listFolder(dir_).size(), 1u);

  // Never closed: nothing changes and nothing stays behind.
  {
    NewFileWriter out(in("loaded.DAT"));
    out.write("lost\r\n");
  }
  EXPECT_EQ(readBytes(in("loaded.DAT")).substr(0, 7), "row 1\r\n");
  EXPECT_EQ(listFolder(dir_).size(), 1u);
}

TEST_F(FilesTest, NewFileIsRefusedWhereOpeningItForWritingWouldBe) {
  EXPECT_EQ(errorOf([&] { NewFileWriter out(in("missing/out.txt")); }), 76);
  EXPECT_FALSE(folderExists(in("missing")));
  createFolder(in("folder"));
  EXPECT_EQ(errorOf([&] { NewFileWriter out(in("folder")); }), 75);
  writeBytes(in("kept.txt"), "kept");
  testsupport::ReadOnlyFile readOnly(in("kept.txt"));
  if (!readOnly.ok()) GTEST_SKIP() << "cannot make a file read-only here";
  EXPECT_EQ(errorOf([&] { NewFileWriter out(in("kept.txt")); }), 70);
  readOnly.release();
  EXPECT_EQ(readBytes(in("kept.txt")), "kept");
  EXPECT_EQ(listFolder(dir_).size(), 2u);
}

// Every entry of a folder: a link as where it points, a file as its bytes.
std::map<std::string, std::string> folderSnapshot(const std::string& folder) {
  std::map<std::string, std::string> entries;
  for (const fs::directory_entry& e : fs::directory_iterator(folder))
    entries[e.path().filename().string()] =
        e.is_symlink() ? "-> " + fs::read_symlink(e.path()).string() : readBytes(e.path().string());
  return entries;
}

// What stands under a name when a writer is made.
enum class Stood { Nothing, File, Link, DanglingLink };
void standUnder(const std::string& folder, const std::string& name, Stood stood) {
  const std::string target = folder + "/" + name;
  if (stood == Stood::File) writeBytes(target, "old bytes\r\n");
  if (stood == Stood::Link) {
    writeBytes(folder + "/elsewhere.txt", "old bytes\r\n");
    fs::create_symlink("elsewhere.txt", target);
  }
  if (stood == Stood::DanglingLink) fs::create_symlink("gone.txt", target);
}

// One way for a file written anew not to complete.
struct NotComplete {
  const char* what;
  std::optional<testsupport::WriteFault> fault;
  bool giveUp;  // abandon(), else close()
  // A write long enough to go out at once fails before the end.
  bool failsInAWrite = false;
};

// Writes three lines and ends the writer the way `way` says, expecting its
// error where `fails`; returns how the writer ended.
NewFileWriter::Ending endNotComplete(const std::string& target, const NotComplete& way, bool fails) {
  testsupport::FaultyFiles faults;
  if (way.fault) faults.fill(*way.fault);
  NewFileWriter out(target);
  EXPECT_EQ(out.ending(), NewFileWriter::Ending::Open);
  out.write("line one\r\nline two\r\nline three\r\n");
  if (way.failsInAWrite) {
    try {
      out.write(std::string(300000, 'x'));
      ADD_FAILURE() << "the long write did not fail";
    } catch (const FileError& e) {
      EXPECT_EQ(e.number(), fileerr::DiskFull);
    }
  }
  try {
    if (way.giveUp)
      out.abandon();
    else
      out.close();
    EXPECT_FALSE(fails) << "the writer did not fail";
  } catch (const FileError& e) {
    EXPECT_TRUE(fails) << e.what();
    EXPECT_EQ(e.what(), std::string(way.fault ? way.fault->message : ""));
  }
  return out.ending();
}

// A file written anew that does not complete, through a failed write told
// by a write or at close, or given up, never harms what stood under its name
// when the writer was made: a file, a link to one or a dangling link stays
// exactly as it was, and nothing of the writer's stays behind. Under a free
// name the whole lines written so far take the name, the gathered ones of a
// writer given up too.
TEST_F(FilesTest, NewFileNotCompleteKeepsWhatStoodOrItsWholeLines) {
  const testsupport::WriteFault full{"", 25, ENOSPC, 0, "Disk full"};
  const NotComplete ways[] = {
      {"disk full in a line", full, false},
      {"disk full in short writes", testsupport::WriteFault{"", 25, ENOSPC, 3, "Disk full"}, false},
      {"I/O error before any byte", testsupport::WriteFault{"", 0, EIO, 0, "Device I/o problem"}, false},
      {"given up", std::nullopt, true},
      {"given up as the disk fills", full, true},
      {"disk full in a write, then closed", full, false, true},
      {"disk full in a write, then given up", full, true, true},
  };
  int n = 0;
  for (const NotComplete& way : ways) {
    for (const Stood stood : {Stood::Nothing, Stood::File, Stood::Link, Stood::DanglingLink}) {
      SCOPED_TRACE(std::string(way.what) + ", stood " + std::to_string(static_cast<int>(stood)));
      const std::string folder = in(std::to_string(++n));
      createFolder(folder);
      standUnder(folder, "out.txt", stood);
      const auto before = folderSnapshot(folder);
      // Given up, it writes nothing more over what stood there, nor after
      // a failed write.
      const bool fails = way.fault && (!way.giveUp || (stood == Stood::Nothing && !way.failsInAWrite));
      const NewFileWriter::Ending ending = endNotComplete(folder + "/out.txt", way, fails);
      if (stood != Stood::Nothing) {
        EXPECT_EQ(ending, NewFileWriter::Ending::OldFile);
        EXPECT_EQ(folderSnapshot(folder), before);
        continue;
      }
      EXPECT_EQ(ending, NewFileWriter::Ending::Part);
      const std::string kept = !way.fault            ? "line one\r\nline two\r\nline three\r\n"
                               : way.fault->room > 0 ? "line one\r\nline two\r\n"
                                                     : "";
      EXPECT_EQ(folderSnapshot(folder), (std::map<std::string, std::string>{{"out.txt", kept}}));
    }
  }
}

// The lines of a writer given up take the name only while it is free: a file
// put there meanwhile stays, and the writer's lines go.
TEST_F(FilesTest, NewFileGivenUpNeverTakesANameTakenMeanwhile) {
  NewFileWriter out(in("out.txt"));
  out.write("line one\r\n");
  writeBytes(in("out.txt"), "theirs");
  EXPECT_EQ(errorOf([&] { out.abandon(); }), 58);
  EXPECT_EQ(out.ending(), NewFileWriter::Ending::Nothing);
  EXPECT_EQ(readBytes(in("out.txt")), "theirs");
  EXPECT_EQ(listFolder(dir_).size(), 1u);
}

// A folder that vanishes while a file is written into it is told as the
// missing path it is, however the writer ends.
// A save whose bytes cannot be made durable on the disk fails: the file it
// was to replace (a loaded playback file, say) stays as it was, rather than
// come back empty or short after a power cut, and nothing else stays behind.
TEST_F(FilesTest, SaveThatCannotBeMadeDurableKeepsTheOldFile) {
  for (const Save& save : kSaves) {
    SCOPED_TRACE(save.what);
    writeBytes(in("loaded.DAT"), "loaded record\r\n");
    testsupport::FaultyFiles faults;
    faults.failSync = EIO;
    EXPECT_EQ(errorOf([&] { save.run(in("loaded.DAT"), "row 1\r\n"); }), fileerr::DeviceIO);
    EXPECT_EQ(folderSnapshot(dir_),
              (std::map<std::string, std::string>{{"loaded.DAT", "loaded record\r\n"}}));
  }
}

TEST_F(FilesTest, NewFileWhoseFolderVanishedIsAMissingPath) {
  for (const bool giveUp : {false, true}) {
    SCOPED_TRACE(giveUp ? "given up" : "closed");
    createFolder(in("sub"));
    NewFileWriter out(in("sub/out.txt"));
    out.write("line one\r\n");
    fs::remove_all(in("sub"));
    EXPECT_EQ(errorOf([&] { giveUp ? out.abandon() : out.close(); }), fileerr::PathNotFound);
    EXPECT_EQ(out.ending(), NewFileWriter::Ending::Nothing);
    EXPECT_FALSE(folderExists(in("sub")));
  }
}

TEST_F(FilesTest, RemovingAListedFileTakesExactlyThatFile) {
  for (const char* name : {"a*b", "ab", "aXb"}) writeBytes(in(name), "x");
  const ListedFolder folder(dir_);
  folder.remove("a*b");
  EXPECT_FALSE(fileExists(in("a*b")));
  EXPECT_TRUE(fileExists(in("ab")));
  EXPECT_TRUE(fileExists(in("aXb")));
  // Gone already: removed.
  EXPECT_EQ(errorOf([&] { folder.remove("a*b"); }), 0);
  // Never a folder, never a read-only file (also for a user who could).
  createFolder(in("sub"));
  EXPECT_EQ(errorOf([&] { folder.remove("sub"); }), 75);
  EXPECT_TRUE(folderExists(in("sub")));
  ::chmod(in("ab").c_str(), 0444);
  EXPECT_EQ(errorOf([&] { folder.remove("ab"); }), 70);
  EXPECT_TRUE(fileExists(in("ab")));
  try {
    folder.remove("ab");
  } catch (const FileError& e) {
    EXPECT_EQ(e.path(), in("ab"));
  }
  // A folder that is not there fails every removal.
  EXPECT_EQ(errorOf([&] { ListedFolder(in("none")).remove("ab"); }), 76);
}

// A name is an entry of the folder and nothing else: one that would name a
// path through the folder, or the folder itself or its parent, is refused
// and nothing changes, even where a link would lead to a file by it.
TEST_F(FilesTest, ListedFolderRefusesNamesThatAreNotEntries) {
  createFolder(in("rec"));
  createFolder(in("out"));
  writeBytes(in("out/b.DAT"), "outside");
  fs::create_symlink(in("out"), in("rec/a"));
  writeBytes(in("rec/x"), "x");
  const ListedFolder folder(in("rec"));
  for (const std::string& name : {std::string("a/b.DAT"), std::string("/b.DAT"), std::string(""),
                                  std::string("."), std::string(".."), std::string("x\0y", 3)}) {
    EXPECT_EQ(errorOf([&] { folder.remove(name); }), 64) << name;
  }
  EXPECT_EQ(readBytes(in("out/b.DAT")), "outside");
  EXPECT_EQ(readBytes(in("rec/x")), "x");
  EXPECT_TRUE(folderExists(in("rec")));
}

// A link is listed as itself: its own size and never a folder, whatever it
// points to, dangling or not.
TEST_F(FilesTest, ListingShowsLinksAsTheirOwnEntries) {
  createFolder(in("rec"));
  createFolder(in("out"));
  writeBytes(in("out/big.DAT"), std::string(5000, 'x'));
  const std::string toFile = in("out/big.DAT");
  const std::string toFolder = in("out");
  const std::string dangling = in("out/none");
  fs::create_symlink(toFile, in("rec/file.lnk"));
  fs::create_symlink(toFolder, in("rec/folder.lnk"));
  fs::create_symlink(dangling, in("rec/gone.lnk"));
  const auto entries = listFolder(in("rec"));
  ASSERT_EQ(entries.size(), 3u);
  const std::string targets[] = {toFile, toFolder, dangling};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(entries[i].name);
    EXPECT_FALSE(entries[i].isFolder);
    EXPECT_EQ(entries[i].size, targets[i].size());
    EXPECT_GT(entries[i].createdAt, 0);
  }
}

TEST(NativePath, DriveLettersMapToTheHomeFolder) {
  ScopedEnv home("HOME", "/home/pilot");
  struct Case {
    const char* setting;
    const char* native;
  };
  const Case cases[] = {
      {"C:\\RAZERI VAREROZE", "/home/pilot/RAZERI VAREROZE"},
      {"D:\\a\\b", "/home/pilot/a/b"},
      {"c:/x", "/home/pilot/x"},
      {"C:", "/home/pilot"},
      {"C:\\", "/home/pilot"},
      {"C:data", "/home/pilot/data"},
      {"/tmp/x", "/tmp/x"},
      {"rel\\sub\\f.txt", "rel/sub/f.txt"},
      {"rel/f.txt", "rel/f.txt"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(nativePath(c.setting), c.native) << c.setting;

  ScopedEnv slashHome("HOME", "/home/pilot/");
  EXPECT_EQ(nativePath("C:\\x"), "/home/pilot/x");
}

TEST(JoinPath, OneSeparator) {
  ScopedEnv home("HOME", "/home/pilot");
  EXPECT_EQ(joinPath("C:\\RAZERI VAREROZE", "TBRC_121026.TXT"),
            "/home/pilot/RAZERI VAREROZE/TBRC_121026.TXT");
  EXPECT_EQ(joinPath("C:\\dir\\", "a"), "/home/pilot/dir/a");
  EXPECT_EQ(joinPath("/tmp/", "a"), "/tmp/a");
  EXPECT_EQ(joinPath("/tmp", "a"), "/tmp/a");
  EXPECT_EQ(joinPath("", "a"), "a");
  EXPECT_EQ(joinPath("/opt/prog", "\\Recorder.ico"), "/opt/prog/Recorder.ico");
  EXPECT_EQ(joinPath("/opt/prog", "photo\\GPS_GREEN_Small.bmp"), "/opt/prog/photo/GPS_GREEN_Small.bmp");
}

TEST(SplitPath, FolderNameAndExtension) {
  struct Case {
    const char* path;
    PathParts parts;
  };
  const Case cases[] = {
      {"/home/u/RAZERI VAREROZE/TBRC_EFIS_101908_14.DAT",
       {"", "/home/u/RAZERI VAREROZE", "TBRC_EFIS_101908_14.DAT", "TBRC_EFIS_101908_14", "DAT"}},
      {"log.csv", {"", "", "log.csv", "log", "csv"}},
      {"/x.TXT", {"", "/", "x.TXT", "x", "TXT"}},
      {"C:\\a\\b.txt", {"C:", "C:\\a", "b.txt", "b", "txt"}},
      {"C:\\b.txt", {"C:", "C:\\", "b.txt", "b", "txt"}},
      {"dir.d/noext", {"", "dir.d", "noext", "noext", ""}},
      {"a/b.c.d", {"", "a", "b.c.d", "b.c", "d"}},
  };
  for (const auto& c : cases) {
    const PathParts p = splitPath(c.path);
    EXPECT_EQ(p.drive, c.parts.drive) << c.path;
    EXPECT_EQ(p.folder, c.parts.folder) << c.path;
    EXPECT_EQ(p.name, c.parts.name) << c.path;
    EXPECT_EQ(p.baseName, c.parts.baseName) << c.path;
    EXPECT_EQ(p.extension, c.parts.extension) << c.path;
  }
}

TEST(ProgramFolder, EnvironmentFirstThenExecutableFolder) {
  {
    ScopedEnv dir("TALBREN_PROGRAM_DIR", "/opt/talbren");
    EXPECT_EQ(programFolder(), "/opt/talbren");
  }
  for (const char* value : {static_cast<const char*>(nullptr), ""}) {
    ScopedEnv dir("TALBREN_PROGRAM_DIR", value);
    const std::string folder = programFolder();
    EXPECT_TRUE(fileExists(joinPath(folder, "test_platform"))) << folder;
  }
}

TEST(HomeFolder, FromEnvironmentOrAccount) {
  {
    ScopedEnv home("HOME", "/home/pilot");
    EXPECT_EQ(homeFolder(), "/home/pilot");
  }
  ScopedEnv noHome("HOME", nullptr);
  const passwd* account = ::getpwuid(::getuid());
  if (account != nullptr && account->pw_dir != nullptr && *account->pw_dir != '\0') {
    EXPECT_EQ(homeFolder(), account->pw_dir);
  } else {
    EXPECT_FALSE(homeFolder().empty());
  }
}

}  // namespace
}  // namespace platform
