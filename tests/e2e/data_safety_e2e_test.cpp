// The real program keeps every record and capture line whole and once: on a
// disk that fills for a while, through a slow start, on every way out
// (SIGHUP, SIGQUIT, SIGUSR1, two SIGTERMs in a row, the display connection
// lost), and writes the last capture lines of a device that stops sending
// while it runs.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "e2e/e2e_fixture.h"
#include "platform/number_format.h"

namespace {

using namespace e2e;
namespace fs = std::filesystem;

// Exactly 122 EFIS lines (two whole capture batches), sent last; 8 GPS
// sentences and 16 engine lines, done a second before, each leaving a batch
// begun in its capture writer. Such a batch waits 2 s for more lines before
// it is written: a way out taken once the EFIS's last line is in comes
// within that time and writes it; one that came later would find it written.
std::vector<std::string> devices(double efisSeconds) {
  const std::string others = platform::numberText(efisSeconds - 1);
  return {"efis:COM41:rate=61:duration=" + platform::numberText(efisSeconds),
          "gps:COM42:format=nmea:rate=2:duration=" + others, "dynon:COM43:duration=" + others};
}

// Waits until the program has taken every byte sent: the EFIS line sent last
// completes a capture batch, so the EFIS capture file then holds them all; or,
// where that batch waits for its file (written at the end), a record written
// since holds the values of that last line.
void waitUntilEverythingArrived(ProgramRun& run) {
  ASSERT_TRUE(run.waitSimulator("done", 60s)) << testsupport::readFile(run.path("simulator.txt"));
  const Sent efis = run.sent("efis");
  const std::string expected = efisCapture(efis.bytes);
  const Fields last = Replica(kThreeDevices).efis(efis.allPieces()).back();
  const auto lastRecorded = [&] {
    // The file may be read while a write is under way: only whole records count.
    for (const std::string& line : recordLines(run.recordFile())) {
      const Fields r = fieldsOf(line);
      if (r.size() == kThreeBlocks.width() && block(r, kThreeBlocks.efisAt() + 1, 12) == last) return true;
    }
    return false;
  };
  ASSERT_TRUE(waitFor([&] { return run.captureFile("EFIS") == expected || lastRecorded(); }, 60s))
      << "the program never took the last EFIS line sent\n"
      << run.programOutput();
}

// Everything sent is in the files, once, whole and in order: each capture
// file byte for byte; every record line whole, the record file starting with
// its header; the records walk through every EFIS line sent, never going
// back (a batch written twice would), up to the last one, and reach the last
// values of the other devices.
void expectNothingLost(ProgramRun& run) {
  run.expectCapturesHoldAllSent();

  const Sent efis = run.sent("efis");
  const Sent gps = run.sent("gps");
  const Sent dynon = run.sent("dynon");
  const std::string file = run.recordFile();
  EXPECT_TRUE(file.starts_with("COMPUTER TIME\t")) << file.substr(0, 200);
  EXPECT_TRUE(file.ends_with("\r\n"));
  const std::vector<Fields> records = recordsOf(file, kThreeBlocks);
  ASSERT_FALSE(records.empty());
  Replica replica(kThreeDevices);
  const std::vector<Fields> efisStates = replica.efis(efis.allPieces());
  const Walk e = walk(records, kThreeBlocks.efisAt(), 12, efisStates);
  ASSERT_EQ(e.failure, "");
  EXPECT_EQ(std::set<std::size_t>(e.states.begin(), e.states.end()).size(), efisStates.size());
  EXPECT_EQ(e.states.back(), efisStates.size() - 1);
  const std::vector<Fields> dynonStates = replica.dynon(dynon.allPieces());
  const Walk d = walk(records, kThreeBlocks.engineAt(), 28, dynonStates);
  ASSERT_EQ(d.failure, "");
  EXPECT_EQ(d.states.back(), dynonStates.size() - 1);
  const std::vector<Fields> gpsStates = replica.gps(gps.allPieces());
  const Walk g = walk(records, kThreeBlocks.gpsAt(), 9, gpsStates, {1});
  ASSERT_EQ(g.failure, "");
  EXPECT_EQ(g.latest.back(), gpsStates.size() - 1);
}

// The program ends on its own with the exit status `code`, not by a signal,
// and has lost nothing.
void expectEndedLosingNothing(ProgramRun& run, int code) {
  const auto status = run.waitProgramEnd(30s);
  run.stopSimulator();
  ASSERT_TRUE(status) << "the program did not end";
  ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << (WIFSIGNALED(*status) ? WTERMSIG(*status) : 0)
                                  << "\n"
                                  << run.programOutput();
  EXPECT_EQ(WEXITSTATUS(*status), code);
  // Its last steps ran on sound objects, also when the toolkit ended it.
  const std::string output = run.programOutput();
  EXPECT_EQ(output.find("runtime error"), std::string::npos) << output;
  EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
  expectNothingLost(run);
}

// Devices that stop sending while the program runs, each with a batch of
// capture lines begun and not full (191 or so EFIS lines of 61 a batch, 48 or
// so engine lines of 13, 12 GPS sentences of 7): switched off with the
// adapter still in (the port stays open), or the adapter pulled out.
struct Stop {
  const char* name;
  // The simulator keys that end each device's stream 3 s in.
  const char* keys;
};

class DevicesStopping : public testing::TestWithParam<Stop> {};

// The last lines of each device reach its capture file while the program
// still runs, within the quiet time or at the close of the link, and stay
// there, whole and once, after the program has ended.
TEST_P(DevicesStopping, LastCaptureLinesReachTheirFilesWhileTheProgramRuns) {
  const std::string keys = GetParam().keys;
  ProgramRun run;
  ASSERT_NO_FATAL_FAILURE(run.start(
      kThreeDevices, {"efis:COM41" + keys, "gps:COM42:format=nmea" + keys, "dynon:COM43" + keys}, 3));
  ASSERT_TRUE(run.waitSimulator("done", 60s)) << testsupport::readFile(run.path("simulator.txt"));

  struct Capture {
    const char* device;
    std::string sent;
    int batch;
  };
  const std::vector<Capture> captures{{"EFIS", efisCapture(run.sent("efis").bytes), 61},
                                      {"GPS", run.sent("gps").bytes, 7},
                                      {"EMS", run.sent("dynon").bytes, 13}};
  // Each line sent ends LF, in the capture file too.
  const auto lines = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
  for (const Capture& c : captures)
    ASSERT_GT(lines(c.sent) % c.batch, 0)
        << c.device << ": the last batch is full, so nothing waits for lines";
  const auto allWritten = [&] {
    return std::all_of(captures.begin(), captures.end(),
                       [&](const Capture& c) { return run.captureFile(c.device) == c.sent; });
  };
  EXPECT_TRUE(waitFor([&] { return allWritten() || !run.programRunning(); }, 60s));
  ASSERT_TRUE(run.programRunning()) << run.programOutput();
  for (const Capture& c : captures) {
    const std::string written = run.captureFile(c.device);
    EXPECT_TRUE(written == c.sent) << c.device << ": " << lines(written) << " of the " << lines(c.sent)
                                   << " lines sent reached the capture file while the program ran";
  }

  EXPECT_EQ(run.stopProgram(), 0);
  run.stopSimulator();
  run.expectCapturesHoldAllSent();
}

INSTANTIATE_TEST_SUITE_P(DataSafetyEndToEnd, DevicesStopping,
                         testing::Values(Stop{"SwitchedOff", ":duration=3"}, Stop{"Unplugged", ":unplug@3"}),
                         [](const testing::TestParamInfo<Stop>& p) { return std::string(p.param.name); });

// The boxes of the message log, their texts.
std::vector<std::string> boxes(const std::string& log) {
  std::vector<std::string> out;
  std::string text;
  bool title = true;
  for (const std::string& line : textLines(log)) {
    if (line == "----") {
      out.push_back(text);
      text.clear();
      title = true;
    } else if (title) {
      title = false;
    } else {
      text += text.empty() ? line : "\n" + line;
    }
  }
  return out;
}

// A small file system of its own at a folder, for as long as it lives.
class SmallFileSystem {
 public:
  SmallFileSystem(std::string folder, const char* size) : folder_(std::move(folder)) {
    const std::string options = std::string("size=") + size;
    if (::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0)
      mounted_ = true;
    else
      error_ = std::strerror(errno);
  }
  ~SmallFileSystem() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  const std::string& error() const { return error_; }

  // Takes every byte still free with a file of its own.
  void fill() {
    const int fd = ::open((folder_ + "/filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    const std::string block(65536, 'f');
    for (std::size_t size = block.size(); size > 0; size /= 2)
      while (::write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
      }
    ::close(fd);
  }
  void makeRoom() { fs::remove(folder_ + "/filler"); }

 private:
  std::string folder_;
  bool mounted_ = false;
  std::string error_;
};

TEST(DataSafetyEndToEnd, DiskFullForAWhileLosesNothingAndWritesNothingTwice) {
  ProgramRun run;
  if (::geteuid() != 0) GTEST_SKIP() << "a small file system of its own needs root to mount it";
  SmallFileSystem disk(run.recorderFolder(), "2m");
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small file system here: " << disk.error();
  ASSERT_NO_FATAL_FAILURE(run.start(kThreeDevices, devices(10), 10));

  // Once records and capture lines are in their files, the disk fills and
  // stays full until two writers have told of it (those whose batches are
  // larger than what the last page of their file still takes).
  ASSERT_TRUE(waitFor([&] { return !run.recordFile().empty() && !run.captureFile("EFIS").empty(); }, 60s))
      << run.programOutput();
  const auto diskFullBoxes = [&] {
    const auto b = boxes(run.messages());
    return std::count_if(b.begin(), b.end(),
                         [](const std::string& box) { return box.starts_with("Disk full\r\n"); });
  };
  // Whatever room the writers give back is taken again at once, so the disk
  // stays full however the file system counts its free space.
  EXPECT_TRUE(waitFor(
      [&] {
        disk.fill();
        return diskFullBoxes() >= 2;
      },
      30s))
      << run.messages();
  disk.makeRoom();

  ASSERT_NO_FATAL_FAILURE(waitUntilEverythingArrived(run));
  EXPECT_EQ(run.stopProgram(), 0);
  run.stopSimulator();
  // Nothing was dropped: every box told of the full disk, naming its file.
  for (const std::string& box : boxes(run.messages())) {
    EXPECT_TRUE(box.starts_with("Disk full\r\n\r\nFilename > " + run.recorderFolder() + "/TBRC_")) << box;
  }
  expectNothingLost(run);
}

// The recorder folder takes no writes for a while, long enough for several
// batches of records and of capture lines to fail, then takes them again:
// every record and capture line reaches its file once and in order, under the
// one header of the one start of recording, and every message names the file
// or folder it concerns.
TEST(DataSafetyEndToEnd, RecorderFolderUnwritableForAWhileLosesNothingAndNamesTheFiles) {
  ProgramRun run;
  ASSERT_NO_FATAL_FAILURE(run.start(kThreeDevices, devices(12), 12));
  ASSERT_TRUE(waitFor([&] { return !run.recordFile().empty() && !run.captureFile("EFIS").empty(); }, 60s))
      << run.programOutput();

  // The failure is told; four batches of EFIS records (each one a record and
  // a capture line) are sent while the folder stays locked, and the program
  // takes them all.
  ReadOnlyFolder folder(run.recorderFolder());
  ASSERT_NO_FATAL_FAILURE(run.lockWhileStreaming(folder, std::size_t{4} * 61));
  const bool immutable = folder.immutable();
  folder.release();

  ASSERT_NO_FATAL_FAILURE(waitUntilEverythingArrived(run));
  EXPECT_EQ(run.stopProgram(), 0);
  run.stopSimulator();
  expectNothingLost(run);
  const std::vector<std::string> lines = recordLines(run.recordFile());
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.starts_with("COMPUTER TIME\t"); }),
            1);

  // Each writer told of its failures, naming what failed: a file of the
  // recorder folder or, where the folder was replaced by a file, the folder.
  const std::string named = "\r\n\r\nFilename > ";
  bool recordFileNamed = false;
  const std::vector<std::string> shown = boxes(run.messages());
  ASSERT_FALSE(shown.empty());
  for (const std::string& box : shown) {
    const std::size_t at = box.find(named);
    ASSERT_NE(at, std::string::npos) << box;
    const std::string path = box.substr(at + named.size());
    EXPECT_TRUE(path == run.recorderFolder() || path.starts_with(run.recorderFolder() + "/TBRC_")) << box;
    if (path.starts_with(run.recorderFolder() + "/TBRC_") && path.ends_with(".TXT")) recordFileNamed = true;
    if (immutable) {
      EXPECT_TRUE(box.starts_with("Permission denied" + named)) << box;
    }
  }
  if (immutable) {
    EXPECT_TRUE(recordFileNamed) << run.messages();
  }
}

// Every plain file named COMn in the ports folder is read whole when the
// port lists are filled: a hundred names of one large file make the start
// slow, so ticks and port data come while the load sequence still runs.
TEST(DataSafetyEndToEnd, SlowStartWritesTheHeaderAndEveryRecordIntoTheConfiguredFolder) {
  ProgramRun run;
  const std::string large = run.path("large");
  {
    std::string text = "/dev/no-such-port\n";
    text.resize(32'000'000, 'x');
    testsupport::writeFile(large, text);
  }
  for (int n = 100; n < 200; ++n) fs::create_hard_link(large, run.path("ports/COM" + std::to_string(n)));
  ASSERT_NO_FATAL_FAILURE(run.start(kThreeDevices, devices(2), 2));
  ASSERT_NO_FATAL_FAILURE(waitUntilEverythingArrived(run));
  EXPECT_EQ(run.stopProgram(), 0);
  run.stopSimulator();

  EXPECT_FALSE(fs::exists(run.path("home/RAZERI VAREROZE")))
      << "something was written into the default folder";
  EXPECT_EQ(run.messages(), "");
  expectNothingLost(run);
}

// Puts what the rescue folder holds back after the files of the same names
// in the recorder folder, as a user would: a rescued record file begins with
// the header its own file already has. Returns how many records or lines
// each rescue file held, by name.
std::map<std::string, std::size_t> putBackTheRescue(const ProgramRun& run) {
  std::map<std::string, std::size_t> held;
  if (!fs::exists(run.rescueFolder())) return held;
  for (const auto& entry : fs::directory_iterator(run.rescueFolder())) {
    const std::string name = entry.path().filename().string();
    std::string rescued = testsupport::readFile(entry.path().string());
    const std::string own = run.recorderFolder() + "/" + name;
    const std::string ownText = fs::exists(own) ? testsupport::readFile(own) : "";
    if (name.ends_with(".TXT") && !ownText.empty()) {
      const std::string header = rescued.substr(0, rescued.find('\n') + 1);
      EXPECT_TRUE(ownText.starts_with(header)) << "the rescued records stand under another header";
      rescued.erase(0, header.size());
    }
    held[name] = static_cast<std::size_t>(std::count(rescued.begin(), rescued.end(), '\n'));
    testsupport::writeFile(own, ownText + rescued);
  }
  return held;
}

// The line of standard error that tells of the file `name`, empty when there
// is none.
std::string toldOf(const ProgramRun& run, const std::string& name) {
  const std::string path = " could not be written to " + run.recorderFolder() + "/" + name + " (";
  for (const std::string& line : textLines(run.programOutput()))
    if (line.starts_with("failure in shut-down: ") && line.find(path) != std::string::npos) return line;
  return {};
}

// "records" or "lines of the <device> capture" for a file of that name.
std::string whatIsIn(const std::string& name) {
  if (name.ends_with(".TXT")) return "records";
  return "lines of the " + name.substr(5, name.find('_', 5) - 5) + " capture";
}

struct Ending {
  const char* name;
  bool closeTheWindow;
};

class RescueEndToEnd : public testing::TestWithParam<Ending> {};

// The recorder folder takes no more writes, then the program is ended: what
// it held is in the rescue folder, each file told of on standard error (and
// in one box where the window was closed), and the program ends with status
// 0. Between the recorder folder and the rescue folder, nothing is lost and
// nothing is there twice.
TEST_P(RescueEndToEnd, WhatTheLockedRecorderFolderCannotTakeIsRescued) {
  const bool window = GetParam().closeTheWindow;
  ProgramRun run;
  Environment extra;
  if (window) extra.emplace_back("TALBREN_CLOSE_WHEN", run.path("close"));
  ASSERT_NO_FATAL_FAILURE(run.start(kThreeDevices, devices(6), 6, extra));
  ASSERT_TRUE(waitFor([&] { return !run.recordFile().empty() && !run.captureFile("EFIS").empty(); }, 60s))
      << run.programOutput();
  ReadOnlyFolder folder(run.recorderFolder());
  ASSERT_NO_FATAL_FAILURE(run.lockWhileStreaming(folder, 61));
  ASSERT_NO_FATAL_FAILURE(run.waitUntilEverythingSentIsTaken());
  const std::size_t boxesBefore = boxes(run.messages()).size();
  if (window) {
    testsupport::writeFile(run.path("close"), "");
    const auto status = run.waitProgramEnd(60s);
    ASSERT_TRUE(status) << "the program did not end when its window was closed";
    ASSERT_TRUE(WIFEXITED(*status)) << run.programOutput();
    EXPECT_EQ(WEXITSTATUS(*status), 0);
  } else {
    EXPECT_EQ(run.stopProgram(), 0);
  }
  run.stopSimulator();
  folder.release();

  const std::map<std::string, std::size_t> rescued = putBackTheRescue(run);
  EXPECT_EQ(rescued.size(), 4u) << "the record file and three captures";
  std::vector<std::string> told;
  for (const auto& [name, count] : rescued) {
    const std::string line = toldOf(run, name);
    EXPECT_TRUE(line.starts_with("failure in shut-down: " + std::to_string(count) + " " + whatIsIn(name)))
        << name << ": " << line << "\n"
        << run.programOutput();
    EXPECT_TRUE(line.ends_with("; they are in " + run.rescueFolder() + "/" + name)) << line;
    told.push_back(line.substr(std::string("failure in shut-down: ").size()));
  }
  const std::vector<std::string> shown = boxes(run.messages());
  if (window) {
    ASSERT_EQ(shown.size(), boxesBefore + 1) << run.messages();
    for (const std::string& line : told) EXPECT_NE(shown.back().find(line), std::string::npos) << line;
  } else {
    EXPECT_EQ(shown.size(), boxesBefore) << run.messages();
  }
  expectNothingLost(run);
}

INSTANTIATE_TEST_SUITE_P(DataSafetyEndToEnd, RescueEndToEnd,
                         testing::Values(Ending{"Terminated", false}, Ending{"WindowClosed", true}),
                         [](const testing::TestParamInfo<Ending>& p) { return std::string(p.param.name); });

// The sections of a record file: each header line with the record lines
// after it, cut into their fields.
struct Section {
  std::string header;
  std::vector<Fields> records;
};
std::vector<Section> sectionsOf(const std::string& file) {
  std::vector<Section> sections;
  for (const std::string& line : recordLines(file)) {
    if (line.starts_with("COMPUTER TIME\t"))
      sections.push_back({line, {}});
    else if (!sections.empty())
      sections.back().records.push_back(fieldsOf(line));
  }
  return sections;
}

class RescueTwiceEndToEnd : public testing::TestWithParam<Ending> {};

// A flight of the three devices, then one of the EFIS alone on the same day,
// each ended while the recorder folder takes no writes: the one rescue file
// holds the records of both flights, each under a header with its own
// columns; together with the record file, every EFIS line of each flight is
// recorded, none twice.
TEST_P(RescueTwiceEndToEnd, EachFlightsRescuedRecordsStandUnderTheirOwnHeader) {
  const Elements efisAlone{{"EFIS_PORT_NAME", "COM41"},
                           {"EFIS_COMM_CAPTURE", "1"},
                           {"SHOW_RECORD_BUTTON", "False"},
                           {"RECORD_UNITS_KNOTS", "True"}};
  struct Flight {
    Elements elements;
    std::vector<std::string> devices;
    Layout layout;
    std::vector<std::string> efisSent;
  };
  std::vector<Flight> flights{
      {kThreeDevices, devices(6), kThreeBlocks, {}},
      {efisAlone, {"efis:COM41:rate=61:duration=6"}, Layout{false, true, 0}, {}},
  };
  ProgramRun run;
  for (std::size_t n = 0; n < flights.size(); ++n) {
    SCOPED_TRACE("flight " + std::to_string(n + 1));
    Flight& flight = flights[n];
    // Each run of the program tells its own messages and loop figures.
    fs::remove(run.path("messages.log"));
    fs::remove(run.path("loop.txt"));
    const std::string close = run.path("close" + std::to_string(n));
    Environment extra;
    if (GetParam().closeTheWindow) extra.emplace_back("TALBREN_CLOSE_WHEN", close);
    ASSERT_NO_FATAL_FAILURE(run.start(flight.elements, flight.devices, 6, extra));
    ASSERT_TRUE(
        waitFor([&] { return run.efisSent() > 0 && sectionsOf(run.recordFile()).size() == n + 1; }, 60s))
        << run.programOutput();
    ReadOnlyFolder folder(run.recorderFolder());
    ASSERT_NO_FATAL_FAILURE(run.lockWhileStreaming(folder, 61));
    ASSERT_NO_FATAL_FAILURE(run.waitUntilEverythingSentIsTaken());
    if (GetParam().closeTheWindow) {
      testsupport::writeFile(close, "");
      const auto status = run.waitProgramEnd(60s);
      ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << run.programOutput();
    } else {
      EXPECT_EQ(run.stopProgram(), 0);
    }
    run.stopSimulator();
    folder.release();
    flight.efisSent = run.sent("efis").allPieces();
  }

  std::vector<std::string> rescueFiles;
  for (const auto& entry : fs::directory_iterator(run.rescueFolder()))
    if (entry.path().extension() == ".TXT") rescueFiles.push_back(entry.path().string());
  const std::vector<Section> own = sectionsOf(run.recordFile());
  if (rescueFiles.size() == 2 && own.size() == 2) GTEST_SKIP() << "the day changed between the flights";
  ASSERT_EQ(rescueFiles.size(), 1u);
  const std::vector<Section> rescued = sectionsOf(testsupport::readFile(rescueFiles[0]));
  ASSERT_EQ(own.size(), 2u);
  ASSERT_EQ(rescued.size(), 2u) << "the rescue file holds another number of headers";
  for (std::size_t n = 0; n < flights.size(); ++n) {
    SCOPED_TRACE("flight " + std::to_string(n + 1));
    const Layout& layout = flights[n].layout;
    // Each section's records have the columns of its header: the header of
    // the flight's own record file section.
    EXPECT_EQ(rescued[n].header, own[n].header);
    EXPECT_EQ(fieldsOf(rescued[n].header).size(), layout.width());
    ASSERT_FALSE(rescued[n].records.empty());
    std::vector<Fields> records = own[n].records;
    records.insert(records.end(), rescued[n].records.begin(), rescued[n].records.end());
    for (const Fields& r : records) ASSERT_EQ(r.size(), layout.width()) << "a record under another header";
    const std::vector<Fields> states = Replica(flights[n].elements).efis(flights[n].efisSent);
    const Walk e = walk(records, layout.efisAt(), 12, states);
    ASSERT_EQ(e.failure, "");
    EXPECT_EQ(std::set<std::size_t>(e.states.begin(), e.states.end()).size(), states.size());
    EXPECT_EQ(e.states.back(), states.size() - 1);
  }
}

INSTANTIATE_TEST_SUITE_P(DataSafetyEndToEnd, RescueTwiceEndToEnd,
                         testing::Values(Ending{"Terminated", false}, Ending{"WindowClosed", true}),
                         [](const testing::TestParamInfo<Ending>& p) { return std::string(p.param.name); });

// With the rescue folder unwritable too, each capture's line says how many
// of its lines are lost: all it received less what its own file holds.
TEST(DataSafetyEndToEnd, RescueFolderUnwritableTooTellsHowManyAreLost) {
  ProgramRun run;
  fs::create_directories(run.rescueFolder());
  ReadOnlyFolder rescue(run.rescueFolder());
  rescue.lock();
  ASSERT_NO_FATAL_FAILURE(run.start(kThreeDevices, devices(6), 6));
  ASSERT_TRUE(waitFor([&] { return !run.recordFile().empty() && !run.captureFile("EFIS").empty(); }, 60s))
      << run.programOutput();
  ReadOnlyFolder folder(run.recorderFolder());
  ASSERT_NO_FATAL_FAILURE(run.lockWhileStreaming(folder, 61));
  ASSERT_NO_FATAL_FAILURE(run.waitUntilEverythingSentIsTaken());
  EXPECT_EQ(run.stopProgram(), 0);
  run.stopSimulator();
  folder.release();
  rescue.release();

  const auto lines = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
  const std::vector<std::pair<std::string, std::string>> captures{
      {"EFIS", efisCapture(run.sent("efis").bytes)},
      {"GPS", run.sent("gps").bytes},
      {"EMS", run.sent("dynon").bytes}};
  for (const auto& [device, sent] : captures) {
    SCOPED_TRACE(device);
    const std::string own = run.captureFile(device);
    ASSERT_TRUE(sent.starts_with(own));
    std::string line;
    for (const std::string& l : textLines(run.programOutput()))
      if (l.find(" lines of the " + device + " capture could not be written to ") != std::string::npos)
        line = l;
    EXPECT_TRUE(
        line.starts_with("failure in shut-down: " + std::to_string(lines(sent) - lines(own)) + " lines"))
        << line << "\n"
        << run.programOutput();
    EXPECT_NE(line.find(") and are lost: " + run.rescueFolder() + "/TBRC_" + device + "_"), std::string::npos)
        << line;
  }
  std::string records;
  for (const std::string& l : textLines(run.programOutput()))
    if (l.find(" records could not be written to " + run.recorderFolder() + "/TBRC_") != std::string::npos)
      records = l;
  EXPECT_NE(records.find(") and are lost: " + run.rescueFolder() + "/TBRC_"), std::string::npos)
      << run.programOutput();
}

struct WayOut {
  const char* name;
  std::vector<int> signals;  // sent 10 ms apart
};

class WaysOut : public testing::TestWithParam<WayOut> {};

TEST_P(WaysOut, EndWithStatusZeroAndWriteEverythingBuffered) {
  ProgramRun run;
  ASSERT_NO_FATAL_FAILURE(run.start(kThreeDevices, devices(2), 2));
  ASSERT_NO_FATAL_FAILURE(waitUntilEverythingArrived(run));
  const std::vector<int>& signals = GetParam().signals;
  for (std::size_t i = 0; i < signals.size(); ++i) {
    if (i > 0) std::this_thread::sleep_for(10ms);
    run.signalProgram(signals[i]);
  }
  expectEndedLosingNothing(run, 0);
}

INSTANTIATE_TEST_SUITE_P(DataSafetyEndToEnd, WaysOut,
                         testing::Values(WayOut{"Hangup", {SIGHUP}}, WayOut{"Quit", {SIGQUIT}},
                                         WayOut{"User1", {SIGUSR1}},
                                         WayOut{"TwoTerminates", {SIGTERM, SIGTERM}}),
                         [](const testing::TestParamInfo<WayOut>& p) { return std::string(p.param.name); });

// An X server of the test's own, which the test can take away.
class PrivateXServer {
 public:
  explicit PrivateXServer(const std::string& output) : output_(output) {
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
      const std::string candidate = std::string(dir) + "/Xvfb";
      if (::access(candidate.c_str(), X_OK) == 0) path_ = candidate;
    }
    if (path_.empty()) return;
    // The server picks a free display and writes its number first.
    server_ = std::make_unique<Process>(
        path_, std::vector<std::string>{"-displayfd", "1", "-nolisten", "tcp"}, Environment{}, output_);
    waitFor([&] { return !display().empty() || server_->exitStatus().has_value(); }, 30s);
  }
  ~PrivateXServer() { stop(); }
  bool installed() const { return !path_.empty(); }
  // ":<n>" once the server runs, else empty.
  std::string display() const {
    for (const std::string& line : textLines(testsupport::readFile(output_)))
      if (!line.empty() && std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return ":" + line;
    return {};
  }
  void stop() {
    if (server_) server_->stop(SIGTERM, 10s);
    server_.reset();
  }

 private:
  std::string output_;
  std::string path_;
  std::unique_ptr<Process> server_;
};

// The toolkit ends the program itself with status 1 when the display goes;
// what is buffered is written on that way out too.
TEST(DataSafetyEndToEnd, LostDisplayStillWritesEverythingBuffered) {
  ProgramRun run;
  PrivateXServer x(run.path("xserver.txt"));
  if (!x.installed()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
  const std::string display = x.display();
  if (display.empty())
    GTEST_SKIP() << "Xvfb did not start: " << testsupport::readFile(run.path("xserver.txt"));
  // The toolkit ends the process from inside itself: what the display's
  // system libraries hold then is theirs, not a leak of the program (this
  // matters only in a sanitizer build).
  testsupport::writeFile(run.path("leaks.supp"), "leak:libdbus-1.so\nleak:libfontconfig.so\n");
  const char* leakOptions = std::getenv("LSAN_OPTIONS");
  const std::string leaks = std::string(leakOptions ? leakOptions : "") +
                            (leakOptions && *leakOptions ? ":" : "") +
                            "suppressions=" + run.path("leaks.supp");
  ASSERT_NO_FATAL_FAILURE(
      run.start(kThreeDevices, devices(2), 2,
                {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", display}, {"LSAN_OPTIONS", leaks}}));
  ASSERT_NO_FATAL_FAILURE(waitUntilEverythingArrived(run));
  x.stop();
  expectEndedLosingNothing(run, 1);
}

}  // namespace
