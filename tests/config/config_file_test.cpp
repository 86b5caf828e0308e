// The configuration file: its exact bytes, the round trip through the loader,
// and what a failed save does.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/config_file.h"
#include "config/config_fixture.h"
#include "config/save_copy.h"
#include "platform/list_controls.h"
#include "platform/new_files.h"
#include "platform/paths.h"
#include "support/faulty_files.h"

namespace configtest {
namespace {

using platform::ControlKind;

std::string golden() {
  return testsupport::readFile(std::string(TALBREN_TEST_DATA_DIR) + "/config/default.XML");
}

// Moves every setting that the file carries away from its built-in value;
// texts get values with "&", "<", ">" and a non-ASCII letter in them.
void changeEverything(App& app) {
  settings::Form2& f = app.form2();
  settings::form13& g = app.form13();
  for (platform::Control* c : f.controls()) {
    if (c->kind() == ControlKind::ComboBox)
      static_cast<platform::ComboBox*>(c)->setText("x" + c->objectName());
    if (c->kind() == ControlKind::TextBox)
      static_cast<platform::TextBox*>(c)->setText(c->objectName() + " & <é>");
  }
  for (platform::Control* c : g.controls()) {
    if (c->kind() == ControlKind::ComboBox)
      static_cast<platform::ComboBox*>(c)->setText("RED" + c->objectName());
    if (c->kind() == ControlKind::TextBox) static_cast<platform::TextBox*>(c)->setText("-" + c->objectName());
  }
  f.GPS_Sentance_Garmin.click();
  f.EMSGR2000.click();
  f.RecordContinously.click();
  f.IntervalTenSecond.click();
  f.UnitKiloMeters.click();
  f.StartupDisplayScreen[4].click();
  f.EFISUpdateRate[3].click();
  f.MainUpdateRate[1].click();
  f.RecordFileRawEFIS.setValue(1);
  f.RecordFileRawEMS.setValue(2);
  f.RecordFileRawGPS.setValue(1);
  g.EFIS_FilterDisplay.setValue(0);
  for (int i = 0; i <= 5; ++i) g.DisplayCylinders[i].setValue(i % 2 == 0 ? 0 : 2);
  g.FilterDisplay.setValue(2);
  g.ModeCInstalled.setValue(1);
}

TEST_F(ConfigTest, ApplyWithNoFileWritesTheDefaultFile) {
  startUp();
  f1().ComputerTime.setCaption("1423:05");
  f2().SaveConfig.click();

  const std::string bytes = fileBytes();
  EXPECT_EQ(bytes, golden());
  const auto lines = linesOf(bytes);
  ASSERT_EQ(lines.size(), 172u);
  for (const auto& l : lines) EXPECT_EQ(l.find("<no CR LF>"), std::string::npos) << l;
  EXPECT_EQ(lines[5], "      <EFIS_PORT_NAME>NONE</EFIS_PORT_NAME>");
  EXPECT_EQ(lines[46], "      <DIRECTORY>C:\\RAZERI VAREROZE</DIRECTORY>");
  EXPECT_EQ(lines[56], "      <RECORD_UNITS_KNOTS>True</RECORD_UNITS_KNOTS>");
  EXPECT_EQ(lines[133], "      <ENGINE_DISPLAY_CYL_1>1</ENGINE_DISPLAY_CYL_1>");
  EXPECT_FALSE(app->SaveConfigRequest);
}

TEST_F(ConfigTest, TwoSavesDifferOnlyInTheClockLine) {
  startUp();
  f1().ComputerTime.setCaption("0959:59");
  save();
  const std::string first = fileBytes();
  load();
  f1().ComputerTime.setCaption("1000:00");
  save();
  const std::string second = fileBytes();

  const auto a = linesOf(first), b = linesOf(second);
  ASSERT_EQ(a.size(), 172u);
  ASSERT_EQ(b.size(), 172u);
  EXPECT_EQ(a[3], "   <LOCALTIME>0959:59</LOCALTIME>");
  EXPECT_EQ(b[3], "   <LOCALTIME>1000:00</LOCALTIME>");
  for (std::size_t i = 0; i < a.size(); ++i)
    if (i != 3) {
      EXPECT_EQ(a[i], b[i]) << "line " << i + 1;
    }
}

TEST_F(ConfigTest, EveryChangedSettingSurvivesARestart) {
  startUp();
  changeEverything(*app);
  f1().ComputerTime.setCaption("0800:00");
  save();
  const std::string before = fileBytes();
  // Texts are written exactly: no escaping of "&", "<", ">".
  EXPECT_EQ(lineOf(before, 47), "      <DIRECTORY>DataFolder & <é></DIRECTORY>");
  EXPECT_EQ(lineOf(before, 15), "      <EFIS_MAIN_UPDATE>500 ms</EFIS_MAIN_UPDATE>");
  EXPECT_EQ(lineOf(before, 27), "      <EMS_COMM_CAPTURE>2</EMS_COMM_CAPTURE>");
  EXPECT_EQ(lineOf(before, 48), "      <SHOW_RECORD_BUTTON>False</SHOW_RECORD_BUTTON>");

  restart();
  startUp();
  f1().ComputerTime.setCaption("0900:00");
  save();
  const std::string after = fileBytes();

  const auto a = linesOf(before), b = linesOf(after);
  ASSERT_EQ(b.size(), 172u);
  for (std::size_t i = 0; i < a.size(); ++i)
    if (i != 3) {
      EXPECT_EQ(a[i], b[i]) << "line " << i + 1;
    }
  // The loaded settings took effect through their own handlers.
  EXPECT_TRUE(app->GarminSource.isTrue());
  EXPECT_TRUE(app->RecorderOn.isTrue());
  EXPECT_EQ(f1().DisplayUpdateTimer.interval(), 10000);
  EXPECT_EQ(f1().EFISCommPort.caption(), "xEFIS_CommPort");
}

TEST_F(ConfigTest, PlaybackChoicesAreWrittenButNeverLoaded) {
  startUp();
  f2().EFIS_FILE.click();
  f2().EMS_FILE.click();
  f2().EFIS_DataFileName.setToolTip("/data/TBRC_EFIS_101908_12.DAT");
  save();
  EXPECT_EQ(lineOf(fileBytes(), 12), "      <EFIS_READ_COMM>False</EFIS_READ_COMM>");
  EXPECT_EQ(lineOf(fileBytes(), 13), "      <EFIS_READ_FILE>True</EFIS_READ_FILE>");
  EXPECT_EQ(lineOf(fileBytes(), 14),
            "      <EFIS_READ_DATA_FILE_NAME>/data/TBRC_EFIS_101908_12.DAT</EFIS_READ_DATA_FILE_NAME>");

  // A reload goes back to the live ports, whatever the file says.
  load();
  EXPECT_TRUE(f2().EFIS_COMM.value());
  EXPECT_FALSE(f2().EFIS_FILE.value());
  EXPECT_TRUE(f2().EMS_COMM.value());
  EXPECT_TRUE(f2().GPS_COMM.value());
  restart();
  load();
  EXPECT_EQ(f2().EFIS_DataFileName.toolTip(), "");
}

// A file edited by hand: every line below is read by the loader's own rules.
TEST_F(ConfigTest, HandEditedFileLoadsByTheReadingRules) {
  startUp();
  // Settings made before the reload; those the file cannot convert keep them.
  f2().RecordFileRawGPS.setValue(1);
  f2().RecordFileRawEMS.setValue(1);
  f2().EMS_FILE.click();
  f2().RealTime.click();
  writeConfig(
      "<?xml version=\"1.0\" standalone=\"no\"?>\r\n"
      " <CONFIGURATION>\r\n"
      "      <efis_port_speed>9600</efis_port_speed>\r\n"  // letter case counts: ignored
      "      <EFIS_PORT_PARITY>EVEN</EFIS_PORT_PARITY><EFIS_PORT_DATA_LENGTH>7</EFIS_PORT_DATA_LENGTH>\r\n"
      "      <NO_SUCH_ELEMENT>5</NO_SUCH_ELEMENT>\r\n"
      "      <EFIS_MAIN_UPDATE>250ms</EFIS_MAIN_UPDATE>\r\n"  // no blank: no rate
      "      <EFIS_INSTRUMENT_UPDATE>250 ms</EFIS_INSTRUMENT_UPDATE>\r\n"
      "      <EFIS_COMM_CAPTURE>1.5</EFIS_COMM_CAPTURE>\r\n"       // rounds half to even: 2
      "      <GPS_COMM_CAPTURE>abc</GPS_COMM_CAPTURE>\r\n"         // no number: unchanged
      "      <EMS_COMM_CAPTURE>0.5</EMS_COMM_CAPTURE>\r\n"         // 0, and EMS back to its port
      "      <ENGINE_DISPLAY_CYL_2>3</ENGINE_DISPLAY_CYL_2>\r\n"   // not a state: unchanged
      "      <ENGINE_FILTER_DISPLAY></ENGINE_FILTER_DISPLAY>\r\n"  // empty check: unchanged
      "      <GPS_FORMAT_GARMIN></GPS_FORMAT_GARMIN>\r\n"          // empty option: unchanged
      "      <RECORD_TIME_REAL>maybe</RECORD_TIME_REAL>\r\n"       // no Boolean: unchanged
      "      <EMS_PORT_SPEED></EMS_PORT_SPEED>\r\n"                // empty text
      "<GPS_PORT_NAME>COM3</WRONG_NAME>\r\n"                       // closing name and indent play no part
      "      <AOA_MAX>4<0>0</AOA_MAX>\r\n"
      "      <AOA_MIN>1</2</AOA_MIN>\r\n"  // cut before "</"
      "      <RECORD_UNITS_MILES>true</RECORD_UNITS_MILES>\r\n"
      "      <STARTUP_GPS_INSTRUMENTS>-1</STARTUP_GPS_INSTRUMENTS>\r\n"
      "      <EMS_DYNON>0</EMS_DYNON>\r\n"                  // clears this one only
      "      <EFIS_PORT_SPEED>4800</EFIS_PORT_SPEED>\n"     // a lone LF ends a line too
      "      <EFIS_PORT_SPEED>19200</EFIS_PORT_SPEED>\r\n"  // the later line wins
      "      <SHOW_RECORD_BUTTON>False</SHOW_RECORD_BUTTON>\r\n"
      " </CONFIGURATION>\r\n");
  load();
  EXPECT_TRUE(app->RecorderOn.isTrue());
  EXPECT_FALSE(f2().ShowStartStopButton.value());
  EXPECT_FALSE(f2().RecordContinously.value());
  EXPECT_EQ(f1().EFISSettings.caption(), "19200,e,8,1");

  app->config().UpdateNow_Click();
  f1().ComputerTime.setCaption("1200:00");
  save();
  const std::string b = fileBytes();
  const std::vector<std::pair<int, std::string>> expected{
      {7, "      <EFIS_PORT_SPEED>19200</EFIS_PORT_SPEED>"},
      {8, "      <EFIS_PORT_PARITY>EVEN</EFIS_PORT_PARITY>"},
      {9, "      <EFIS_PORT_DATA_LENGTH>8</EFIS_PORT_DATA_LENGTH>"},
      {15, "      <EFIS_MAIN_UPDATE>REAL TIME</EFIS_MAIN_UPDATE>"},
      {16, "      <EFIS_INSTRUMENT_UPDATE>250 ms</EFIS_INSTRUMENT_UPDATE>"},
      {17, "      <EFIS_COMM_CAPTURE>2</EFIS_COMM_CAPTURE>"},
      {19, "      <EMS_PORT_SPEED></EMS_PORT_SPEED>"},
      {24, "      <EMS_READ_COMM>True</EMS_READ_COMM>"},
      {27, "      <EMS_COMM_CAPTURE>0</EMS_COMM_CAPTURE>"},
      {28, "      <GPS_PORT_NAME>COM3</GPS_PORT_NAME>"},
      {37, "      <GPS_COMM_CAPTURE>1</GPS_COMM_CAPTURE>"},
      {39, "      <GPS_FORMAT_GARMIN>False</GPS_FORMAT_GARMIN>"},
      {42, "      <EMS_DYNON>False</EMS_DYNON>"},
      {43, "      <EMS_GRAND_RAPIDS>False</EMS_GRAND_RAPIDS>"},
      {44, "      <EMS_GR_2000>False</EMS_GR_2000>"},
      {48, "      <SHOW_RECORD_BUTTON>False</SHOW_RECORD_BUTTON>"},
      {49, "      <RECORD_TIME_REAL>True</RECORD_TIME_REAL>"},
      {57, "      <RECORD_UNITS_KNOTS>False</RECORD_UNITS_KNOTS>"},
      {58, "      <RECORD_UNITS_MILES>True</RECORD_UNITS_MILES>"},
      {76, "      <AOA_MAX>4<0>0</AOA_MAX>"},
      {79, "      <AOA_MIN>1</AOA_MIN>"},
      {135, "      <ENGINE_DISPLAY_CYL_2>1</ENGINE_DISPLAY_CYL_2>"},
      {140, "      <ENGINE_FILTER_DISPLAY>1</ENGINE_FILTER_DISPLAY>"},
      {144, "      <STARTUP_MAIN>False</STARTUP_MAIN>"},
      {148, "      <STARTUP_GPS_INSTRUMENTS>True</STARTUP_GPS_INSTRUMENTS>"},
  };
  for (const auto& [n, line] : expected)
    EXPECT_EQ(lineOf(b, static_cast<std::size_t>(n)), line) << "line " << n;
}

TEST_F(ConfigTest, TextIsReadAsUtf8OrElseAsLatin1) {
  startUp();
  writeConfig("      <DIRECTORY>D:\\Fl\xc3\xbcge</DIRECTORY>\r\n");
  load();
  EXPECT_EQ(f2().DataFolder.text(), "D:\\Fl\xc3\xbcge");
  // The same folder written by a program that kept one byte per letter.
  writeConfig("      <DIRECTORY>D:\\Fl\xfcge</DIRECTORY>\r\n");
  load();
  EXPECT_EQ(f2().DataFolder.text(), "D:\\Fl\xc3\xbcge");
}

TEST_F(ConfigTest, NoFileChangesNoSettingButTheMainWindowTakesThePorts) {
  startUp();
  f2().EFIS_PortSpeed.setText("9600");
  f2().EFIS_CommPort.setText("COM4");
  f2().EFIS_PortOK.setBackColor(platform::color::Pink);
  f2().DataFolder.setText("D:\\LOGS");
  load();
  EXPECT_EQ(f2().EFIS_PortSpeed.text(), "9600");
  EXPECT_EQ(f2().DataFolder.text(), "D:\\LOGS");
  EXPECT_EQ(f1().EFISCommPort.caption(), "COM4");
  EXPECT_EQ(f1().EFISSettings.caption(), "9600,n,8,1");
  EXPECT_EQ(f1().GPSSettings.caption(), "115200,n,8,1");
  EXPECT_EQ(f2().EFIS_PortOK.backColor(), platform::color::ButtonFace);
  EXPECT_FALSE(app->LoadConfigRequest);
  EXPECT_FALSE(app->RecorderOn.isTrue());
}

TEST_F(ConfigTest, BothRequestsSaveFirstThenLoadTheFileJustWritten) {
  startUp();
  f2().GPS_PortSpeed.setText("4800");
  app->SaveConfigRequest = true;
  app->LoadConfigRequest = true;
  app->config().LoadSaveFiles();
  EXPECT_EQ(lineOf(fileBytes(), 29), "      <GPS_PORT_SPEED>4800</GPS_PORT_SPEED>");
  EXPECT_EQ(f1().GPSSettings.caption(), "4800,n,8,1");
  EXPECT_FALSE(app->SaveConfigRequest);
  EXPECT_FALSE(app->LoadConfigRequest);
}

TEST(SaveErrorMessage, TextOfTheFileErrorOrTheNumber) {
  struct Case {
    int number;
    std::string first;
  };
  for (const Case& c : std::vector<Case>{{75, "Path/File access error"},
                                         {70, "Permission denied"},
                                         {76, "Path not found"},
                                         {61, "Disk full"},
                                         {56, "Error Number at Load/Save Files56"},
                                         {51, "Error Number at Load/Save Files51"}})
    EXPECT_EQ(config::saveErrorMessage(c.number, "/p/TalbrenRuvoveZaviZaredido.XML"),
              c.first + "\r\nParameter File Name = /p/TalbrenRuvoveZaviZaredido.XML\r\n");
}

TEST_F(ConfigTest, AFolderInThePlaceOfTheFileGivesOneMessageAndLosesNothing) {
  startUp();
  std::filesystem::create_directory(path());
  testsupport::writeFile(path() + "/keep.txt", "kept");
  f2().DataFolder.setText("D:\\EDITED");
  f1().EFISCommPort.setCaption("COM9");
  // A second save while the box is open (events run under it) shows no
  // second box.
  platform.messages.whileOpen = [this] {
    platform.messages.whileOpen = nullptr;
    save();
  };
  platform.messages.expect(1);
  app->SaveConfigRequest = true;
  app->LoadConfigRequest = true;
  app->config().LoadSaveFiles();

  ASSERT_EQ(platform.messages.shown.size(), 1u);
  EXPECT_EQ(platform.messages.shown[0].text,
            "Path/File access error\r\nParameter File Name = " + path() + "\r\n");
  EXPECT_EQ(platform.messages.shown[0].buttons, platform::msg::OkOnly);
  EXPECT_EQ(platform.messages.beeps, 2);
  EXPECT_FALSE(app->SaveConfigRequest);
  EXPECT_FALSE(app->LoadConfigRequest);
  // No load followed, the settings and the folder are as they were.
  EXPECT_EQ(f1().EFISCommPort.caption(), "COM9");
  EXPECT_EQ(f2().DataFolder.text(), "D:\\EDITED");
  EXPECT_EQ(testsupport::readFile(path() + "/keep.txt"), "kept");
  // Nothing else was left in the program folder.
  std::vector<std::string> entries;
  for (const auto& e : std::filesystem::directory_iterator(programDir.path()))
    entries.push_back(e.path().string());
  EXPECT_EQ(entries, std::vector<std::string>{path()});
}

TEST_F(ConfigTest, AMissingProgramFolderIsNotCreated) {
  const std::string missing = programDir.file("gone");
  ::setenv("TALBREN_PROGRAM_DIR", missing.c_str(), 1);
  platform.messages.expect(1);
  save();
  ASSERT_EQ(platform.messages.shown.size(), 1u);
  EXPECT_EQ(platform.messages.shown[0].text,
            "Path not found\r\nParameter File Name = " + missing + "/TalbrenRuvoveZaviZaredido.XML\r\n");
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(ConfigTest, AReadOnlyFileKeepsItsContents) {
  writeConfig("old\r\n");
  testsupport::ReadOnlyFile readOnly(path());
  if (!readOnly.ok()) GTEST_SKIP() << "cannot make a file read-only here";
  platform.messages.expect(1);
  save();
  ASSERT_EQ(platform.messages.shown.size(), 1u);
  EXPECT_EQ(platform.messages.shown[0].text, "Permission denied\r\nParameter File Name = " + path() + "\r\n");
  EXPECT_EQ(fileBytes(), "old\r\n");
}

// The program is killed at random moments while it saves a large file over
// and over: the file is always one whole earlier save, never a part of one.
TEST_F(ConfigTest, KilledDuringASaveNeverLeavesATruncatedFile) {
  startUp();
  f1().ComputerTime.setCaption("1200:00");
  const std::string big(2'000'000, 'A');
  f2().DataFolder.setText(big);
  save();
  const std::string a = fileBytes();
  f2().DataFolder.setText(std::string(2'000'000, 'B'));
  save();
  const std::string b = fileBytes();
  ASSERT_EQ(linesOf(a).size(), 172u);

  for (int round = 0; round < 12; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) {
        f2().DataFolder.setText(std::string(2'000'000, i % 2 ? 'A' : 'B'));
        app->SaveConfigRequest = true;
        app->config().LoadSaveFiles();
      }
    }
    ::usleep(static_cast<useconds_t>(3000 + round * 2500));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::string now = fileBytes();
    EXPECT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
  }
}

}  // namespace
}  // namespace configtest

namespace configtest {
namespace {

// What a program killed at one moment of a save leaves for the next start:
// the configuration file's bytes, and the copy of the save in the user's data
// folder where there is one.
struct Left {
  std::string file;
  std::optional<std::string> copy;
  bool operator==(const Left&) const = default;
};
void PrintTo(const Left& l, std::ostream* os) {
  *os << l.file.size() << " bytes in the file, " << (l.copy ? "a copy" : "no copy");
}

// The new settings (every setting changed) about to be saved over the old
// ones (the defaults), and fresh programs started on what the save leaves
// when it is cut short.
class SaveCutShortTest : public ConfigTest {
 protected:
  void SetUp() override {
    platform.messages.allowAnyBoxes = true;
    startUp();
    f1().ComputerTime.setCaption("1200:00");
    save();
    oldText = fileBytes();
    changeEverything(*app);
    newText = config::configurationText(*app);
    ASSERT_NE(oldText, newText);
    refused = programDir.path();
  }

  std::string copyPath() const { return config::SaveCopy(path()).path(); }
  Left left() const {
    Left l{fileBytes(), std::nullopt};
    if (std::filesystem::is_regular_file(copyPath())) l.copy = testsupport::readFile(copyPath());
    return l;
  }
  void leave(const Left& l) const {
    putBytes(path(), l.file);
    std::error_code ec;
    if (l.copy)
      putBytes(copyPath(), *l.copy);
    else
      std::filesystem::remove(copyPath(), ec);
  }
  // Writes a file's bytes without first cutting it to nothing, which would
  // make the file system write it out at once: thousands of states are set
  // in turn.
  static void putBytes(const std::string& file, std::string_view bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << file;
    EXPECT_EQ(::pwrite(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    EXPECT_EQ(::ftruncate(fd, static_cast<off_t>(bytes.size())), 0);
    ::close(fd);
  }
  // A file stands where the user's data folder would be made.
  static void blockDataFolder() {
    std::filesystem::create_directories(std::filesystem::path(platform::userDataFolder()).parent_path());
    testsupport::writeFile(platform::userDataFolder(), "not a folder");
  }

  // Saves the new settings, every write taking one byte: what a kill after
  // each step would leave, in order, each state once, the completed save's
  // last.
  std::vector<Left> interruptedSave() {
    std::vector<Left> states{left()};
    testsupport::FaultyFiles faults;
    faults.refuseNew = refused;
    faults.chunk = 1;
    faults.quickSync = true;
    const auto step = [&] {
      if (Left now = left(); !(now == states.back())) states.push_back(std::move(now));
    };
    faults.afterStep = faults.afterSync = step;
    save();
    step();
    return states;
  }

  // A program started anew on what `l` leaves, in the same folders: the
  // whole text its settings would save. Writes fail with `writeError` (0:
  // they do not). The boxes it showed are in platform.messages.shown.
  std::string startOn(const Left& l, int writeError = 0) {
    leave(l);
    platform.messages.shown.clear();
    restart();
    testsupport::FaultyFiles faults;
    faults.refuseNew = refused;
    if (writeError != 0) faults.fill(0, writeError);
    faults.quickSync = true;
    startUp();
    f1().ComputerTime.setCaption("1200:00");
    return config::configurationText(*app);
  }
  static std::string damageMessage(const std::string& file) {
    return "The configuration file was not saved completely: its settings may be incomplete. Check the "
           "settings and save them again.\r\n\r\nFilename > " +
           file;
  }
  // The lines of `loaded` that hold neither the old nor the new text.
  std::string mixedLines(const std::string& loaded) const {
    const auto l = linesOf(loaded), o = linesOf(oldText), n = linesOf(newText);
    std::string out;
    for (std::size_t i = 0; i < l.size(); ++i)
      if ((i >= o.size() || l[i] != o[i]) && (i >= n.size() || l[i] != n[i]))
        out += "\n  line " + std::to_string(i + 1) + ": " + l[i];
    return out;
  }
  // What a save in place leaves when it is cut short in the middle.
  Left cutInTheMiddle() {
    const std::vector<Left> states = interruptedSave();
    return states[states.size() / 2];
  }

  std::string oldText;
  std::string newText;
  // The folders that take no new file, as a part of their paths: by default
  // the program folder, so that a save writes in place.
  std::string refused;
};

// The folders a save meets: whether the program folder takes a new file (the
// save then renames a new file into place, else it writes in place), and the
// user's data folder, where a save in place keeps its copy.
struct Folders {
  enum class Data {
    TakesNew,
    Missing,  // it cannot be made: a file stands in its place
    // It takes no new file, and holds the copy of an earlier save of the
    // old settings that was cut short and could not be finished: the file
    // is marked, as such a save left it.
    TakesNoNewHoldingACopy,
  };
  const char* what;
  bool programTakesNew;
  Data data;
};
void PrintTo(const Folders& f, std::ostream* os) {
  *os << f.what;
}

class KilledSaveTest : public SaveCutShortTest, public testing::WithParamInterface<Folders> {};

// A save killed after any number of bytes: the next start loads the old
// settings whole or the new ones whole, or says that the file may be
// incomplete; never a mix in silence, and never a word about a whole file.
// Where the copy can be kept nothing needs saying, and the start leaves a
// whole file and no copy. The save itself, completed, writes the new text,
// leaves nothing beside the file (the leftover of a save killed earlier
// goes) and no copy.
TEST_P(KilledSaveTest, NextStartLoadsTheOldOrTheNewSettingsWholeOrSaysSo) {
  const Folders& folders = GetParam();
  using Data = Folders::Data;
  const bool copyCanBeKept = folders.data != Data::Missing;
  if (folders.programTakesNew) refused.clear();
  if (folders.data == Data::Missing) blockDataFolder();
  if (folders.data == Data::TakesNoNewHoldingACopy) {
    config::SaveCopy(path()).keep(oldText);
    leave({std::string(1, platform::kInPlaceMark) + oldText.substr(1), left().copy});
    // New files are refused in both folders: the part their paths share.
    const std::string data = platform::userDataFolder();
    refused.resize(static_cast<std::size_t>(
        std::mismatch(refused.begin(), refused.end(), data.begin(), data.end()).first - refused.begin()));
  }
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  testsupport::writeFile(path() + ".tmp-" + std::to_string(gone), "<?xml");

  const std::vector<Left> states = interruptedSave();
  EXPECT_TRUE(platform.messages.shown.empty());
  ASSERT_EQ(states.back(), (Left{newText, std::nullopt}));
  EXPECT_EQ(testsupport::folderTree(programDir.path()).size(), 1u) << "something was left beside the file";
  if (copyCanBeKept && std::filesystem::exists(platform::userDataFolder())) {
    EXPECT_TRUE(testsupport::folderTree(platform::userDataFolder()).empty());
  }

  std::vector<std::string> wrong;
  for (std::size_t s = 0; s < states.size(); ++s) {
    const Left& state = states[s];
    const std::string loaded = startOn(state);
    const auto& shown = platform.messages.shown;
    const Left after = left();
    std::string why;
    if (shown.empty() && loaded != oldText && loaded != newText)
      why = "a mix loaded in silence:" + mixedLines(loaded);
    else if (!shown.empty() && (shown.size() > 1 || shown[0].text != damageMessage(path())))
      why = "unexpected box: " + shown[0].text;
    else if (!shown.empty() && (copyCanBeKept || state.file == oldText || state.file == newText))
      why = "told of damage it could have mended";
    else if (copyCanBeKept && ((after.file != oldText && after.file != newText) || after.copy))
      why = "the start left a file that is not whole, or a copy";
    if (!why.empty()) wrong.push_back("cut short after step " + std::to_string(s) + ": " + why);
  }
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " of " << states.size() << " states went wrong; the first "
                             << wrong.front();
}

INSTANTIATE_TEST_SUITE_P(
    Folders, KilledSaveTest,
    testing::Values(Folders{"ProgramFolderTakesNewFiles", true, Folders::Data::TakesNew},
                    Folders{"ProgramFolderTakesNoNewFile", false, Folders::Data::TakesNew},
                    Folders{"NoNewFileAndNoDataFolder", false, Folders::Data::Missing},
                    Folders{"NoNewFileAnywhereACopyFromBefore", false,
                            Folders::Data::TakesNoNewHoldingACopy}),
    [](const testing::TestParamInfo<Folders>& param) { return std::string(param.param.what); });

// What a start makes of a save in place cut short, and of a copy beside a
// whole file: it finishes the save from the copy, or loads the copy's text
// where it cannot finish it and keeps the copy; it never lets a copy take
// the place of a whole file; without a whole copy it says so.
TEST_F(SaveCutShortTest, AStartFinishesASaveFromItsCopyOrSaysTheFileMayBeIncomplete) {
  const Left middle = cutInTheMiddle();
  ASSERT_TRUE(config::underSaveInPlace(middle.file) && middle.copy) << "not cut short in the middle";
  std::string torn = *middle.copy;
  torn[torn.size() / 2] ^= 1;
  struct Case {
    const char* what;
    Left state;
    int writeError;
    std::optional<std::string> loads;  // nothing: not checked
    bool told;
    Left after;
  };
  const Case cases[] = {
      {"cut short, with its copy", middle, 0, newText, false, {newText, std::nullopt}},
      {"cut short, the save cannot be finished", middle, EIO, newText, false, middle},
      {"a whole file beside a copy", {oldText, middle.copy}, 0, oldText, false, {oldText, std::nullopt}},
      {"cut short, without a copy",
       {middle.file, std::nullopt},
       0,
       std::nullopt,
       true,
       {middle.file, std::nullopt}},
      {"cut short, the copy torn", {middle.file, torn}, 0, std::nullopt, true, {middle.file, torn}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string loaded = startOn(c.state, c.writeError);
    if (c.loads) {
      EXPECT_EQ(loaded, *c.loads) << mixedLines(loaded);
    }
    ASSERT_EQ(platform.messages.shown.size(), c.told ? 1u : 0u);
    if (c.told) {
      EXPECT_EQ(platform.messages.shown[0].text, damageMessage(path()));
    }
    EXPECT_EQ(left(), c.after);
  }
}

// Two program folders, two configuration files: a save cut short in one
// keeps its copy for that one; the other's start never takes it.
TEST_F(SaveCutShortTest, AnotherProgramFolderNeverTakesTheCopy) {
  const Left middle = cutInTheMiddle();
  ASSERT_TRUE(config::underSaveInPlace(middle.file) && middle.copy) << "not cut short in the middle";
  testsupport::TempDir other;
  const std::string otherFile = other.file("TalbrenRuvoveZaviZaredido.XML");
  testsupport::writeFile(otherFile, middle.file);
  ::setenv("TALBREN_PROGRAM_DIR", other.path().c_str(), 1);
  startOn(middle);
  ASSERT_EQ(platform.messages.shown.size(), 1u);
  EXPECT_EQ(platform.messages.shown[0].text, damageMessage(otherFile));
  EXPECT_EQ(testsupport::readFile(otherFile), middle.file);

  ::setenv("TALBREN_PROGRAM_DIR", programDir.path().c_str(), 1);
  EXPECT_EQ(left(), middle);
  EXPECT_EQ(startOn(middle), newText);
  EXPECT_TRUE(platform.messages.shown.empty());
}

}  // namespace
}  // namespace configtest
