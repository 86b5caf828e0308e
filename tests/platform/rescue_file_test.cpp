// A rescue file gathers what the last writes of several ends could not put
// into one file: records of each end stand under their own heading, which is
// written in front of them where the rescue file does not already end under
// it.

#include "platform/rescue.h"

#include <gtest/gtest.h>

#include <fcntl.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "support/test_platform.h"

namespace platform {
namespace {

constexpr std::string_view kMark = "COMPUTER TIME\t";
const std::string kWide = "COMPUTER TIME\tUNITS\tGPS COMM\tEFIS COMM\tEMS COMM\t\r\n";
const std::string kNarrow = "COMPUTER TIME\tUNITS\tEFIS COMM\t\r\n";
const std::string kNote = "Grand Rapids Monitor\r\n";

std::string records(const std::string& tag, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += "1200:0" + std::to_string(i % 10) + "\t" + tag + "\t\r\n";
  return out;
}

class RescueFileTest : public testing::Test {
 protected:
  std::string target() const { return rescueFolder() + "/TBRC_121326.TXT"; }
  // Rescues the lines, standing under `heading`, after `lead`.
  std::string rescueRecords(const std::string& text, const std::string& heading,
                            const std::string& lead = {}) {
    Unwritten lines;
    lines.path = home.file("rec/TBRC_121326.TXT");
    lines.why = "Disk full";
    lines.count = 1;
    lines.one = "record";
    lines.many = "records";
    lines.lead = lead;
    lines.text = text;
    lines.heading = heading;
    lines.headingMark = kMark;
    return rescue(lines);
  }

  testsupport::TempDir program;
  testsupport::TempDir home;
  testsupport::ProgramEnvironment environment{program.path(), home.path()};
};

struct Case {
  const char* name;
  std::string before;  // the rescue file as an earlier end left it; absent when empty
  std::string lead;
  std::string heading;
  std::string text;
  std::string after;
};

TEST_F(RescueFileTest, RecordsStandUnderTheirOwnHeading) {
  const std::string a = records("A", 3);
  const std::string b = records("B", 2);
  const std::vector<Case> cases{
      {"new file", "", "", kWide, a, kWide + a},
      {"same heading last", kWide + a, "", kWide, b, kWide + a + b},
      {"other heading last", kWide + a, "", kNarrow, b, kWide + a + kNarrow + b},
      {"own heading earlier, another last", kNarrow + a + kWide + a, "", kNarrow, b,
       kNarrow + a + kWide + a + kNarrow + b},
      {"no heading in the file", a, "", kWide, b, a + kWide + b},
      {"a line longer than the heading", kWide.substr(0, kWide.size() - 2) + "X\t\r\n" + a, "", kWide, b,
       kWide.substr(0, kWide.size() - 2) + "X\t\r\n" + a + kWide + b},
      {"the mark inside a line is no heading", kWide + "x" + kNarrow + a, "", kNarrow, b,
       kWide + "x" + kNarrow + a + kNarrow + b},
      {"text that begins with its own heading", kWide + a, "", "", kNarrow + b, kWide + a + kNarrow + b},
      {"note and heading, same columns", kNote + kWide + a, "", kNote + kWide, b, kNote + kWide + a + b},
      {"rest of a line first, then the heading", kWide + a, "\t0\t\r\n", kNarrow, b,
       kWide + a + "\t0\t\r\n" + kNarrow + b},
      {"rest of a line into a new file", "", "\t0\t\r\n", kWide, a, "\t0\t\r\n" + kWide + a},
      {"rest of a line alone", kWide + a, "\t0\t\r\n", kNarrow, "", kWide + a + "\t0\t\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(rescueFolder());
    if (!c.before.empty()) {
      std::filesystem::create_directories(rescueFolder());
      testsupport::writeFile(target(), c.before);
    }
    const std::string told = rescueRecords(c.text, c.heading, c.lead);
    EXPECT_TRUE(told.ends_with("; they are in " + target())) << told;
    EXPECT_EQ(testsupport::readFile(target()), c.after);
  }
}

// The file is read back from its end a piece at a time: the last heading is
// found however far back it stands, also where it spans two pieces.
TEST_F(RescueFileTest, TheLastHeadingIsFoundFarBackAndAcrossPieces) {
  std::filesystem::create_directories(rescueFolder());
  const std::string many = records("A", 20000);
  for (std::size_t spanAt : {std::size_t{0}, std::size_t{5}, kWide.size() - 1}) {
    SCOPED_TRACE(spanAt);
    // What follows the heading puts a piece boundary `spanAt` bytes into it.
    const std::string tail = many.substr(0, 65536 - (kWide.size() - spanAt));
    for (const auto& [heading, owed] : {std::pair{kWide, false}, std::pair{kNarrow, true}}) {
      testsupport::writeFile(target(), kNarrow + many + kWide + tail);
      rescueRecords(records("B", 1), heading);
      EXPECT_EQ(testsupport::readFile(target()),
                kNarrow + many + kWide + tail + (owed ? heading : "") + records("B", 1));
    }
  }
  testsupport::writeFile(target(), kWide + many);
  rescueRecords(records("B", 1), kWide);
  EXPECT_EQ(testsupport::readFile(target()), kWide + many + records("B", 1));
}

// A rescue file that cannot be read back but takes the lines gets the
// heading: the same heading twice misleads no one.
TEST_F(RescueFileTest, AFileThatCannotBeReadBackGetsTheHeading) {
  std::filesystem::create_directories(rescueFolder());
  testsupport::writeFile(target(), kWide + records("A", 2));
  // Reading fails as on a medium gone bad; appending still works.
  struct NoReads : FileLayer {
    int open(const std::string& path, int flags, unsigned mode) override {
      if ((flags & O_ACCMODE) == O_RDONLY) {
        errno = EIO;
        return -1;
      }
      return FileLayer::open(path, flags, mode);
    }
  } noReads;
  const ScopedFileLayer layer(noReads);
  rescueRecords(records("B", 1), kWide);
  EXPECT_EQ(testsupport::readFile(target()), kWide + records("A", 2) + kWide + records("B", 1));
}

}  // namespace
}  // namespace platform
