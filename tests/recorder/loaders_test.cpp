// Choosing and loading playback files: the line rule, the CSV column cut,
// the counts and slider ranges a load leaves, what a failed or cancelled
// load leaves, the program's own record files and exports refused, and
// lines of gigabytes loaded, played, listed and exported in bounded memory.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "recorder/playback.h"
#include "recorder/record_columns.h"
#include "recorder/recorder_fixture.h"
#include "support/large_files.h"
#include "support/record_reading.h"

namespace recordertest {
namespace {

using Loaders = PlaybackTest;
using Strings = std::vector<std::string>;

// What a load shows: the list's entries, every count label and every record
// slider's maximum of the device.
struct Shown {
  Strings entries;
  Strings counts;
  std::vector<std::int32_t> maxima;
  friend bool operator==(const Shown&, const Shown&) = default;
};

std::ostream& operator<<(std::ostream& os, const Shown& s) {
  os << "entries {";
  for (const auto& e : s.entries) {
    os << " \"";
    for (char c : e) {
      if (c == '\r')
        os << "\\r";
      else if (c == '\n')
        os << "\\n";
      else
        os << c;
    }
    os << "\"";
  }
  os << " } counts {";
  for (const auto& c : s.counts) os << " \"" << c << "\"";
  os << " } maxima {";
  for (auto m : s.maxima) os << " " << m;
  return os << " }";
}

// Every count caption and slider maximum of a device showing `count`.
Shown efisShows(Strings entries, const std::string& count, std::int32_t maximum) {
  return {std::move(entries), {count, count, count}, {maximum}};
}
Shown engineShows(Strings entries, const std::string& count, std::int32_t maximum) {
  return {std::move(entries), {count, count, count, count}, {maximum, maximum}};
}

class LoaderShown : public Loaders {
 protected:
  Shown efis() {
    return {entries(efisList().EntryList),
            {f2().EFIS_RecordCount.caption(), efisList().RecordCount.caption(), f1().RecordCount.caption()},
            {f1().DataPointerSlider.max()}};
  }
  Shown engine() {
    return {entries(engineList().EntryList),
            {f2().EMS_RecordCount.caption(), engineList().RecordCount.caption(), f4().RecordCount.caption(),
             f5().RecordCount.caption()},
            {f4().DataPointerSlider.max(), f5().DataPointerSlider.max()}};
  }
};

TEST_F(LoaderShown, EveryLineIsOneRecordByTheLineRule) {
  const std::string capture = efisRecord(0);  // 51 characters and CR, written CR CR LF
  struct Case {
    const char* name;
    std::string bytes;
    Strings records;
  };
  const std::vector<Case> cases = {
      {"CR LF", "ab\r\ncd\r\n", {"ab", "cd"}},
      {"lone CR", "ab\rcd\r", {"ab", "cd"}},
      {"CR CR LF keeps one CR", capture + "\r\n" + capture + "\r\n", {capture, capture}},
      {"CR CR CR LF", "ab\r\r\r\n", {"ab", "\r"}},
      {"LF inside a line", "a\nb\r\n\nc\r\n", {"a\nb", "\nc"}},
      {"empty lines", "\r\n\r\nx\r\n\r\n", {"", "", "x", ""}},
      {"last line without an end", "ab\r\ncd", {"ab", "cd"}},
      {"last line empty", "a\r\nb\r\n\r\n", {"a", "b", ""}},
      {"empty file", "", {}},
      {"LF-only file", "a\nb\n", {"a\nb\n"}},
      {"CR at the very end", "a\r\r", {"a", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chooseEFIS(write("case.dat", c.bytes));
    const auto n = static_cast<std::int32_t>(c.records.size());
    EXPECT_EQ(efis(), efisShows(c.records, std::to_string(n), n == 0 ? 1 : n + 1));
    EXPECT_EQ(app->LoadedRecordCount, n);
    EXPECT_EQ(app->FileLine, n == 0 ? "" : c.records.back());
    // A file without records leaves CONVERT FILE disabled.
    EXPECT_EQ(f2().EFIS_ConvertFile.enabled(), n > 0);
    EXPECT_EQ(f1().DataFileName.caption(), "case.dat");
    EXPECT_EQ(f1().DataFileName.toolTip(), platform::joinPath(folder, "case.dat"));
  }
}

TEST_F(LoaderShown, CountsShowWithThousandsSeparators) {
  std::string bytes;
  for (int i = 0; i < 1234; ++i) bytes += efisRecord(i % 3600) + "\r\n";
  chooseEFIS(write("TBRC_EFIS_102612_14.DAT", bytes));
  const Shown shown = efis();
  EXPECT_EQ(shown.counts, Strings(3, "1,234"));
  EXPECT_EQ(shown.maxima, std::vector<std::int32_t>{1235});
  ASSERT_EQ(shown.entries.size(), 1234u);
  EXPECT_EQ(shown.entries[1233], efisRecord(1233));
}

// A data row: the field of the title's column less its first 3 and last byte.
TEST_F(LoaderShown, CsvColumnCut) {
  const std::string record = csvRecord();
  const std::string header = "Time,\"EMS raw data\",Other\r\n";
  struct Case {
    const char* name;
    const char* file;
    std::string bytes;
    Strings records;
  };
  const std::vector<Case> cases = {
      {"title in column 2 in quotes",
       "log.csv",
       header + "12:00,\"AB0123456789\",x\r\n12:01,\"AB" + record + "\",y\r\n",
       {"0123456789", record}},
      {"title after an untitled first row",
       "log.csv",
       "no title here\r\n" + header + "1,\"AB0123456789\",x\r\n",
       {"0123456789"}},
      {"title in column 1 is never found", "log.csv", "\"EMS raw data\",b\r\n1,\"AB0123456789\",x\r\n", {}},
      {"no header at all", "log.csv", "1,\"AB0123456789\",x\r\n", {}},
      {"CSV in capitals loads every line",
       "log.CSV",
       header + "1,\"AB0123456789\",x\r\n",
       {"Time,\"EMS raw data\",Other", "1,\"AB0123456789\",x"}},
      {"rows with too few commas add nothing",
       "log.csv",
       header + "short row\r\n\r\n1,\"AB0123456789\",x\r\n",
       {"0123456789"}},
      {"an empty field is cut from what follows",
       "log.csv",
       header + "1,,\"AB0123456789\",x\r\n",
       {"B0123456789"}},
      {"a field of four bytes gives an empty record", "log.csv", header + "1,\"AB\",x\r\n", {""}},
      {"a title in the 13 bytes after the comma",
       "log.csv",
       "a, EMS raw data,b\r\n1,\"AB0123456789\",x\r\n",
       {"0123456789"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chooseEngine(write(c.file, c.bytes));
    const auto n = static_cast<std::int32_t>(c.records.size());
    EXPECT_EQ(engine(), engineShows(c.records, std::to_string(n), n == 0 ? 1 : n + 1));
    EXPECT_EQ(f4().DataFileName.caption(), c.file);
    EXPECT_EQ(f5().DataFileName.toolTip(), platform::joinPath(folder, c.file));
  }
  EXPECT_TRUE(platform.messages.shown.empty());
}

TEST_F(LoaderShown, CsvFieldTooShortOrEndingItsRowStopsTheLoadWithError5) {
  const std::string header = "Time,\"EMS raw data\",Other\r\n";
  const std::string good = "1,\"AB0123456789\",x\r\n";
  for (const std::string bad : {"2,\"A\",x\r\n", "2,\"AB0123456789\"\r\n"}) {
    SCOPED_TRACE(bad);
    // An earlier file's counts and ranges.
    chooseEngine(write("before.dat", "a\r\nb\r\n"));
    ASSERT_EQ(engine(), engineShows({"a", "b"}, "2", 3));
    platform.messages.expect();
    std::string bytes = header;
    bytes += good;
    bytes += bad;
    bytes += good;
    const std::string path = write("log.csv", bytes);
    chooseEngine(path);
    ASSERT_EQ(platform.messages.shown.size(), 1u);
    EXPECT_EQ(platform.messages.shown[0].text, "Error Reading INI file 5\r\n\r\nFilename > " + path);
    EXPECT_EQ(platform.messages.shown[0].buttons, platform::msg::OkOnly);
    platform.messages.shown.clear();
    // The records before the bad row stay listed; counts, names and ranges
    // are not brought up to date; the source stays a file.
    EXPECT_EQ(engine(), (Shown{{"0123456789"}, {"2", "2", "2", "2"}, {3, 3}}));
    EXPECT_EQ(app->LoadedRecordCount, 1);
    EXPECT_EQ(f2().EMS_DataFileName.caption(), "log.csv");
    EXPECT_EQ(f4().DataFileName.caption(), "before.dat");
    EXPECT_TRUE(f2().EMS_FILE.value());
    EXPECT_FALSE(f2().EMS_ConvertFile.enabled());
  }
  EXPECT_EQ(platform.messages.beeps, 2);
}

TEST_F(LoaderShown, TheEfisLoaderCutsACsvFileAsTheEngineLoaderDoes) {
  chooseEFIS(write("efis.csv", "Time,\"EMS raw data\",Other\r\n1,\"AB0123456789\",x\r\n"));
  EXPECT_EQ(efis(), efisShows({"0123456789"}, "1", 2));
}

// ---- failures

TEST_F(Loaders, MissingFileOrFolderClearsTheFileDisplaysAndTheEngineGoesBackToItsPort) {
  struct Case {
    const char* name;
    std::string path;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"no such file", platform::joinPath(folder, "gone.dat"), "\r\n   File not Found"},
      {"no such folder", platform::joinPath(folder, "gone/x.dat"), "Path not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chooseEngine(write("good.dat", dynonRecord() + "\r\n"));
    chooseEFIS(write("good.dat", efisRecord(1) + "\r\n"));
    ASSERT_TRUE(f4().FILE_OPS.visible());
    ASSERT_EQ(f1().RecordCount.caption(), "1");

    platform.messages.expect(2);
    chooseEFIS(c.path);
    chooseEngine(c.path);
    ASSERT_EQ(platform.messages.shown.size(), 2u);
    for (const auto& box : platform.messages.shown) {
      EXPECT_EQ(box.text, c.text + "\r\n\r\nFilename > " + c.path);
      EXPECT_EQ(box.title, "");
    }
    platform.messages.shown.clear();

    for (platform::Label* l :
         {&f2().EFIS_RecordCount, &efisList().RecordCount, &f1().RecordCount, &f1().DataFileName,
          &f2().EFIS_DataFileName, &f2().EMS_RecordCount, &engineList().RecordCount, &f4().RecordCount,
          &f5().RecordCount, &f4().DataFileName, &f5().DataFileName, &f2().EMS_DataFileName}) {
      EXPECT_EQ(l->caption(), "") << l->screen()->name() << "." << l->name();
    }
    for (platform::Label* l : {&f1().DataFileName, &f2().EFIS_DataFileName, &f4().DataFileName,
                               &f5().DataFileName, &f2().EMS_DataFileName})
      EXPECT_EQ(l->toolTip(), "") << l->screen()->name() << "." << l->name();
    EXPECT_EQ(efisList().EntryList.listCount(), 0);
    EXPECT_EQ(engineList().EntryList.listCount(), 0);
    // The EFIS stays on its file; the engine monitor goes back to its port,
    // which hides the engine player.
    EXPECT_TRUE(f2().EFIS_FILE.value());
    EXPECT_TRUE(f2().EMS_COMM.value());
    EXPECT_FALSE(f2().EMS_FILE.value());
    EXPECT_FALSE(f4().FILE_OPS.visible());
    // The slider ranges of the earlier file stay.
    EXPECT_EQ(f1().DataPointerSlider.max(), 2);
  }
  EXPECT_EQ(platform.messages.beeps, 4);
}

TEST_F(Loaders, CancelledDialogPutsTheCountBackAndLeavesConvertFileDisabled) {
  std::string bytes;
  for (int i = 0; i < 100; ++i) bytes += dynonRecord() + "\r\n";
  const std::string path = write("engine.dat", bytes);
  chooseEngine(path);
  ASSERT_EQ(app->LoadedRecordCount, 100);
  ASSERT_TRUE(f2().EMS_ConvertFile.enabled());

  chooseEngine(std::nullopt);
  EXPECT_EQ(app->LoadedRecordCount, 100);
  EXPECT_FALSE(f2().EMS_ConvertFile.enabled());
  EXPECT_EQ(f2().EMS_DataFileName.caption(), "engine.dat");
  EXPECT_EQ(f2().EMS_DataFileName.toolTip(), path);
  EXPECT_EQ(engineList().EntryList.listCount(), 100);
}

TEST_F(Loaders, PickersOpenTheirDialogInTheRecorderFolderOnTheSecondFilter) {
  chooseEFIS(std::nullopt);
  chooseEngine(std::nullopt);
  f2().GPS_FILE.setEnabled(true);
  f2().GPS_FILE.setValue(true);
  platform.dialogs.answers.push_back(std::nullopt);
  f2().GPS_DataFileName.click();
  ASSERT_EQ(platform.dialogs.requests.size(), 3u);
  const auto& r = platform.dialogs.requests;
  EXPECT_EQ(r[0].title, "EFIS FILE");
  EXPECT_EQ(r[0].filter, "All Files (*.*)|*.*|Data Files (*.dat)|*.dat|Text Files (*.txt)|*.txt|");
  EXPECT_EQ(r[1].title, "EMS FILE");
  EXPECT_EQ(r[1].filter,
            "All Files (*.*)|*.*|Data Files (*.dat)|*.dat|Text Files (*.txt)|*.txt|Dynon CSV (*.csv)|*.csv|");
  EXPECT_EQ(r[2].title, "GPS FILE");
  EXPECT_EQ(r[2].filter, "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|");
  for (const auto& request : r) {
    EXPECT_EQ(request.filterIndex, 2);
    EXPECT_EQ(request.initialFolder, folder);
  }
  // The screen's dialog keeps the title of its last use.
  EXPECT_EQ(f2().CommonDialog1.title, "GPS FILE");
}

TEST_F(Loaders, AGpsFileIsOnlyRemembered) {
  chooseEFIS(write("efis.dat", efisRecord(0) + "\r\n"));
  ASSERT_EQ(app->LoadedRecordCount, 1);
  f2().GPS_FILE.setEnabled(true);
  f2().GPS_FILE.setValue(true);
  const std::string path = write("TBRC_GPS_102612_14.DAT", "$GPGGA\r\n");
  platform.dialogs.answers.push_back(path);
  f2().GPS_DataFileName.click();
  EXPECT_EQ(app->LoadedRecordCount, 0);
  EXPECT_EQ(f2().GPS_DataFileName.caption(), "TBRC_GPS_102612_14.DAT");
  EXPECT_EQ(f2().GPS_DataFileName.toolTip(), path);
  EXPECT_EQ(app->DataFileExtension, "DAT");
  EXPECT_EQ(app->DataFileFolder, folder);
  EXPECT_EQ(app->DataFileNameOnly, "TBRC_GPS_102612_14.DAT");
  EXPECT_FALSE(f2().GPS_ConvertFile.enabled());
  // The EFIS list keeps its file.
  EXPECT_EQ(efisList().EntryList.listCount(), 1);
}

// ---- what was loaded stays as loaded

TEST_F(Loaders, LoadedRecordsStayWhenTheFileIsDeletedReplacedOrSavedOver) {
  std::string bytes;
  for (int i = 0; i < 5; ++i) bytes += efisRecord(i) + "\r\n";
  const std::string path = write("TBRC_EFIS_102612_14.DAT", bytes);
  const std::string other = write("other.dat", "something else entirely\r\n");

  chooseEFIS(path);
  ASSERT_EQ(efisRecords().count(), 5);
  std::remove(path.c_str());
  EXPECT_EQ(efisRecords().record(4), efisRecord(4));

  chooseEFIS(write("TBRC_EFIS_102612_14.DAT", bytes));
  // Replaced under its name: a new file renamed into place.
  ASSERT_EQ(std::rename(other.c_str(), path.c_str()), 0);
  EXPECT_EQ(efisRecords().record(0), efisRecord(0));
  EXPECT_EQ(entries(efisList().EntryList).back(), efisRecord(4));
}

TEST_F(Loaders, BytesCutOffByAnotherProgramReadAsMissing) {
  std::string bytes;
  for (int i = 0; i < 5; ++i) bytes += efisRecord(i) + "\r\n";
  const std::string path = write("cut.dat", bytes);
  chooseEFIS(path);
  ASSERT_EQ(efisRecords().count(), 5);
  ASSERT_EQ(::truncate(path.c_str(), 54 * 2 + 10), 0);
  EXPECT_EQ(efisRecords().record(1), efisRecord(1));
  EXPECT_EQ(efisRecords().record(2), efisRecord(2).substr(0, 10));
  EXPECT_EQ(efisRecords().record(4), "");
  // Playing them decodes what is there and carries on.
  f1().DataPointerSlider.setValue(5);
  app->recorder().playback().UpdateEFISRecordedData();
  EXPECT_EQ(f1().RecordPointer.caption(), "5");
}

// ---- record files and exports

// Choosing a playback file for either device, and what the device's file
// display shows after it.
class DeviceFiles : public LoaderShown {
 protected:
  void choose(bool efisDevice, const std::string& path) {
    efisDevice ? chooseEFIS(path) : chooseEngine(path);
  }
  Shown shown(bool efisDevice) { return efisDevice ? efis() : engine(); }
  std::vector<platform::Label*> names(bool efisDevice) {
    if (efisDevice) return {&f1().DataFileName};
    return {&f4().DataFileName, &f5().DataFileName};
  }

  // The file loaded as it always was: its records counted, its name shown,
  // the device still reading from a file, no message.
  void expectLoaded(bool efisDevice, const std::string& path, const std::string& name, std::int32_t records) {
    EXPECT_TRUE(platform.messages.shown.empty());
    EXPECT_EQ(shown(efisDevice).counts, Strings(efisDevice ? 3 : 4, std::to_string(records)));
    EXPECT_EQ(app->LoadedRecordCount, records);
    EXPECT_TRUE((efisDevice ? f2().EFIS_FILE : f2().EMS_FILE).value());
    EXPECT_EQ((efisDevice ? f2().EFIS_DataFileName : f2().EMS_DataFileName).caption(), name);
    for (platform::Label* l : names(efisDevice)) EXPECT_EQ(l->toolTip(), path);
  }

  // The file refused: one message (beep, OK only, no title) that names it,
  // nothing listed or counted, no file named, the device back on its port;
  // the slider ranges stay as a failed load leaves them.
  void expectRefused(bool efisDevice, const std::string& path) {
    ASSERT_EQ(platform.messages.shown.size(), 1u);
    const auto& box = platform.messages.shown[0];
    EXPECT_EQ(box.text,
              std::string("This is a record file, not a capture file. Recordings are replayed from the "
                          "capture files that CAPTURE to FILE on the ") +
                  (efisDevice ? "EFIS COM" : "EMS COM") + " tab writes.\r\n\r\nFilename > " + path);
    EXPECT_EQ(box.buttons, platform::msg::OkOnly);
    EXPECT_EQ(box.title, "");
    platform.messages.shown.clear();
    EXPECT_EQ(shown(efisDevice), efisDevice ? efisShows({}, "", 3) : engineShows({}, "", 3));
    EXPECT_EQ(app->LoadedRecordCount, 0);
    platform::Label& picker = efisDevice ? f2().EFIS_DataFileName : f2().EMS_DataFileName;
    EXPECT_EQ(picker.caption(), "");
    EXPECT_EQ(picker.toolTip(), "");
    for (platform::Label* l : names(efisDevice)) {
      EXPECT_EQ(l->caption(), "");
      EXPECT_EQ(l->toolTip(), "");
    }
    EXPECT_TRUE((efisDevice ? f2().EFIS_COMM : f2().EMS_COMM).value());
    EXPECT_FALSE((efisDevice ? f2().EFIS_FILE : f2().EMS_FILE).value());
    EXPECT_FALSE((efisDevice ? f2().EFIS_ConvertFile : f2().EMS_ConvertFile).enabled());
    // The engine player goes with the engine file.
    EXPECT_EQ(f4().FILE_OPS.visible(), f2().EMS_FILE.value());
  }

  // The record files the recorder writes from 23:59:50 of 19 October 2008
  // until past midnight, every device assigned: the day's file under its
  // header, and the new day's file, which begins with records.
  struct Days {
    std::string first;
    std::string next;
  };
  Days recordAcrossMidnight() {
    platform.clock.setNow({2008, 10, 19, 23, 59, 50, 100});
    f1().GPSCommPort.setCaption("COM1");
    f1().EFISCommPort.setCaption("COM2");
    f1().EMSCommPort.setCaption("COM3");
    f2().EMSDYNON.setValue(true);
    f2().IntervalHalfSecond.setValue(true);
    f1().DisplayUpdateTimer.setInterval(250);
    app->NewFilePending = true;
    f1().RecorderStartStopButton.click();
    // 80 ticks of the record clock, 20 seconds.
    platform.scheduler.advance(20000);
    f1().RecorderStartStopButton.click();
    return {testsupport::readFile(platform::joinPath(folder, "TBRC_101908.TXT")),
            testsupport::readFile(platform::joinPath(folder, "TBRC_102008.TXT"))};
  }
};

// What a text editor may put in front of a file it saves as UTF-8.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string testData(std::string_view file) {
  return testsupport::readFile(std::string(TALBREN_TEST_DATA_DIR) + "/" + std::string(file));
}

// The program's own record files and exports hold decoded values, not what a
// port delivered: chosen as the playback file of either device they are
// refused, however they are named, also the new day's record file, which
// begins with records, and a file an editor saved with a byte-order mark.
// Captures and a Dynon CSV log still load.
TEST_F(DeviceFiles, RecordFilesAndExportsAreRefusedAsPlaybackFiles) {
  const Days days = recordAcrossMidnight();
  ASSERT_TRUE(days.first.starts_with("COMPUTER TIME\t")) << days.first.substr(0, 40);
  ASSERT_TRUE(days.next.starts_with("0000:00\t")) << days.next.substr(0, 40);
  struct Case {
    const char* name;
    std::string bytes;
    const char* as;
    bool refused;
  };
  const std::vector<Case> cases = {
      {"a record file", testData("efis/flight.knots.TXT"), "TBRC_101908.TXT", true},
      {"a record file after the Grand Rapids note", testData("grand_rapids/gr4000_fefffe.metres.TXT"),
       "TBRC_101908.TXT", true},
      {"an engine record file", testData("dynon/text.metres.TXT"), "TBRC_102612.DAT", true},
      {"the recorder's file of the day", days.first, "TBRC_101908.TXT", true},
      {"the recorder's file of the new day", days.next, "TBRC_102008.TXT", true},
      {"a record file with a byte-order mark",
       std::string(kByteOrderMark) + testData("efis/flight.knots.TXT"), "TBRC_101908.TXT", true},
      {"a new day's record file with a byte-order mark", std::string(kByteOrderMark) + days.next,
       "TBRC_102008.TXT", true},
      // The longest beginning the loader reads to tell one.
      {"a byte-order mark and the Grand Rapids note",
       std::string(kByteOrderMark) + testData("grand_rapids/gr4000_fefffe.metres.TXT"), "TBRC_101908.TXT",
       true},
      {"an export", testData("export/efis_knots.txt"), "TBRC_TBRC_EFIS_101908_14", true},
      {"an export after the Grand Rapids note", testData("export/efis_grand_rapids.txt"),
       "TBRC_TBRC_EFIS_101908_14.txt", true},
      {"an engine export named csv", testData("export/dynon_csv.txt"), "TBRC_log.csv", true},
      {"an EFIS capture", testData("efis/flight.EFIS.DAT"), "TBRC_EFIS_101908_14.DAT", false},
      {"an engine capture", testData("dynon/text.EMS.DAT"), "TBRC_EMS_101908_14.DAT", false},
      {"a Dynon CSV log", testData("dynon/log.csv"), "log.csv", false},
  };
  int beeps = 0;
  for (const Case& c : cases) {
    const std::string& bytes = c.bytes;
    ASSERT_FALSE(bytes.empty()) << c.name;
    const std::string path = write(c.as, bytes);
    const bool csv = std::string_view(c.as).ends_with(".csv");
    const auto records = static_cast<std::int32_t>(csv ? testsupport::csvColumnByTheRule(bytes).records.size()
                                                       : testsupport::linesByTheRule(bytes).size());
    for (const bool efisDevice : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (efisDevice ? " as the EFIS file" : " as the engine file"));
      choose(efisDevice, write("before.dat", "a\r\nb\r\n"));
      ASSERT_EQ(shown(efisDevice).counts, Strings(efisDevice ? 3 : 4, "2"));
      if (c.refused) platform.messages.expect();
      choose(efisDevice, path);
      if (c.refused) {
        expectRefused(efisDevice, path);
        EXPECT_EQ(platform.messages.beeps, ++beeps);
      } else {
        expectLoaded(efisDevice, path, c.as, records);
      }
    }
  }
}

// The first line start of `bytes` at which the rule that tells a record file
// or an export gives `matches` (npos: none); a line begins after CR LF, a
// lone CR or a lone LF.
std::size_t firstLineWhere(std::string_view bytes, bool matches) {
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const bool lineStart = at == 0 || bytes[at - 1] == '\n' || (bytes[at - 1] == '\r' && bytes[at] != '\n');
    if (lineStart && recorder::columns::beginsAsRecordsOrExport(bytes.substr(at)) == matches) return at;
  }
  return std::string_view::npos;
}

// What a file of the test data is, by its name: a capture (or Dynon CSV
// log), a record file or an export; empty for anything else.
std::string kindOf(const std::filesystem::path& path) {
  const std::string ext = path.extension().string();
  if (ext == ".DAT" || ext == ".bytes" || ext == ".csv") return "capture or CSV log";
  if (ext == ".TXT") return "record file";
  if (path.parent_path().filename() == "export") return "export";
  return "";
}

// The rule that tells the program's own files by their first bytes, over
// every file of the test data. No capture of any device and no Dynon CSV log
// matches, from whatever line it begins (an hourly capture file begins
// where the hour found the stream). Every record file the recorder wrote
// matches from each of its lines on (a new day's file begins with a record
// line), and every record file and export matches behind a byte-order mark
// too.
TEST(RecordOrExportRule, TellsRecordFilesAndExportsFromEveryCaptureAndCsvLog) {
  using recorder::columns::beginsAsRecordsOrExport;
  // The CSV rows the recorder's tests make, besides the log of the test data.
  const std::string csv = "Time,\"EMS raw data\",x\r\n1,\"AB" + csvRecord() + "\",y\r\n";
  EXPECT_EQ(firstLineWhere(csv, true), std::string_view::npos);
  std::map<std::string, int> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(TALBREN_TEST_DATA_DIR)) {
    const std::string kind = kindOf(e.path());
    if (kind.empty()) continue;
    SCOPED_TRACE(kind + " " + e.path().string());
    ++files[kind];
    const std::string bytes = testsupport::readFile(e.path().string());
    if (kind == "capture or CSV log") {
      EXPECT_EQ(firstLineWhere(bytes, true), std::string_view::npos);
      continue;
    }
    EXPECT_TRUE(beginsAsRecordsOrExport(bytes));
    EXPECT_TRUE(beginsAsRecordsOrExport(std::string(kByteOrderMark) + bytes));
    if (kind == "record file") {
      EXPECT_EQ(firstLineWhere(bytes, false), std::string_view::npos);
    }
  }
  // The test data hold files of every kind.
  for (const char* kind : {"capture or CSV log", "record file", "export"}) {
    EXPECT_GT(files[kind], 0) << kind;
  }
}

// ---- lines of any length

constexpr std::size_t kMostRead = 65536;

// A record's length and its first bytes (a NUL shown as '.').
std::string begins(const std::string& record) {
  std::string b = std::to_string(record.size()) + " bytes ";
  for (std::size_t i = 0; i < 5 && i < record.size(); ++i) b += record[i] == '\0' ? '.' : record[i];
  return b;
}

std::size_t linesIn(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> piece(std::size_t{1} << 16);
  std::size_t lines = 0;
  while (in.read(piece.data(), static_cast<std::streamsize>(piece.size())) || in.gcount() > 0)
    lines += static_cast<std::size_t>(std::count(piece.begin(), piece.begin() + in.gcount(), '\n'));
  return lines;
}

// What loading a file as one kind shows: its record count, then what its
// last record begins with, whether playing and listing it give the same,
// the width the list measures and the lines its export writes, and the
// message boxes.
std::string shows(std::uint64_t records, const std::string& lastBegins, std::uint64_t exportLines) {
  if (records == 0) return "0 records; 0 boxes";
  return std::to_string(records) + " records, last " + std::to_string(kMostRead) + " bytes " + lastBegins +
         "; played; listed; widest " + std::to_string(kMostRead) + "; " + std::to_string(exportLines) +
         " lines exported; 0 boxes";
}

class HugeFiles : public PlaybackTest {
 protected:
  // Loads the file as the device's playback file, plays and lists its last
  // record and exports it; says what it saw as shows() does.
  std::string loadPlayListExport(bool efisDevice, const std::string& path) {
    efisDevice ? chooseEFIS(path) : chooseEngine(path);
    const recorder::RecordStore& store = efisDevice ? efisRecords() : engineRecords();
    const std::int32_t count = store.count();
    std::string out = std::to_string(count) + " records";
    if (count > 0) {
      const std::string last = begins(store.record(count - 1));
      out += ", last " + last;
      (efisDevice ? f1().DataPointerSlider : f4().DataPointerSlider).setValue(count);
      efisDevice ? app->recorder().playback().UpdateEFISRecordedData()
                 : app->recorder().playback().UpdateEMSRecordedData();
      if (begins(efisDevice ? app->EFISLine : app->EMSLine) == last) out += "; played";
      recorder::DataFileList& screen = efisDevice ? static_cast<recorder::DataFileList&>(efisList())
                                                  : static_cast<recorder::DataFileList&>(engineList());
      if (begins(screen.EntryList.list(count - 1)) == last) out += "; listed";
      out += "; widest " + std::to_string(screen.EntryList.longestEntry());
      const std::string exported = platform::joinPath(folder, "exported.txt");
      platform.dialogs.answers.emplace_back(exported);
      (efisDevice ? f2().EFIS_ConvertFile : f2().EMS_ConvertFile).click();
      out += "; " + std::to_string(linesIn(exported)) + " lines exported";
    }
    return out + "; " + std::to_string(platform.messages.shown.size()) + " boxes";
  }
};

// Files of 3 GiB whose lines are far longer than any record, each loaded as
// an EFIS capture, an engine capture and a Dynon CSV log, then played,
// listed and exported. A record is read no further than its first 64 KiB,
// so all of it takes at most 64 MB over what the program held before,
// however long its lines are. Each runs in a child process whose own
// memory is measured (not under AddressSanitizer, whose figures mean
// nothing); the files are sparse and cost no disk.
TEST_F(HugeFiles, LinesOfGigabytesAreLoadedPlayedListedAndExportedByTheirFirst64KiB) {
  constexpr std::uint64_t gib3 = std::uint64_t{3} << 30;
  constexpr std::uint64_t period = kMostRead + 64;  // the rows of the lined file
  const std::string title = "t,\"EMS raw data\",x\r\n";
  const std::string rowStart = "1,\"AB", rowEnd = "\",y\r\n";
  const std::uint64_t rows = (gib3 - title.size()) / period;

  struct File {
    const char* name;
    std::uint64_t size;
    std::vector<std::pair<std::uint64_t, std::string>> pieces;
    // What it shows as an EFIS or engine capture, and as a Dynon CSV log.
    std::string asCapture, asCsv;
  };
  std::vector<File> files = {
      {"without a line end", gib3, {}, shows(1, ".....", 2), shows(0, "", 0)},
      {"a title row, then a row of 3 GiB to the end of the file",
       gib3,
       {{0, title + rowStart}, {gib3 - 3, "\",y"}},
       shows(2, rowStart, 3),
       shows(1, ".....", 2)},
      {"a line end every 64 KiB",
       title.size() + rows * period,
       {{0, title + rowStart}},
       shows(rows + 1, rowStart, rows + 2),
       shows(rows, ".....", rows + 1)},
  };
  for (std::uint64_t k = 1; k <= rows; ++k)
    files[2].pieces.emplace_back(title.size() + k * period - rowEnd.size(),
                                 k < rows ? rowEnd + rowStart : rowEnd);

  struct Kind {
    const char* name;
    bool efis;
    const char* fileName;
  };
  const Kind kinds[] = {{"EFIS capture", true, "huge.DAT"},
                        {"engine capture", false, "huge.DAT"},
                        {"Dynon CSV log", false, "huge.csv"}};
  // One file, changed in place from one case to the next and renamed for
  // each kind, so that after its first load it is read from the page cache.
  std::string path = platform::joinPath(folder, kinds[0].fileName);
  for (const File& file : files) {
    testsupport::writeSparseFile(path, file.size, file.pieces);
    for (const Kind& kind : kinds) {
      SCOPED_TRACE(std::string(file.name) + ", as " + kind.name);
      const std::string named = platform::joinPath(folder, kind.fileName);
      ASSERT_EQ(std::rename(path.c_str(), named.c_str()), 0);
      path = named;
      const testsupport::ChildRun run =
          testsupport::runInChild([&] { return loadPlayListExport(kind.efis, path); });
      EXPECT_TRUE(run.completed) << run.output;
      EXPECT_EQ(run.output, std::string_view(kind.fileName).ends_with(".csv") ? file.asCsv : file.asCapture);
      if (!testsupport::kAddressSanitizer) {
        EXPECT_LE(run.peakGrowthKb, 64'000'000 / 1024) << "kB over the program's own";
      }
    }
  }
  std::remove(path.c_str());
}

}  // namespace
}  // namespace recordertest
