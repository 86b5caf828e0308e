// A message box left open inside a link's data handler (its capture file or
// the record file cannot be written) while the device goes on sending: the
// lines read meanwhile wait behind the handler. When the device goes away
// the link is let go at once and tried again, box or no box; when the
// program is ended, the box ends as its OK would, every line read is handled
// before the last writes, and none is lost.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/app.h"
#include "devices/devices.h"
#include "devices/serial_links.h"
#include "platform/datetime.h"
#include "platform/failure_log.h"
#include "platform/number_format.h"
#include "platform/rescue.h"
#include "shell/form1.h"
#include "shell/lifecycle.h"
#include "shell/shell.h"
#include "support/faulty_files.h"
#include "support/fed_links.h"
#include "support/record_reading.h"
#include "support/test_platform.h"

namespace {

namespace fs = std::filesystem;
using testsupport::FakeSerialLink;
using testsupport::HeadlessProgram;

// The i-th record of a device, its time of day counting up a second a record
// from 14:00:00 (EFIS) or 12:00:00 (Dynon), so every record differs.
std::string timed(const std::string& record, int hour, int i) {
  return platform::formatNumber(hour, "00") + platform::formatNumber(i / 60 % 60, "00") +
         platform::formatNumber(i % 60, "00") + record.substr(6);
}
std::string efisRecord(int i) {
  return timed(testsupport::kEfisRecord, 14, i);
}
std::string dynonRecord(int i) {
  return timed(testsupport::kDynonRecord, 12, i) + "\r\n";
}
// A record's line in its capture file.
std::string captured(const std::string& record) {
  if (record.ends_with("\r\n")) return record;
  return record + "\r\n";
}

// The files of a folder whose names begin with `prefix`, joined in name order.
std::string filesStartingWith(const std::string& folder, const std::string& prefix) {
  std::map<std::string, std::string> files;
  if (fs::exists(folder))
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(prefix)) files[name] = testsupport::readFile(entry.path().string());
    }
  std::string joined;
  for (const auto& [name, text] : files) joined += text;
  return joined;
}

// What cannot be written: the EFIS or the engine capture, or the record file.
enum class Failing { EfisCapture, RecordFile, EngineCapture };

struct Ending {
  const char* name;
  Failing failing;
  bool closeBox;  // ended from the window, not by a signal
};

// One run: the device streams until the first write of the failing file
// fails inside its link's handler; while that box is open the device sends
// `meanwhile` more records, then `whileOpen` runs.
class BoxLeftOpen {
 public:
  explicit BoxLeftOpen(Failing failing)
      : failing_(failing),
        program_(failing == Failing::EngineCapture ? testsupport::Elements{{"EMS_PORT_NAME", "COM43"},
                                                                           {"EMS_COMM_CAPTURE", "1"},
                                                                           {"SHOW_RECORD_BUTTON", "False"}}
                                                   : testsupport::Elements{{"EFIS_PORT_NAME", "COM41"},
                                                                           {"EFIS_COMM_CAPTURE", "1"},
                                                                           {"SHOW_RECORD_BUTTON", "False"}}) {
    platform::setFailureReport([this](std::string_view what, std::string_view message, std::int64_t) {
      told.push_back(std::string(what) + ": " + std::string(message));
    });
  }
  ~BoxLeftOpen() { platform::setFailureReport(nullptr); }
  BoxLeftOpen(const BoxLeftOpen&) = delete;
  BoxLeftOpen& operator=(const BoxLeftOpen&) = delete;

  App& app() { return program_.app(); }
  testsupport::TestPlatform& platform() { return program_.platform(); }
  std::string recorderFolder() const { return program_.recorderFolder(); }
  FakeSerialLink& link() {
    devices::SerialLinks& links = app().devices().links();
    return dynamic_cast<FakeSerialLink&>(engine() ? *links.MSPort3 : *links.MSPort2);
  }
  bool engine() const { return failing_ == Failing::EngineCapture; }
  // The capture file names of the device.
  std::string capturePrefix() const { return engine() ? "TBRC_EMS_" : "TBRC_EFIS_"; }
  std::string recordFileName() {
    return "TBRC_" + platform::formatDateTime(app().clock().now(), "mmddyy") + ".TXT";
  }

  // The next record of the device, sent; `handled` false: read off the line
  // and not yet handed on.
  void send(bool handled = true) {
    const std::string record = engine() ? dynonRecord(sentCount_) : efisRecord(sentCount_);
    ++sentCount_;
    sent.push_back(record);
    if (handled)
      link().feed(record);
    else
      link().take(record);
  }

  // From now on every write of the failing file fails.
  void failWrites() {
    faults_.failIn = {recorderFolder() + "/" +
                      (failing_ == Failing::RecordFile ? recordFileName() : capturePrefix())};
  }
  void writesWorkAgain() { faults_.failIn.clear(); }

  // Streams until the first failure's box opens, inside the link's handler,
  // and runs what happens while it is open; the box is then answered OK
  // (unless the way out ended it).
  void streamUntilTheBox(int meanwhile, const std::function<void()>& whileOpen) {
    failWrites();
    bool opened = false;
    platform().messages.whileOpen = [&] {
      if (opened) return;
      opened = true;
      for (int i = 0; i < meanwhile; ++i) send();
      // Read, and waiting behind the handler.
      EXPECT_GT(link().bufferedBytes(), 0u);
      whileOpen();
    };
    for (int i = 0; i < 200 && !opened; ++i) send();
    platform().messages.whileOpen = nullptr;
    ASSERT_TRUE(opened) << "no write failed";
  }

  std::vector<std::string> sent;
  std::vector<std::string> told;

 private:
  Failing failing_;
  HeadlessProgram program_;
  testsupport::FaultyFiles faults_;
  int sentCount_ = 0;
};

// The EFIS time of each record line ("hhmm:ss"), in file order; header
// lines are left out.
std::vector<std::string> efisTimes(const std::string& file) {
  std::vector<std::string> times;
  for (const std::string& line : testsupport::recordLines(file)) {
    if (line.starts_with("COMPUTER TIME\t")) continue;
    const std::vector<std::string> fields = testsupport::fieldsOf(line);
    if (fields.size() > 3) times.push_back(fields[3].substr(0, 7));
  }
  return times;
}

void PrintTo(const Ending& e, std::ostream* os) {
  *os << e.name;
}

class WayOutWhileABoxIsOpen : public testing::TestWithParam<Ending> {};

// The program is ended while the box is open and the device has sent on:
// the box ends, no other box waits, every record sent reaches its capture
// file or the rescue, once and in order (and, for the EFIS at the real-time
// interval, a record of each in the record file or its rescue), and the line
// on standard error counts them all.
TEST_P(WayOutWhileABoxIsOpen, EveryLineReadIsHandledBeforeTheLastWrites) {
  const Ending& r = GetParam();
  BoxLeftOpen run(r.failing);
  std::size_t boxesAtTheWayOut = 0;
  ASSERT_NO_FATAL_FAILURE(run.streamUntilTheBox(40, [&] {
    boxesAtTheWayOut = run.platform().messages.shown.size();
    if (r.closeBox)
      run.app().form1().requestClose();
    else
      run.app().shell().lifecycle().Shutdown();
    // The rest waits for the handler that waits in the box.
    EXPECT_EQ(run.platform().ui.quits, 0);
  }));
  EXPECT_EQ(run.platform().ui.quits, 1);
  EXPECT_EQ(run.platform().ui.lastStatus, 0);
  EXPECT_FALSE(run.link().PortOpen());
  EXPECT_EQ(run.link().bufferedBytes(), 0u);

  // Boxes of failures met on the way out were answered at once; only the
  // user who closed the window waits for the one that says what was rescued.
  const auto& shown = run.platform().messages.shown;
  for (std::size_t i = boxesAtTheWayOut; i < shown.size(); ++i) {
    const bool summary = r.closeBox && i + 1 == shown.size();
    EXPECT_EQ(shown[i].waited, summary) << shown[i].text;
  }

  // Every record sent is in the capture file or the rescue, once, in order.
  const std::string rescueFolder = platform::rescueFolder();
  std::string expected;
  for (const std::string& record : run.sent) expected += captured(record);
  const std::string own = filesStartingWith(run.recorderFolder(), run.capturePrefix());
  const std::string rescued = filesStartingWith(rescueFolder, run.capturePrefix());
  EXPECT_TRUE(own + rescued == expected)
      << (own + rescued).size() << " bytes captured or rescued of the " << expected.size() << " sent";
  if (r.failing != Failing::RecordFile) {
    const auto count = static_cast<std::size_t>(std::count(rescued.begin(), rescued.end(), '\n'));
    const std::string device = run.engine() ? "EMS" : "EFIS";
    const std::string line = "shut-down: " + std::to_string(count) + " lines of the " + device + " capture";
    EXPECT_TRUE(std::any_of(run.told.begin(), run.told.end(), [&](const std::string& t) {
      return t.starts_with(line);
    })) << line;
    EXPECT_GE(count, 40u);
  }

  // At the real-time interval every EFIS record has its record, in the
  // record file or rescued, in order.
  if (!run.engine()) {
    const std::string name = run.recordFileName();
    const std::vector<std::string> times =
        efisTimes(testsupport::readFile(run.recorderFolder() + "/" + name) +
                  testsupport::readFile(rescueFolder + "/" + name));
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
    for (const std::string& record : run.sent) {
      const std::string time = record.substr(0, 4) + ":" + record.substr(4, 2);
      EXPECT_TRUE(std::binary_search(times.begin(), times.end(), time)) << "no record of " << time;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BoxLeftOpen, WayOutWhileABoxIsOpen,
                         testing::Values(Ending{"EfisCaptureSignal", Failing::EfisCapture, false},
                                         Ending{"EfisCaptureCloseBox", Failing::EfisCapture, true},
                                         Ending{"RecordFileSignal", Failing::RecordFile, false},
                                         Ending{"EngineCaptureSignal", Failing::EngineCapture, false},
                                         Ending{"EngineCaptureCloseBox", Failing::EngineCapture, true}),
                         [](const testing::TestParamInfo<Ending>& p) { return std::string(p.param.name); });

// The adapter is pulled out while the box is open: the link is let go at
// once and tried again every 2 s, and opened again once the adapter is back,
// all while the box waits. Once it is answered, the records read before the
// adapter went come before those of the new one; the bytes of a record cut
// short by the unplug are dropped.
TEST(BoxLeftOpen, AnAdapterPulledOutIsLetGoAndOpenedAgainWhileTheBoxWaits) {
  for (const Failing failing : {Failing::EfisCapture, Failing::RecordFile}) {
    SCOPED_TRACE(failing == Failing::RecordFile ? "record file" : "capture");
    BoxLeftOpen run(failing);
    ASSERT_NO_FATAL_FAILURE(run.streamUntilTheBox(5, [&] {
      FakeSerialLink& link = run.link();
      link.feed("14595932-053");
      link.failOpen = true;
      link.unplug();
      EXPECT_FALSE(link.PortOpen());
      EXPECT_TRUE(run.app().devices().links().retrying(kEFIS));
      EXPECT_EQ(run.told.empty() ? "" : run.told.back(),
                "EFIS link: its device went away; it is opened again every 2 s");
      const int opens = link.opens;
      run.platform().scheduler.advance(devices::SerialLinks::kRetryInterval);
      EXPECT_FALSE(link.PortOpen());
      link.failOpen = false;
      run.platform().scheduler.advance(devices::SerialLinks::kRetryInterval);
      EXPECT_TRUE(link.PortOpen());
      EXPECT_EQ(link.opens, opens + 1);
      // The new adapter sends; its records wait behind those of the old.
      for (int i = 0; i < 3; ++i) run.send();
    }));
    run.writesWorkAgain();
    // A batch more, so the capture writes what it held.
    for (int i = 0; i < 61; ++i) run.send();
    run.app().shell().lifecycle().Shutdown();
    std::string expected;
    for (const std::string& record : run.sent) expected += captured(record);
    EXPECT_TRUE(filesStartingWith(run.recorderFolder(), run.capturePrefix()) == expected);
    EXPECT_FALSE(fs::exists(platform::rescueFolder()));
  }
}

// The adapter goes in the same read as the EFIS's last lines, and the first
// of them to fail to be written opens the box: the link was let go and is
// tried again before that box opens, and the batch written at the close
// holds those lines.
TEST(BoxLeftOpen, AnAdapterGoneInTheReadWhoseLinesOpenTheBoxIsTriedAgainWhileItWaits) {
  BoxLeftOpen run(Failing::EfisCapture);
  run.failWrites();
  // A capture batch is 61 lines: the first write comes with the 61st.
  for (int i = 0; i < 60; ++i) run.send();
  bool triedAgainWhileOpen = false;
  run.platform().messages.whileOpen = [&] {
    triedAgainWhileOpen = !run.link().PortOpen() && run.app().devices().links().retrying(kEFIS);
  };
  run.send(false);
  run.send(false);
  run.link().unplug();
  run.platform().messages.whileOpen = nullptr;
  EXPECT_TRUE(triedAgainWhileOpen);
  ASSERT_EQ(run.platform().messages.shown.size(), 1u);
  run.writesWorkAgain();
  run.app().shell().lifecycle().Shutdown();
  std::string expected;
  for (const std::string& record : run.sent) expected += captured(record);
  EXPECT_TRUE(filesStartingWith(run.recorderFolder(), run.capturePrefix()) == expected);
}

}  // namespace
