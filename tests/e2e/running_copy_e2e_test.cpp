// One copy of the real program per program folder. A second copy started
// with the program folder of a running one says that the recorder is already
// running and ends with status 0, having opened no port and written no file,
// while the first records on untouched. A copy killed with SIGKILL leaves
// nothing behind that keeps the next one out.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/config_file.h"
#include "e2e/e2e_fixture.h"
#include "platform/paths.h"

namespace {

using namespace e2e;
namespace fs = std::filesystem;

const std::vector<std::string> kStreams{"efis:COM41", "gps:COM42:rate=2", "dynon:COM43"};

// The names in a folder.
std::set<std::string> entries(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// Everything under a folder (testsupport::folderTree), empty where it does
// not exist.
std::map<std::string, std::string> treeOf(const std::string& folder) {
  return fs::exists(folder) ? testsupport::folderTree(folder) : std::map<std::string, std::string>{};
}

long hourNow() {
  return static_cast<long>(std::time(nullptr) / 3600);
}

std::size_t headers(const std::string& recordFile) {
  const std::vector<std::string> lines = recordLines(recordFile);
  return static_cast<std::size_t>(std::count_if(
      lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("COMPUTER TIME\t"); }));
}

// A record's COMPUTER TIME (hhmm:ss) before that of the record before it,
// other than at midnight, where the next day's file begins.
bool goesBack(const std::string& before, const std::string& after) {
  return after < before && !(before.starts_with("23") && after.starts_with("00"));
}

bool recordingAndCapturing(const ProgramRun& run) {
  return !run.recordFile().empty() && !run.captureFile("EFIS").empty();
}

TEST(RunningCopyEndToEnd, ASecondCopyEndsAtOnceWritingNothingAndTheFirstRecordsOnUntouched) {
  ProgramRun run;
  ASSERT_NO_FATAL_FAILURE(run.start(kThreeDevices, kStreams, 10));
  ASSERT_TRUE(waitFor([&] { return recordingAndCapturing(run); }, 60s)) << run.programOutput();

  // What the second copy must leave as it stands: the program folder with
  // the configuration file, the user's data folder (no rescue folder), the
  // recorder folder's files, and the ports.
  const std::string programFolder = run.path("prog");
  const std::string configurationFile = programFolder + "/" + std::string(config::kConfigurationFileName);
  const std::string configuration = testsupport::readFile(configurationFile);
  ASSERT_FALSE(configuration.empty());
  const auto programFiles = testsupport::folderTree(programFolder);
  const auto dataFiles = treeOf(run.path("data"));
  const long hour = hourNow();
  const std::set<std::string> recorderFiles = entries(run.recorderFolder());
  PortOpens opens(run.simulatorPorts());
  ASSERT_TRUE(opens.watching()) << testsupport::readFile(run.path("simulator.txt"));

  const std::unique_ptr<Process> second = run.startCopy("second.txt");
  ASSERT_TRUE(second->started());
  ASSERT_TRUE(waitFor([&] { return second->exitStatus().has_value(); }, 60s))
      << "the second copy did not end by itself\n"
      << testsupport::readFile(run.path("second.txt"));
  const int status = *second->exitStatus();
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << "\n"
                                 << testsupport::readFile(run.path("second.txt"));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  // It said so, in a box and on standard error.
  EXPECT_EQ(run.messages(), std::string(platform::kApplicationName) +
                                "\nThe recorder is already running\r\n\r\nProgram folder > " + programFolder +
                                "\n----\n");
  const std::vector<std::string> said = textLines(testsupport::readFile(run.path("second.txt")));
  EXPECT_NE(std::find(said.begin(), said.end(),
                      "failure in start-up: the recorder is already running with the program folder " +
                          programFolder),
            said.end())
      << testsupport::readFile(run.path("second.txt"));

  // It opened no port and wrote nothing.
  EXPECT_EQ(opens.count(), 0u) << "a port was opened while the first copy ran";
  EXPECT_EQ(testsupport::readFile(configurationFile), configuration);
  EXPECT_EQ(testsupport::folderTree(programFolder), programFiles);
  EXPECT_EQ(treeOf(run.path("data")), dataFiles);
  EXPECT_FALSE(fs::exists(run.rescueFolder()));
  // The first copy starts a capture file of its own each hour.
  if (hourNow() == hour) {
    EXPECT_EQ(entries(run.recorderFolder()), recorderFiles);
  }

  // The first copy took every byte sent and recorded on, under its one
  // header, its records whole and their times never going back.
  ASSERT_TRUE(run.programRunning()) << run.programOutput();
  ASSERT_NO_FATAL_FAILURE(run.runToTheEnd());
  run.expectCapturesHoldAllSent();
  const std::string file = run.recordFile();
  EXPECT_TRUE(file.starts_with("COMPUTER TIME\t")) << file.substr(0, 200);
  EXPECT_EQ(headers(file), 1u);
  const std::vector<Fields> records = recordsOf(file, kThreeBlocks);
  ASSERT_FALSE(records.empty());
  for (std::size_t r = 1; r < records.size(); ++r)
    EXPECT_FALSE(goesBack(records[r - 1][0], records[r][0]))
        << "record " << r << ": " << records[r - 1][0] << " then " << records[r][0];
}

TEST(RunningCopyEndToEnd, ACopyKilledWithSigkillLeavesNothingThatKeepsTheNextOut) {
  ProgramRun run;
  ASSERT_NO_FATAL_FAILURE(run.start(kThreeDevices, kStreams, 600));
  ASSERT_TRUE(waitFor([&] { return recordingAndCapturing(run); }, 60s)) << run.programOutput();
  run.signalProgram(SIGKILL);
  const auto killed = run.waitProgramEnd(60s);
  ASSERT_TRUE(killed && WIFSIGNALED(*killed) && WTERMSIG(*killed) == SIGKILL);

  // The next copy starts a section of its own and records into it.
  const std::size_t linesBefore = recordLines(run.recordFile()).size();
  const std::size_t headersBefore = headers(run.recordFile());
  const auto recordsAdded = [&] {
    const std::vector<std::string> lines = recordLines(run.recordFile());
    return std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(std::min(linesBefore, lines.size())),
                         lines.end(),
                         [](const std::string& l) { return fieldsOf(l).size() == kThreeBlocks.width(); });
  };
  ASSERT_NO_FATAL_FAILURE(run.startProgram());
  EXPECT_TRUE(waitFor([&] { return headers(run.recordFile()) > headersBefore && recordsAdded() >= 10; }, 60s))
      << run.programOutput();
  EXPECT_TRUE(run.programRunning()) << run.programOutput();
  EXPECT_EQ(run.stopProgram(), 0);
  run.stopSimulator();
  EXPECT_EQ(run.messages(), "");
}

// A program folder that cannot be locked (here it does not exist) keeps no
// copy from running: the program starts unguarded and says why.
TEST(RunningCopyEndToEnd, AProgramFolderThatCannotBeCheckedStillStartsAndSaysWhy) {
  ProgramRun run;
  const std::string missing = run.path("missing");
  ASSERT_NO_FATAL_FAILURE(run.startProgram({{"TALBREN_PROGRAM_DIR", missing}}));
  ASSERT_TRUE(waitFor([&] { return run.loopTicks() >= 0 || !run.programRunning(); }, 60s))
      << run.programOutput();
  ASSERT_TRUE(run.programRunning()) << run.programOutput();
  const std::vector<std::string> said = textLines(run.programOutput());
  EXPECT_NE(std::find(said.begin(), said.end(),
                      "failure in start-up: the program folder " + missing +
                          " could not be locked against a second copy (No such file or directory); running "
                          "without that guard"),
            said.end())
      << run.programOutput();
  EXPECT_EQ(run.messages().find("already running"), std::string::npos) << run.messages();
  EXPECT_EQ(run.stopProgram(), 0);
}

}  // namespace
