// Every way out writes what the program holds; where the recorder folder
// takes no more writes, what is held goes to the rescue folder of the user's
// data folder instead of being lost: the record file and each capture file
// end up, between their own file and the rescue file, exactly as a run whose
// writes never failed leaves them. Each file is told of on standard error,
// and in one box when the user closed the window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "devices/devices.h"
#include "devices/serial_links.h"
#include "platform/failure_log.h"
#include "platform/rescue.h"
#include "shell/form1.h"
#include "shell/lifecycle.h"
#include "shell/shell.h"
#include "shell/shell_fixture.h"
#include "support/faulty_files.h"
#include "support/fed_links.h"
#include "support/test_platform.h"

namespace {

namespace fs = std::filesystem;
using testsupport::HeadlessProgram;
using testsupport::ScopedEnv;

// The three devices, each captured, recording continuously.
const testsupport::Elements kThreeDevices{{"EFIS_PORT_NAME", "COM41"},     {"GPS_PORT_NAME", "COM42"},
                                          {"EMS_PORT_NAME", "COM43"},      {"EFIS_COMM_CAPTURE", "1"},
                                          {"GPS_COMM_CAPTURE", "1"},       {"EMS_COMM_CAPTURE", "1"},
                                          {"SHOW_RECORD_BUTTON", "False"}, {"RECORD_UNITS_KNOTS", "True"}};

// The window's three ways out (numbered as shelltest::Exit numbers them), a
// signal's and the lost display's.
enum class Way { CloseBox, MenuExit, TrayExit, Signal, LostDisplay };

struct WayOut {
  const char* name;
  Way way;
  bool fromWindow;
};

void leave(App& app, Way way) {
  switch (way) {
    case Way::Signal:
      app.shell().lifecycle().Shutdown();
      break;
    case Way::LostDisplay:
      app.shell().lifecycle().closeFiles();
      break;
    default:
      shelltest::leave(app, static_cast<shelltest::Exit>(way));
      break;
  }
}

// The files of a folder by name, none when it does not exist.
std::map<std::string, std::string> filesIn(const std::string& folder) {
  std::map<std::string, std::string> files;
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::directory_iterator(folder))
    files[entry.path().filename().string()] = testsupport::readFile(entry.path().string());
  return files;
}

// The line that tells of `count` records or lines meant for the file `name`
// of `folder`, which writes failed with an I/O error, then `ending`.
std::string toldLine(std::size_t count, const std::string& folder, const std::string& name,
                     const std::string& ending) {
  std::string line = "shut-down: " + std::to_string(count);
  if (name.ends_with(".TXT")) {
    line += " records";
  } else {
    line += " lines of the ";
    line += name.substr(5, name.find('_', 5) - 5);
    line += " capture";
  }
  line += " could not be written to ";
  line += folder;
  line += '/';
  line += name;
  line += " (Device I/o problem)";
  line += ending;
  return line;
}

std::size_t linesIn(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// One run of the program: the devices stream, from `failFrom` on (a count of
// EFIS records) opening any file under the folders the run names fails, then
// the program ends by the way out.
class ProgramEnd {
 public:
  explicit ProgramEnd(const testsupport::Elements& elements = kThreeDevices) : program_(elements) {
    program_.platform().messages.allowAnyBoxes = true;
    platform::setFailureReport([this](std::string_view what, std::string_view message, std::int64_t) {
      told.push_back(std::string(what) + ": " + std::string(message));
    });
  }
  ~ProgramEnd() { platform::setFailureReport(nullptr); }

  // Streams `records` EFIS records, with an engine record every fourth and
  // the GPS sentences every sixteenth, 50 ms apart; from the record
  // `failFrom` on, every file under the folders named by `failing` refuses
  // to open, up to the end of the way out.
  void stream(int records, int failFrom, const std::function<std::vector<std::string>()>& failing, Way way) {
    testsupport::FaultyFiles faults;
    for (int i = 1; i <= records; ++i) {
      if (i == failFrom) faults.failIn = failing();
      feed(*links().MSPort2, testsupport::kEfisRecord);
      if (i % 4 == 0) feed(*links().MSPort3, testsupport::kDynonRecord + "\r\n");
      if (i % 16 == 0)
        for (const std::string& s : testsupport::kGpsSentences) feed(*links().MSPort1, s + "\r\n");
      program_.platform().scheduler.advance(50);
    }
    boxesBefore = program_.platform().messages.shown.size();
    leave(program_.app(), way);
  }

  std::string recorderFolder() const { return program_.recorderFolder(); }
  std::vector<std::string> boxesSinceTheWayOut() {
    std::vector<std::string> texts;
    const auto& shown = program_.platform().messages.shown;
    for (std::size_t i = boxesBefore; i < shown.size(); ++i) texts.push_back(shown[i].text);
    return texts;
  }

  std::vector<std::string> told;
  std::size_t boxesBefore = 0;

 private:
  devices::SerialLinks& links() { return program_.app().devices().links(); }
  static void feed(platform::SerialLink& link, const std::string& bytes) {
    dynamic_cast<testsupport::FakeSerialLink&>(link).feed(bytes);
  }

  HeadlessProgram program_;
};

constexpr int kRecords = 400;
constexpr int kFailFrom = 150;

class RescueAtTheEnd : public testing::TestWithParam<WayOut> {
 protected:
  // What a run whose writes never fail leaves in the recorder folder.
  static std::map<std::string, std::string> reference(Way way) {
    ProgramEnd run;
    run.stream(kRecords, 0, {}, way);
    EXPECT_FALSE(fs::exists(platform::rescueFolder())) << "the rescue folder was made with nothing to rescue";
    EXPECT_TRUE(run.told.empty());
    EXPECT_TRUE(run.boxesSinceTheWayOut().empty());
    return filesIn(run.recorderFolder());
  }
};

TEST_P(RescueAtTheEnd, WhatTheRecorderFolderCannotTakeIsInTheRescueFileOnceAndInOrder) {
  const WayOut& w = GetParam();
  const std::map<std::string, std::string> expected = reference(w.way);
  ASSERT_EQ(expected.size(), 4u) << "a record file and three capture files";

  ProgramEnd run;
  run.stream(
      kRecords, kFailFrom, [&run] { return std::vector<std::string>{run.recorderFolder() + "/"}; }, w.way);
  const std::map<std::string, std::string> own = filesIn(run.recorderFolder());
  const std::map<std::string, std::string> rescued = filesIn(platform::rescueFolder());
  ASSERT_EQ(rescued.size(), 4u);

  std::vector<std::string> lines;
  for (const auto& [name, whole] : expected) {
    SCOPED_TRACE(name);
    const std::string mine = own.count(name) ? own.at(name) : "";
    ASSERT_TRUE(whole.starts_with(mine)) << "the file holds what the run without failures does not";
    ASSERT_LT(mine.size(), whole.size()) << "nothing was held at the end";
    const std::string rest = whole.substr(mine.size());
    ASSERT_TRUE(rescued.count(name));
    const std::string& rescue = rescued.at(name);
    const bool recordFile = name.ends_with(".TXT");
    // A record file new in the rescue folder starts with the header of the
    // records it holds.
    const std::string header = recordFile ? whole.substr(0, whole.find('\n') + 1) : "";
    EXPECT_EQ(rescue, header + rest);
    lines.push_back(toldLine(linesIn(rest), run.recorderFolder(), name,
                             "; they are in " + platform::rescueFolder() + "/" + name));
  }
  std::sort(run.told.begin(), run.told.end());
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(run.told, lines);

  // No box waits for a click at the end of a signal or a lost display; the
  // user who closed the window sees the same lines in one box.
  const std::vector<std::string> boxes = run.boxesSinceTheWayOut();
  if (w.fromWindow) {
    ASSERT_EQ(boxes.size(), 1u);
    for (const std::string& line : lines)
      EXPECT_NE(boxes[0].find(line.substr(11)), std::string::npos) << line;
  } else {
    EXPECT_TRUE(boxes.empty()) << boxes.front();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, RescueAtTheEnd,
                         testing::Values(WayOut{"CloseBox", Way::CloseBox, true},
                                         WayOut{"MenuExit", Way::MenuExit, true},
                                         WayOut{"TrayExit", Way::TrayExit, true},
                                         WayOut{"Signal", Way::Signal, false},
                                         WayOut{"LostDisplay", Way::LostDisplay, false}),
                         [](const testing::TestParamInfo<WayOut>& p) { return std::string(p.param.name); });

// Where the rescue folder takes nothing either, each line says how many
// records or lines are lost.
TEST(RescueAtTheEndFails, EachFileTellsHowManyAreLost) {
  std::map<std::string, std::string> expected;
  {
    ProgramEnd run;
    run.stream(kRecords, 0, {}, Way::Signal);
    expected = filesIn(run.recorderFolder());
  }
  ProgramEnd run;
  run.stream(
      kRecords, kFailFrom,
      [&run] {
        return std::vector<std::string>{run.recorderFolder() + "/", platform::rescueFolder()};
      },
      Way::Signal);
  const std::map<std::string, std::string> own = filesIn(run.recorderFolder());
  EXPECT_TRUE(filesIn(platform::rescueFolder()).empty());
  std::vector<std::string> lines;
  for (const auto& [name, whole] : expected) {
    const std::string mine = own.count(name) ? own.at(name) : "";
    lines.push_back(toldLine(linesIn(whole) - linesIn(mine), run.recorderFolder(), name,
                             " and are lost: " + platform::rescueFolder() + "/" + name +
                                 " could not be written either (Device I/o problem)"));
  }
  std::sort(run.told.begin(), run.told.end());
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(run.told, lines);
}

// Two ends on one day whose last writes fail, a flight of the three devices
// and then one of the EFIS alone: the one rescue file holds the records of
// both, each end's under a header of its own columns, none twice.
TEST(RescueAtTheEndTwice, EachEndsRecordsStandUnderTheirOwnHeader) {
  const testsupport::Elements efisAlone{
      {"EFIS_PORT_NAME", "COM41"}, {"SHOW_RECORD_BUTTON", "False"}, {"RECORD_UNITS_KNOTS", "True"}};
  // One data folder for both runs, as one user's.
  testsupport::TempDir data;
  const auto recordFileIn = [](const std::string& folder) {
    std::pair<std::string, std::string> found;
    for (const auto& [name, text] : filesIn(folder))
      if (name.ends_with(".TXT")) found = {name, text};
    return found;
  };
  std::string expected;
  std::string name;
  for (const auto& [elements, way] :
       {std::pair{kThreeDevices, Way::Signal}, std::pair{efisAlone, Way::CloseBox}}) {
    std::string whole;
    {
      ProgramEnd reference(elements);
      reference.stream(kRecords, 0, {}, way);
      whole = recordFileIn(reference.recorderFolder()).second;
    }
    ProgramEnd run(elements);
    const ScopedEnv dataFolder("XDG_DATA_HOME", data.path());
    run.stream(
        kRecords, kFailFrom, [&run] { return std::vector<std::string>{run.recorderFolder() + "/"}; }, way);
    const auto [ownName, own] = recordFileIn(run.recorderFolder());
    ASSERT_TRUE(whole.starts_with(own));
    ASSERT_LT(own.size(), whole.size()) << "nothing was held at the end";
    EXPECT_TRUE(name.empty() || name == ownName) << "the two ends wrote the files of two days";
    name = ownName;
    expected += whole.substr(0, whole.find('\n') + 1) + whole.substr(own.size());
  }
  // The header lines and where they stand, by line, and then every byte.
  const auto headers = [](const std::string& text) {
    std::vector<std::pair<std::size_t, std::size_t>> found;  // line, TABs
    std::size_t line = 0;
    for (std::size_t at = 0; at < text.size(); ++line) {
      const std::size_t end = std::min(text.find('\n', at), text.size());
      if (text.compare(at, 14, "COMPUTER TIME\t") == 0)
        found.emplace_back(line, std::count(text.begin() + static_cast<std::ptrdiff_t>(at),
                                            text.begin() + static_cast<std::ptrdiff_t>(end), '\t'));
      at = end + 1;
    }
    return found;
  };
  const std::string rescued =
      testsupport::readFile(data.path() + "/Talbren Ruvove Zavi Zaredido/rescue/" + name);
  ASSERT_EQ(headers(expected).size(), 2u);
  EXPECT_EQ(headers(expected).front().second, 54u);
  EXPECT_EQ(headers(rescued), headers(expected));
  EXPECT_TRUE(rescued == expected) << "the rescue file holds " << rescued.size() << " bytes, not the "
                                   << expected.size() << " of both ends' records";
}

}  // namespace
