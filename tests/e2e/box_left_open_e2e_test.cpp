// The real program with a failure box left open inside a link's data handler
// (a capture file or the record file cannot be written, and nobody answers),
// as a pilot in flight may leave it: an adapter pulled out and put back
// meanwhile is opened again within seconds, and the lines read before it
// went still come before those of the new one; a program ended meanwhile
// (SIGTERM, SIGHUP) ends with status 0 and has lost no line the device sent.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"
#include "platform/number_format.h"

namespace {

using namespace e2e;
namespace fs = std::filesystem;

// The names the program writes in the recorder folder now and in an hour
// (a test may run across the turn of an hour or a day): the record file's
// (TBRC_mmddyy.TXT) or a device's capture files (TBRC_EFIS_mmddyy_hh.DAT).
std::vector<std::string> namesOfTheNextHour(const std::string& capture) {
  std::vector<std::string> names;
  for (const std::time_t t : {std::time(nullptr), std::time(nullptr) + 3600}) {
    std::tm local{};
    ::localtime_r(&t, &local);
    const std::string day = platform::formatNumber(local.tm_mon + 1, "00") +
                            platform::formatNumber(local.tm_mday, "00") +
                            platform::formatNumber(local.tm_year % 100, "00");
    if (capture.empty())
      names.push_back("TBRC_" + day + ".TXT");
    else
      names.push_back("TBRC_" + capture + "_" + day + "_" + platform::formatNumber(local.tm_hour, "00") +
                      ".DAT");
  }
  return names;
}

// Folders standing under the names of files the program writes: each write
// of those files fails, with a box, until the folders are taken away.
class BlockedNames {
 public:
  BlockedNames(const std::string& folder, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      paths_.push_back(folder + "/" + name);
      fs::create_directories(paths_.back());
    }
  }
  ~BlockedNames() { release(); }
  BlockedNames(const BlockedNames&) = delete;
  BlockedNames& operator=(const BlockedNames&) = delete;
  void release() {
    std::error_code ec;
    for (const std::string& path : paths_) fs::remove(path, ec);
    paths_.clear();
  }

 private:
  std::vector<std::string> paths_;
};

// A folder put in the place of the record file once the program has begun
// it, and the file put back, each in one step (the two are exchanged), so
// the program never finds the name free: its writes fail meanwhile, with a
// box, and then go on in the same file.
class RecordFileTurnedFolder {
 public:
  explicit RecordFileTurnedFolder(const ProgramRun& run) {
    for (const auto& entry : fs::directory_iterator(run.recorderFolder()))
      if (entry.path().extension() == ".TXT") path_ = entry.path().string();
    if (path_.empty()) return;
    aside_ = path_ + ".aside";
    fs::create_directory(aside_);
    turned_ = exchange();
    unsupported_ = !turned_ && (errno == EINVAL || errno == ENOSYS);
  }
  ~RecordFileTurnedFolder() { release(); }
  RecordFileTurnedFolder(const RecordFileTurnedFolder&) = delete;
  RecordFileTurnedFolder& operator=(const RecordFileTurnedFolder&) = delete;
  bool turned() const { return turned_; }
  // The file system cannot exchange two names.
  bool unsupported() const { return unsupported_; }
  void release() {
    if (!turned_ || !exchange()) return;
    turned_ = false;
    fs::remove(aside_);
  }

 private:
  bool exchange() {
    return ::renameat2(AT_FDCWD, aside_.c_str(), AT_FDCWD, path_.c_str(), RENAME_EXCHANGE) == 0;
  }
  std::string path_;
  std::string aside_;
  bool turned_ = false;
  bool unsupported_ = false;
};

// The EFIS alone, captured, recorded at the real-time interval.
const Elements kEfis{{"EFIS_PORT_NAME", "COM41"},
                     {"EFIS_COMM_CAPTURE", "1"},
                     {"SHOW_RECORD_BUTTON", "False"},
                     {"RECORD_UNITS_KNOTS", "True"}};
const Layout kEfisBlock{false, true, 0};
// The Dynon engine monitor alone, captured.
const Elements kEngine{{"EMS_PORT_NAME", "COM43"},
                       {"EMS_COMM_CAPTURE", "1"},
                       {"SHOW_RECORD_BUTTON", "False"},
                       {"RECORD_UNITS_KNOTS", "True"}};

// The boxes the program has shown so far (each is logged as it opens).
std::size_t boxesShown(const ProgramRun& run) {
  const std::string log = run.messages();
  std::size_t count = 0;
  for (std::size_t at = log.find("\n----\n"); at != std::string::npos; at = log.find("\n----\n", at + 1))
    ++count;
  return count;
}

std::size_t linesIn(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// What cannot be written: "EFIS" or "EMS" for that capture, empty for the
// record file.
struct Failing {
  const char* name;
  const char* capture;
};

void PrintTo(const Failing& f, std::ostream* os) {
  *os << f.name;
}

// Makes the writes of one file fail: a capture's from the start, the record
// file's once the program has written its header (so that the first write
// to fail is one of the records that the EFIS link's own handler writes at
// the real-time interval).
class FailingWrites {
 public:
  FailingWrites(const ProgramRun& run, const Failing& failing) : capture_(failing.capture) {
    if (!capture_.empty())
      blocked_ = std::make_unique<BlockedNames>(run.recorderFolder(), namesOfTheNextHour(capture_));
  }
  // Once the program runs.
  void begin(const ProgramRun& run) {
    if (!capture_.empty()) return;
    ASSERT_TRUE(waitFor([&] { return !run.recordFile().empty(); }, 60s)) << run.programOutput();
    turned_ = std::make_unique<RecordFileTurnedFolder>(run);
    ASSERT_TRUE(turned_->turned() || turned_->unsupported())
        << "the record file could not be exchanged with a folder: " << std::strerror(errno);
  }
  bool unsupported() const { return turned_ && turned_->unsupported(); }
  void release() {
    if (blocked_) blocked_->release();
    if (turned_) turned_->release();
  }

 private:
  std::string capture_;
  std::unique_ptr<BlockedNames> blocked_;
  std::unique_ptr<RecordFileTurnedFolder> turned_;
};

class UnpluggedWhileABoxIsOpen : public testing::TestWithParam<Failing> {};

// The EFIS adapter is pulled out 4 s into the stream and put back 3 s later
// while the box of the first failed write waits inside the EFIS handler: the
// program says the device went away and opens the new adapter while the box
// is still open. Once it is answered (the writes working again), the capture
// holds every line sent before the unplug and then every line the new
// adapter sent from its opening, each once, in that order.
TEST_P(UnpluggedWhileABoxIsOpen, TheAdapterIsOpenedAgainAndNoLineComesOutOfOrder) {
  ProgramRun run;
  FailingWrites failing(run, GetParam());
  ASSERT_NO_FATAL_FAILURE(run.start(kEfis, {"efis:COM41:rate=100:unplug@4:replug@7"}, 12,
                                    {{"TALBREN_ANSWER_WHEN", run.path("answer")}}));
  ASSERT_NO_FATAL_FAILURE(failing.begin(run));
  if (failing.unsupported()) GTEST_SKIP() << "the file system cannot exchange two names in one step";
  ASSERT_TRUE(waitFor([&] { return boxesShown(run) > 0; }, 60s)) << "no write failed\n"
                                                                 << run.programOutput();
  ASSERT_TRUE(run.waitSimulator("unplug efis", 60s)) << testsupport::readFile(run.path("simulator.txt"));
  EXPECT_TRUE(waitFor(
      [&] {
        return run.programOutput().find(
                   "failure in EFIS link: its device went away; it is opened again every 2 s") !=
               std::string::npos;
      },
      60s))
      << run.programOutput();
  ASSERT_TRUE(run.waitSimulator("reopened efis", 60s))
      << "the adapter put back was not opened while the box waited\n"
      << testsupport::readFile(run.path("simulator.txt")) << run.programOutput();
  ASSERT_TRUE(run.programRunning()) << run.programOutput();
  EXPECT_EQ(boxesShown(run), 1u) << "one box, still open\n" << run.messages();

  failing.release();
  testsupport::writeFile(run.path("answer"), "");
  ASSERT_NO_FATAL_FAILURE(run.waitUntilEverythingSentIsTaken());
  EXPECT_EQ(run.stopProgram(), 0);
  run.stopSimulator();

  const Sent efis = run.sent("efis");
  const SentEvent* unplug = efis.first("unplug");
  const SentEvent* reopen = efis.first("reopen");
  ASSERT_TRUE(unplug && reopen);
  ASSERT_GT(efis.bytes.size(), reopen->offset) << "nothing reached the adapter put back";
  const std::string expected =
      efisCapture(efis.bytes.substr(0, unplug->offset)) + efisCapture(efis.bytes.substr(reopen->offset));
  const std::string capture = run.captureFile("EFIS");
  EXPECT_TRUE(capture == expected) << linesIn(capture) << " lines captured, " << linesIn(expected)
                                   << " expected";
  // Every record is whole.
  EXPECT_FALSE(recordsOf(run.recordFile(), kEfisBlock).empty());
  EXPECT_FALSE(fs::exists(run.rescueFolder()));
}

INSTANTIATE_TEST_SUITE_P(BoxLeftOpenEndToEnd, UnpluggedWhileABoxIsOpen,
                         testing::Values(Failing{"CaptureFails", "EFIS"}, Failing{"RecordFileFails", ""}),
                         [](const testing::TestParamInfo<Failing>& p) { return std::string(p.param.name); });

struct Ending {
  const char* name;
  Failing failing;
  int signal;
};

void PrintTo(const Ending& e, std::ostream* os) {
  *os << e.name;
}

class EndedWhileABoxIsOpen : public testing::TestWithParam<Ending> {};

// The box of the first failed write waits inside the device's handler while
// the device sends on, for seconds; then the program is ended by a signal.
// It ends with status 0; every line the device sent is in the capture file
// or the rescue, once and in order, and the line on standard error counts
// them; at the real-time interval every EFIS record has its record in the
// record file or its rescue.
TEST_P(EndedWhileABoxIsOpen, EveryLineSentIsWrittenOrRescued) {
  const Ending& e = GetParam();
  const bool engine = std::string(e.failing.capture) == "EMS";
  ProgramRun run;
  FailingWrites failing(run, e.failing);
  const std::string device = engine ? "dynon:COM43:duration=4" : "efis:COM41:rate=100:duration=4";
  ASSERT_NO_FATAL_FAILURE(
      run.start(engine ? kEngine : kEfis, {device}, 4, {{"TALBREN_ANSWER_WHEN", run.path("never")}}));
  ASSERT_NO_FATAL_FAILURE(failing.begin(run));
  if (failing.unsupported()) GTEST_SKIP() << "the file system cannot exchange two names in one step";
  ASSERT_TRUE(waitFor([&] { return boxesShown(run) > 0; }, 60s)) << "no write failed\n"
                                                                 << run.programOutput();
  ASSERT_NO_FATAL_FAILURE(run.waitUntilEverythingSentIsTaken());
  run.signalProgram(e.signal);
  const auto status = run.waitProgramEnd(60s);
  run.stopSimulator();
  ASSERT_TRUE(status) << "the program did not end\n" << run.programOutput();
  ASSERT_TRUE(WIFEXITED(*status)) << run.programOutput();
  EXPECT_EQ(WEXITSTATUS(*status), 0);
  failing.release();

  const std::string capture = engine ? "EMS" : "EFIS";
  const Sent sent = run.sent(engine ? "dynon" : "efis");
  const std::string expected = engine ? sent.bytes : efisCapture(sent.bytes);
  const std::string own = run.captureFile(capture);
  const std::string rescued = run.rescuedCapture(capture);
  EXPECT_TRUE(own + rescued == expected) << linesIn(own) << " lines captured and " << linesIn(rescued)
                                         << " rescued of the " << linesIn(expected) << " sent\n"
                                         << run.programOutput();
  if (*e.failing.capture != '\0') {
    const std::string told = "failure in shut-down: " + std::to_string(linesIn(expected) - linesIn(own)) +
                             " lines of the " + capture + " capture could not be written to ";
    EXPECT_NE(run.programOutput().find(told), std::string::npos) << told << "\n" << run.programOutput();
  }
  if (!engine) {
    // The rescued records stand under a header of their own.
    const std::vector<Fields> records = recordsOf(run.recordFile() + run.rescuedRecordFile(), kEfisBlock);
    const std::vector<Fields> states = Replica(kEfis).efis(sent.allPieces());
    const Walk w = walk(records, kEfisBlock.efisAt(), 12, states);
    ASSERT_EQ(w.failure, "");
    EXPECT_EQ(std::set<std::size_t>(w.states.begin(), w.states.end()).size(), states.size())
        << "EFIS records without a record of their own";
  }
}

INSTANTIATE_TEST_SUITE_P(BoxLeftOpenEndToEnd, EndedWhileABoxIsOpen,
                         testing::Values(Ending{"EfisCaptureTerminated", {"EfisCapture", "EFIS"}, SIGTERM},
                                         Ending{"EfisCaptureHungUp", {"EfisCapture", "EFIS"}, SIGHUP},
                                         Ending{"RecordFileTerminated", {"RecordFile", ""}, SIGTERM},
                                         Ending{
                                             "EngineCaptureTerminated", {"EngineCapture", "EMS"}, SIGTERM}),
                         [](const testing::TestParamInfo<Ending>& p) { return std::string(p.param.name); });

}  // namespace
