// Records held while the record file cannot be written (a failing disk, a
// FIFO under its name): they reach a file, once and in order, after the
// recorder folder or the day has changed meanwhile, each file under its
// header and never two header lines in a row; what the memory bound gives up
// is counted in a message.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/rescue.h"
#include "recorder/recorder_fixture.h"
#include "support/faulty_files.h"

namespace recordertest {
namespace {

bool isHeader(const std::string& line) {
  return line.starts_with("COMPUTER TIME\t");
}
bool isNote(const std::string& line) {
  return line.starts_with("Grand Rapids Monitor");
}

// The record clock ticks every 250 ms; each record carries its number in
// the GPS TIME field.
class HeldRecordsTest : public RecorderTest {
 protected:
  HeldRecordsTest() {
    setPorts("COM1", "NONE", "NONE");
    chooseInterval(f2().IntervalHalfSecond, 250);
  }

  void start() { f1().RecorderStartStopButton.click(); }
  void stop() { f1().RecorderStartStopButton.click(); }

  // `n` ticks of the record clock, one record each.
  void records(int n) {
    for (int i = 0; i < n; ++i) {
      f1().GPSTime.setCaption(std::to_string(++sent));
      platform.scheduler.advance(250);
    }
  }

  // The record numbers of a file, in order. Every file begins with a header
  // and has exactly `headers` of them, never two header lines in a row; each
  // follows the Grand Rapids note with that monitor type.
  std::vector<int> numbersIn(const std::string& path, int headers, bool grandRapids = false) {
    const std::vector<std::string> l = lines(path);
    std::vector<int> numbers;
    int seen = 0;
    for (std::size_t i = 0; i < l.size(); ++i) {
      // The Grand Rapids note stands right before its header.
      if (isNote(l[i])) {
        EXPECT_TRUE(i + 1 < l.size() && isHeader(l[i + 1])) << path << " line " << i + 1;
        continue;
      }
      if (isHeader(l[i])) {
        ++seen;
        EXPECT_EQ(i > 0 && isNote(l[i - 1]), grandRapids) << path << " line " << i + 1;
        if (i + 1 < l.size()) {
          EXPECT_FALSE(isHeader(l[i + 1]) || isNote(l[i + 1])) << path << " line " << i + 2;
        }
        continue;
      }
      numbers.push_back(std::stoi(fields(l[i]).at(3)));
    }
    EXPECT_TRUE(!l.empty() && (isHeader(l.front()) || isNote(l.front())))
        << path << " does not begin with its header";
    EXPECT_EQ(seen, headers) << path;
    return numbers;
  }

  int sent = 0;
};

struct FailingStretch {
  const char* name;
  platform::DateTime start;
  // While the writes fail: "folder X" chooses the recorder folder X, a
  // number makes that many records (at 250 ms a record).
  std::vector<std::string> events;
  // The record files, relative to the home folder, that hold the records, in
  // their order.
  std::vector<std::string> files;
  // With the Grand Rapids monitor type every header follows the note line.
  bool grandRapids = false;
};

class FailingWritesThen : public HeldRecordsTest, public testing::WithParamInterface<FailingStretch> {};

TEST_P(FailingWritesThen, EveryRecordReachesAFileOnceInOrderUnderItsHeader) {
  const FailingStretch& c = GetParam();
  const std::string home = homeDir.path() + "/";
  f1().RecorderFolderName.setCaption(home + "A");
  f2().EMSGRANDRAPIDS.setValue(c.grandRapids);
  platform.clock.setNow(c.start);
  start();
  // A batch written, and records gathered for the next.
  records(70);
  ASSERT_EQ(count(home + "A/TBRC_" + platform::formatDateTime(c.start, "mmddyy") + ".TXT").records, 61);
  {
    testsupport::FaultyFiles faults;
    faults.fill(0, EIO);
    platform.messages.expect(1);
    for (const std::string& e : c.events) {
      if (e.starts_with("folder "))
        f1().RecorderFolderName.setCaption(home + e.substr(7));
      else
        records(std::stoi(e));
    }
  }
  // Writes succeed again: the next batch takes everything held with it.
  records(61);
  stop();

  // One message told of the failures, naming the file that failed first.
  ASSERT_EQ(platform.messages.shown.size(), 1u);
  EXPECT_EQ(platform.messages.shown[0].text, "Device I/o problem\r\n\r\nFilename > " + home + "A/TBRC_" +
                                                 platform::formatDateTime(c.start, "mmddyy") + ".TXT");

  // No other record file was made.
  std::set<std::string> made;
  for (const char* f : {"A", "B"}) {
    if (!std::filesystem::exists(home + f)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(home + f))
      made.insert(std::string(f) + "/" + entry.path().filename().string());
  }
  EXPECT_EQ(made, std::set<std::string>(c.files.begin(), c.files.end()));

  // Each file under one header (one start of recording); every record once,
  // in order.
  std::vector<int> numbers;
  for (const std::string& f : c.files) {
    const std::vector<int> in = numbersIn(home + f, 1, c.grandRapids);
    numbers.insert(numbers.end(), in.begin(), in.end());
  }
  std::vector<int> expected(static_cast<std::size_t>(sent));
  for (int i = 0; i < sent; ++i) expected[static_cast<std::size_t>(i)] = i + 1;
  EXPECT_EQ(numbers, expected);
}

INSTANTIATE_TEST_SUITE_P(RecordFile, FailingWritesThen,
                         testing::Values(FailingStretch{"ANewFolder",
                                                        {2012, 10, 26, 14, 5, 9, 0},
                                                        {"130", "folder B", "130"},
                                                        {"A/TBRC_102612.TXT", "B/TBRC_102612.TXT"}},
                                         FailingStretch{"ANewFolderWithTheGrandRapidsNote",
                                                        {2012, 10, 26, 14, 5, 9, 0},
                                                        {"130", "folder B", "130"},
                                                        {"A/TBRC_102612.TXT", "B/TBRC_102612.TXT"},
                                                        true},
                                         FailingStretch{"ANewFolderAndBackAgain",
                                                        {2012, 10, 26, 14, 5, 9, 0},
                                                        {"130", "folder B", "130", "folder A", "130"},
                                                        {"A/TBRC_102612.TXT"}},
                                         // 23:59:17.5 when the writes begin to fail, 00:00:32.5 when they
                                         // succeed again.
                                         FailingStretch{"Midnight",
                                                        {2012, 10, 26, 23, 59, 0, 0},
                                                        {"300"},
                                                        {"A/TBRC_102612.TXT", "A/TBRC_102712.TXT"}},
                                         FailingStretch{"ANewFolderThenMidnight",
                                                        {2012, 10, 26, 23, 59, 0, 0},
                                                        {"100", "folder B", "200"},
                                                        {"A/TBRC_102612.TXT", "B/TBRC_102712.TXT"}}),
                         [](const testing::TestParamInfo<FailingStretch>& p) {
                           return std::string(p.param.name);
                         });

// The settings change the folder and the interval at once while the old
// folder fails: one record step fails to write the records held for the old
// file, then writes them to the new one. When the new file fails next, that
// failure is told too: the box of the old file's failure does not stand for
// it, as a write succeeded between them.
TEST_F(HeldRecordsTest, OldFolderFailsNewOneWritesThenFails_EachFailureIsTold) {
  const std::string home = homeDir.path() + "/";
  f1().RecorderFolderName.setCaption(home + "A");
  start();
  // The header written, records gathered for the next batch.
  records(10);
  ASSERT_EQ(count(home + "A/TBRC_102612.TXT").headers, 1);
  {
    testsupport::FaultyFiles faults;
    faults.failIn = {home + "A/"};
    // The new folder takes one write; the disk fails from then on.
    faults.afterStep = [&faults] { faults.fill(0, EIO); };
    platform.messages.expect(2);
    f1().RecorderFolderName.setCaption(home + "B");
    chooseInterval(f2().IntervalOneSecond, 1000);
    for (int i = 0; i < 3; ++i) {
      f1().GPSTime.setCaption(std::to_string(++sent));
      platform.scheduler.advance(1000);
    }
  }
  const auto& shown = platform.messages.shown;
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, "Device I/o problem\r\n\r\nFilename > " + home + "A/TBRC_102612.TXT");
  EXPECT_EQ(shown[1].text, "Device I/o problem\r\n\r\nFilename > " + home + "B/TBRC_102612.TXT");

  // Writes succeed again: every record is in the new file, once and in order.
  f1().GPSTime.setCaption(std::to_string(++sent));
  platform.scheduler.advance(1000);
  stop();
  std::vector<int> expected(static_cast<std::size_t>(sent));
  for (int i = 0; i < sent; ++i) expected[static_cast<std::size_t>(i)] = i + 1;
  EXPECT_EQ(numbersIn(home + "B/TBRC_102612.TXT", 1), expected);
}

// A FIFO nobody reads under the day's file name: the record file's writes
// fail at once, the message names the FIFO, and the records wait; once the
// FIFO is gone they all go out with the next write, once and in order, under
// one header.
TEST_F(HeldRecordsTest, FifoUnderTheFilesName_FailsAtOnceAndTheRecordsWait) {
  ASSERT_EQ(::mkfifo(file().c_str(), 0644), 0);
  platform.messages.expect(1);
  testsupport::withoutWaitingOn(file(), [&] {
    start();
    records(130);
  });
  ASSERT_EQ(platform.messages.shown.size(), 1u);
  EXPECT_EQ(platform.messages.shown[0].text, "Path/File access error\r\n\r\nFilename > " + file());
  EXPECT_TRUE(std::filesystem::is_fifo(file()));

  std::filesystem::remove(file());
  records(61);
  stop();
  EXPECT_EQ(platform.messages.shown.size(), 1u);
  std::vector<int> expected(static_cast<std::size_t>(sent));
  for (int i = 0; i < sent; ++i) expected[static_cast<std::size_t>(i)] = i + 1;
  EXPECT_EQ(numbersIn(file(), 1), expected);
}

// A disk with room for a few records only, full for long enough that the
// records held pass what the recorder keeps in memory, with a stop and a
// start meanwhile: the oldest records are given up, and the messages say how
// many (the stop tells of those given up so far, the next write that
// succeeds of the rest); the file holds every other record in order, one
// header per start and never two header lines in a row.
TEST_F(HeldRecordsTest, TinyDisk_GivenUpRecordsAreCountedAndNoHeaderFollowsAHeader) {
  // Records of about 1 KB, so the 4 MiB bound is reached in a few thousand.
  f1().DataLongitude.setCaption(std::string(1000, 'x'));
  platform.messages.allowAnyBoxes = true;
  start();
  {
    testsupport::FaultyFiles faults;
    // The header fits; no batch of records does.
    faults.fill(4000);
    records(4500);
    stop();
    start();
    records(200);
    EXPECT_EQ(count(file()).headers, 1);
    EXPECT_EQ(count(file()).records, 0);
  }
  records(61);
  stop();

  const std::vector<int> numbers = numbersIn(file(), 2);
  ASSERT_FALSE(numbers.empty());
  // The first record of each start is kept; whatever was given up, the rest
  // stands in order up to the last record.
  EXPECT_EQ(numbers.front(), 1);
  for (std::size_t i = 1; i < numbers.size(); ++i) ASSERT_LT(numbers[i - 1], numbers[i]) << i;
  EXPECT_EQ(numbers.back(), sent);
  const std::size_t givenUp = static_cast<std::size_t>(sent) - numbers.size();
  EXPECT_GT(givenUp, 0u);

  const auto& shown = platform.messages.shown;
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, "Disk full\r\n\r\nFilename > " + file());
  const std::string told =
      " records could not be written to the record file and were given up\r\n\r\nFilename > ";
  std::size_t toldOf = 0;
  for (std::size_t i = 1; i < shown.size(); ++i) {
    const std::size_t end = shown[i].text.find(' ');
    ASSERT_NE(end, std::string::npos) << shown[i].text;
    EXPECT_EQ(shown[i].text.substr(end), told + file());
    toldOf += std::stoul(shown[i].text.substr(0, end));
  }
  EXPECT_EQ(toldOf, givenUp);
}

// On the way out the records still held go to the rescue file of the same
// name, under their header where that file is new and never twice; those
// given up past the memory bound are counted in the same place. No box is
// shown.
TEST_F(HeldRecordsTest, AtTheEndHeldRecordsGoToTheRescueFileAndGivenUpOnesAreCounted) {
  f1().DataLongitude.setCaption(std::string(1000, 'x'));
  start();
  records(70);
  const std::string rescue = platform::rescueFolder() + "/TBRC_102612.TXT";
  std::vector<std::string> told;
  {
    testsupport::FaultyFiles faults;
    faults.failIn = {folder + "/"};
    platform.messages.expect(1);
    records(4500);
    recordFile().flushAtEnd(told);
    // A later end, writes failing still, adds to the same rescue file.
    records(5);
    recordFile().flushAtEnd(told);
  }
  // The one box of the failure; the records given up wait to be told until a
  // write succeeds, which none did, and the end shows no box.
  EXPECT_EQ(platform.messages.shown.size(), 1u);

  const std::vector<int> own = numbersIn(file(), 1);
  const std::vector<int> rescued = numbersIn(rescue, 1);
  ASSERT_FALSE(rescued.empty());
  EXPECT_EQ(own.size(), 61u);
  for (std::size_t i = 1; i < rescued.size(); ++i) ASSERT_LT(rescued[i - 1], rescued[i]) << i;
  EXPECT_EQ(rescued.back(), sent);
  const std::size_t givenUp = static_cast<std::size_t>(sent) - own.size() - rescued.size();
  EXPECT_GT(givenUp, 0u);
  const std::string why =
      " could not be written to " + file() + " (Device I/o problem); they are in " + rescue;
  EXPECT_EQ(told, (std::vector<std::string>{
                      std::to_string(rescued.size() - 5) + " records" + why,
                      std::to_string(givenUp) + " records could not be written to " + file() +
                          " and were given up while writes failed",
                      "5 records" + why,
                  }));
}

}  // namespace
}  // namespace recordertest
