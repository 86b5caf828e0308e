// The three links: opening from the settings screen, refused ports, the port
// lists, the data events and the Grand Rapids delimiter watchdog, over fake
// links that record every setting written.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "config/config_file.h"
#include "devices/devices.h"
#include "devices/serial_links.h"
#include "platform/event_hold.h"
#include "platform/failure_log.h"
#include "platform/list_controls.h"
#include "settings/form2.h"
#include "shell/form1.h"
#include "shell/lifecycle.h"
#include "shell/main_handlers.h"
#include "shell/shell.h"
#include "support/test_platform.h"

namespace {

using testsupport::FakeSerialLink;
using Writes = std::vector<std::string>;

const std::string kFEFEFE = "\xFE\xFE\xFE";
const std::string kFEFFFE = "\xFE\xFF\xFE";

// What an opening writes to a closed link, in order.
const Writes kOpenSequence = {"Parity",         "StopBits",       "FlowControl", "DataBits",
                              "BooleanOptionB", "BooleanOptionA", "BaudRate",    "PortNumber",
                              "ReadDelimiter",  "IntegerOption",  "PortOpen"};

class SerialLinksTest : public testsupport::AppTest {
 protected:
  SerialLinksTest() {
    platform.serial.ports = {1, 3, 33};
    links().createPorts();
  }
  devices::SerialLinks& links() { return app->devices().links(); }
  settings::Form2& form2() { return app->form2(); }
  FakeSerialLink& link(std::size_t k) { return *platform.serial.created.at(k); }

  struct DeviceControls {
    platform::ComboBox& port;
    platform::ComboBox& speed;
    platform::ComboBox& dataBits;
    platform::ComboBox& parity;
    platform::ComboBox& stopBits;
    platform::ComboBox& flow;
  };
  DeviceControls controls(std::size_t k) {
    settings::Form2& f = form2();
    if (k == kGPS)
      return {f.GPS_CommPort,   f.GPS_PortSpeed,    f.GPS_PortDataBits,
              f.GPS_PortParity, f.GPS_PortStopBits, f.GPS_PortFlow};
    if (k == kEFIS)
      return {f.EFIS_CommPort,   f.EFIS_PortSpeed,    f.EFIS_PortDataBits,
              f.EFIS_PortParity, f.EFIS_PortStopBits, f.EFIS_PortFlow};
    return {f.EMS_CommPort,   f.EMS_PortSpeed,    f.EMS_PortDataBits,
            f.EMS_PortParity, f.EMS_PortStopBits, f.EMS_PortFlow};
  }
  void start(std::size_t k) {
    if (k == kGPS) links().StartGPSPort();
    if (k == kEFIS) links().StartEFISPort();
    if (k == kEMS) links().StartEMSPort();
  }
};

TEST_F(SerialLinksTest, CreatedLinksAreTheGpsEfisAndEngineLinksInThatOrder) {
  ASSERT_EQ(platform.serial.created.size(), 3u);
  EXPECT_EQ(links().MSPort1.get(), &link(kGPS));
  EXPECT_EQ(links().MSPort2.get(), &link(kEFIS));
  EXPECT_EQ(links().MSPort3.get(), &link(kEMS));
  links().createPorts();
  EXPECT_EQ(platform.serial.created.size(), 3u);
}

TEST_F(SerialLinksTest, OpeningWritesEverySettingInOrderThenReopensAnOpenLink) {
  for (std::size_t k : {kGPS, kEFIS, kEMS}) {
    SCOPED_TRACE(k);
    controls(k).port.setText("COM3");
    start(k);
    EXPECT_EQ(link(k).writes, kOpenSequence);
    EXPECT_TRUE(link(k).PortOpen());
    EXPECT_EQ(link(k).PortNumber(), 3);
    EXPECT_EQ(link(k).BaudRate(), 115200);
    EXPECT_EQ(link(k).DataBits(), 8);
    EXPECT_EQ(link(k).Parity(), 0);
    EXPECT_EQ(link(k).StopBits(), 0);
    EXPECT_EQ(link(k).FlowControl(), 0);
    EXPECT_EQ(link(k).ReadDelimiter(), "\r");
    EXPECT_EQ(link(k).IntegerOption(), 5000);
    EXPECT_FALSE(link(k).BooleanOptionA());
    EXPECT_FALSE(link(k).BooleanOptionB());

    // Accepting unchanged settings closes the port first, then writes again.
    link(k).writes.clear();
    link(k).setReadDelimiter(kFEFEFE);
    link(k).writes.clear();
    start(k);
    Writes reopen = {"PortOpen"};
    reopen.insert(reopen.end(), kOpenSequence.begin(), kOpenSequence.end());
    EXPECT_EQ(link(k).writes, reopen);
    EXPECT_EQ(link(k).opens, 2);
    EXPECT_EQ(link(k).closes, 1);
    EXPECT_EQ(link(k).ReadDelimiter(), "\r");
  }
}

TEST_F(SerialLinksTest, SettingTextsBecomeTheLinksCodes) {
  struct Case {
    std::string speed, dataBits, parity, stopBits, flow;
    int baud, bits, parityCode, stopCode, flowCode;
  };
  // Comparisons are exact: "odd" is no parity, "9" data bits are 8, a speed
  // without leading digits is 0.
  const std::vector<Case> cases = {
      {"9600", "7", "ODD", "1.5", "RTS/CTS", 9600, 7, 1, 1, 1},
      {"256000", "8", "EVEN", "2", "DSR/DTR", 256000, 8, 2, 2, 2},
      {"110", "8", "MARK", "1", "Xon/Xoff", 110, 8, 3, 0, 4},
      {"57600 baud", "9", "SPACE", "3", "xon/xoff", 57600, 8, 4, 0, 0},
      {"fast", "", "odd", "1.50", "", 0, 8, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    DeviceControls d = controls(kEMS);
    d.port.setText("COM1");
    d.speed.setText(c.speed);
    d.dataBits.setText(c.dataBits);
    d.parity.setText(c.parity);
    d.stopBits.setText(c.stopBits);
    d.flow.setText(c.flow);
    links().StartEMSPort();
    EXPECT_EQ(link(kEMS).BaudRate(), c.baud);
    EXPECT_EQ(link(kEMS).DataBits(), c.bits);
    EXPECT_EQ(link(kEMS).Parity(), c.parityCode);
    EXPECT_EQ(link(kEMS).StopBits(), c.stopCode);
    EXPECT_EQ(link(kEMS).FlowControl(), c.flowCode);
  }
}

TEST_F(SerialLinksTest, PortTextGivesThePortNumberOrClosesTheLink) {
  struct Case {
    std::size_t link;
    std::string text;
    bool opens;
    double number;
  };
  // The number is read from the 4th character on. The EFIS link rounds it to a
  // whole number (halves to even) first; the other two pass it as it is.
  const std::vector<Case> cases = {
      {kGPS, "COM2.5", true, 2.5}, {kEFIS, "COM2.5", true, 2},  {kEFIS, "COM3.5", true, 4},
      {kEFIS, "COM0.5", false, 0}, {kEMS, "COM0.5", true, 0.5}, {kGPS, "NONE", false, 0},
      {kEMS, "COM0", false, 0},    {kEFIS, "COM-2", false, 0},  {kGPS, "XYZ7", true, 7},
      {kEMS, "COM", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FakeSerialLink& l = link(c.link);
    // Closed: nothing at all is written for a port that stands for none.
    ASSERT_FALSE(l.PortOpen());
    l.writes.clear();
    controls(c.link).port.setText(c.text);
    start(c.link);
    EXPECT_EQ(l.PortOpen(), c.opens);
    if (c.opens) {
      EXPECT_EQ(l.PortNumber(), c.number);
      // An open link is closed by "NONE", with that one write.
      l.writes.clear();
      controls(c.link).port.setText("NONE");
      start(c.link);
      EXPECT_FALSE(l.PortOpen());
    }
    EXPECT_EQ(l.writes, c.opens ? Writes{"PortOpen"} : Writes{});
  }
}

TEST_F(SerialLinksTest, RefusedPortFallsBackToNoneWithOneMessage) {
  struct Case {
    std::size_t link;
    std::string heading;
  };
  const std::vector<Case> cases = {
      {kGPS, "GPS PORT ERROR : "}, {kEFIS, "EFISS PORT ERROR : "}, {kEMS, "EMS PORT ERROR : "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    FakeSerialLink& l = link(c.link);
    app->SourceDataAge = {2, 2, 2};
    // Open first, so the failing reopen starts from an open link.
    controls(c.link).port.setText("COM3");
    start(c.link);
    ASSERT_TRUE(l.PortOpen());
    l.failOpen = true;
    l.failText = "Device or resource busy";
    platform.messages.shown.clear();
    platform.messages.expect(1);
    start(c.link);
    ASSERT_EQ(platform.messages.shown.size(), 1u);
    EXPECT_EQ(platform.messages.shown[0].text, c.heading + "Device or resource busy");
    EXPECT_EQ(platform.messages.shown[0].buttons, platform::msg::OkOnly);
    EXPECT_EQ(platform.messages.shown[0].title, "");
    EXPECT_EQ(controls(c.link).port.text(), "NONE");
    std::array<std::int16_t, 3> ages = {2, 2, 2};
    ages[c.link] = 10;
    EXPECT_EQ(app->SourceDataAge, ages);
    EXPECT_FALSE(l.PortOpen());
    // A port the user chose is not tried again.
    EXPECT_FALSE(links().retrying(c.link));
  }
}

TEST_F(SerialLinksTest, SettingThatFailsEndsTheOpeningTheSameWay) {
  // A speed beyond the 32-bit range fails at the baud rate step: the port is
  // not opened and the message carries the failure's text.
  controls(kGPS).port.setText("COM1");
  controls(kGPS).speed.setText("99999999999");
  platform.messages.expect(1);
  links().StartGPSPort();
  ASSERT_EQ(platform.messages.shown.size(), 1u);
  EXPECT_EQ(platform.messages.shown[0].text, "GPS PORT ERROR : Overflow");
  EXPECT_EQ(link(kGPS).writes,
            (Writes{"Parity", "StopBits", "FlowControl", "DataBits", "BooleanOptionB", "BooleanOptionA"}));
  EXPECT_FALSE(link(kGPS).PortOpen());
  EXPECT_EQ(controls(kGPS).port.text(), "NONE");
}

TEST_F(SerialLinksTest, PortSettingListsAreFilledFromTheLinksPorts) {
  const std::vector<std::string> speeds = {"110",   "300",    "600",    "1200",  "2400",  "4800",
                                           "9600",  "14400",  "19200",  "28800", "38400", "56000",
                                           "57600", "115200", "128000", "256000"};
  link(kEMS).ports = {};
  links().LoadEFIS_PortSettings();
  links().LoadGPS_PortSettings();
  links().LoadEMS_PortSettings();
  for (std::size_t k : {kGPS, kEFIS}) {
    DeviceControls d = controls(k);
    EXPECT_EQ(d.port.items(), (std::vector<std::string>{"NONE", "COM1", "COM3", "COM33"}));
    EXPECT_EQ(d.port.itemData(1), 1);
    EXPECT_EQ(d.port.itemData(2), 3);
    EXPECT_EQ(d.port.itemData(3), 33);
    EXPECT_EQ(d.port.text(), "NONE");
    EXPECT_EQ(d.speed.items(), speeds);
    EXPECT_EQ(d.speed.text(), "115200");
    EXPECT_EQ(d.dataBits.items(), (std::vector<std::string>{"7", "8"}));
    EXPECT_EQ(d.dataBits.text(), "8");
    EXPECT_EQ(d.parity.items(), (std::vector<std::string>{"NONE", "ODD", "EVEN", "MARK", "SPACE"}));
    EXPECT_EQ(d.parity.text(), "NONE");
    EXPECT_EQ(d.stopBits.items(), (std::vector<std::string>{"1", "1.5", "2"}));
    EXPECT_EQ(d.stopBits.text(), "1");
    EXPECT_EQ(d.flow.items(), (std::vector<std::string>{"NONE", "RTS/CTS", "DSR/DTR", "Xon/Xoff"}));
    EXPECT_EQ(d.flow.text(), "NONE");
  }
  // With no serial ports present the port list holds only "NONE".
  EXPECT_EQ(controls(kEMS).port.items(), std::vector<std::string>{"NONE"});
}

TEST_F(SerialLinksTest, RefreshingThePortListsKeepsTheTextsAndClearsThePendingMarks) {
  links().LoadEFIS_PortSettings();
  links().LoadGPS_PortSettings();
  links().LoadEMS_PortSettings();
  controls(kEFIS).port.setText("COM9");  // typed, never listed
  controls(kEMS).port.setText("COM3");
  form2().EFIS_PortOK.setBackColor(platform::color::Pink);
  form2().GPS_PortOK.setBackColor(platform::color::Pink);
  // The ports are read once, from the GPS link.
  link(kGPS).ports = {2, 65};
  link(kEFIS).ports = {};
  links().ListAvailComPorts();
  for (std::size_t k : {kGPS, kEFIS, kEMS}) {
    EXPECT_EQ(controls(k).port.items(), (std::vector<std::string>{"NONE", "COM2", "COM65"}));
    EXPECT_EQ(controls(k).port.itemData(2), 65);
  }
  EXPECT_EQ(controls(kEFIS).port.text(), "COM9");
  EXPECT_EQ(controls(kEMS).port.text(), "COM3");
  EXPECT_EQ(controls(kGPS).port.text(), "NONE");
  for (const platform::CommandButton* ok : {&form2().EFIS_PortOK, &form2().EMS_PortOK, &form2().GPS_PortOK})
    EXPECT_EQ(ok->backColor(), platform::color::ButtonFace);
}

// ---- Links that come back by themselves

class ComingBackTest : public SerialLinksTest {
 protected:
  // The link opened from settings other than the defaults, then turned to a
  // Grand Rapids header as the watchdog would.
  void openWithSettings(std::size_t k) {
    DeviceControls d = controls(k);
    d.port.setText("COM3");
    d.speed.setText("9600");
    d.parity.setText("EVEN");
    d.dataBits.setText("7");
    d.stopBits.setText("2");
    d.flow.setText("RTS/CTS");
    start(k);
    ASSERT_TRUE(link(k).PortOpen());
    link(k).setReadDelimiter(kFEFEFE);
    link(k).writes.clear();
  }
  void expectOpenedAsAccepted(std::size_t k) {
    FakeSerialLink& l = link(k);
    EXPECT_TRUE(l.PortOpen());
    EXPECT_EQ(l.writes, kOpenSequence);
    EXPECT_EQ(l.PortNumber(), 3);
    EXPECT_EQ(l.BaudRate(), 9600);
    EXPECT_EQ(l.Parity(), 2);
    EXPECT_EQ(l.DataBits(), 7);
    EXPECT_EQ(l.StopBits(), 2);
    EXPECT_EQ(l.FlowControl(), 1);
    EXPECT_EQ(l.ReadDelimiter(), "\r");
  }
};

TEST_F(ComingBackTest, LinkWhoseDeviceWentAwayIsOpenedAgainWithTheSameSettingsOnceTheDeviceIsBack) {
  for (std::size_t k : {kGPS, kEFIS, kEMS}) {
    SCOPED_TRACE(k);
    openWithSettings(k);
    FakeSerialLink& l = link(k);
    l.failOpen = true;
    l.unplug();
    EXPECT_FALSE(l.PortOpen());
    EXPECT_TRUE(links().retrying(k));
    // Away for a while: tried every period, never a message (an unexpected
    // box fails the test), the link stays closed.
    const int opensBefore = l.opens;
    platform.scheduler.advance(std::int64_t{5} * devices::SerialLinks::kRetryInterval);
    EXPECT_FALSE(l.PortOpen());
    EXPECT_EQ(l.writes.size(), 5 * kOpenSequence.size());
    // Back: open within one period, written as its ACCEPT would, and no more
    // tries after that.
    l.failOpen = false;
    l.writes.clear();
    platform.scheduler.advance(devices::SerialLinks::kRetryInterval);
    expectOpenedAsAccepted(k);
    EXPECT_EQ(l.opens, opensBefore + 1);
    EXPECT_FALSE(links().retrying(k));
    platform.scheduler.advance(std::int64_t{10} * devices::SerialLinks::kRetryInterval);
    EXPECT_EQ(l.writes, kOpenSequence);
  }
  EXPECT_TRUE(platform.messages.shown.empty());
  for (std::size_t k : {kGPS, kEFIS, kEMS}) EXPECT_EQ(controls(k).port.text(), "COM3");
}

TEST_F(ComingBackTest, TriesEndWhenTheUserOpensTheLinkAgainOrAtShutDown) {
  struct Case {
    const char* name;
    std::function<void()> change;
    bool open;
  };
  const std::vector<Case> cases = {
      {"ACCEPT of NONE",
       [this] {
         controls(kEFIS).port.setText("NONE");
         form2().EFIS_PortOK.click();
       },
       false},
      {"ACCEPT of another port",
       [this] {
         // A port with its device present.
         link(kEFIS).failOpen = false;
         controls(kEFIS).port.setText("COM1");
         form2().EFIS_PortOK.click();
       },
       true},
      {"shut-down", [this] { app->shell().lifecycle().Shutdown(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openWithSettings(kEFIS);
    FakeSerialLink& l = link(kEFIS);
    l.failOpen = true;
    l.unplug();
    platform.scheduler.advance(devices::SerialLinks::kRetryInterval);
    ASSERT_TRUE(links().retrying(kEFIS));
    c.change();
    EXPECT_FALSE(links().retrying(kEFIS));
    EXPECT_EQ(l.PortOpen(), c.open);
    const double number = l.PortNumber();
    l.writes.clear();
    // The device comes back under the old port: the link is not reopened.
    l.failOpen = false;
    platform.scheduler.advance(std::int64_t{10} * devices::SerialLinks::kRetryInterval);
    EXPECT_TRUE(l.writes.empty());
    EXPECT_EQ(l.PortOpen(), c.open);
    EXPECT_EQ(l.PortNumber(), number);
  }
}

// A device that goes away while the export holds the event thread's events:
// the chunks that came complete before it went are still handled, then the
// link closes and is tried again.
TEST_F(ComingBackTest, DeviceGoneDuringTheEventHoldClosesTheLinkAfterItsHeldChunks) {
  openWithSettings(kGPS);
  link(kGPS).setReadDelimiter("\r");
  platform::EventHold& hold = platform.scheduler.hold();
  hold.begin();
  link(kGPS).feed("$GPGGA,held\r$GPRMC,cut");
  link(kGPS).unplug();
  EXPECT_EQ(app->GPSLine, "");
  EXPECT_FALSE(links().retrying(kGPS));
  hold.end();
  EXPECT_EQ(app->GPSLine, "$GPGGA,held");
  EXPECT_FALSE(link(kGPS).PortOpen());
  EXPECT_EQ(link(kGPS).bufferedBytes(), 0u);
  EXPECT_TRUE(links().retrying(kGPS));
}

// While a link is tried again, one line a minute per link goes to the
// failure log, counting the tries it held back.
TEST_F(ComingBackTest, TriesAreReportedOnceAMinutePerLink) {
  std::vector<std::string> lines;
  platform::FailureLog log([&](std::string_view line) { lines.emplace_back(line); },
                           [this] { return platform.scheduler.nowMs(); });
  platform::setFailureReport([&log](std::string_view what, std::string_view message, std::int64_t gapMs) {
    log.add(what, message, gapMs);
  });
  const std::unique_ptr<void, void (*)(void*)> reportBack(&log,
                                                          [](void*) { platform::setFailureReport(nullptr); });
  openWithSettings(kEFIS);
  openWithSettings(kEMS);
  for (std::size_t k : {kEFIS, kEMS}) {
    link(k).failOpen = true;
    link(k).failText = "COM3 (/dev/ttyS2): No such file or directory";
    link(k).unplug();
  }
  platform.scheduler.advance(2 * 60 * 1000 + 4000);
  log.finish();

  std::vector<std::string> expected;
  for (const char* what : {"EFIS", "EMS"}) {
    const std::string start = std::string("failure in ") + what + " link: ";
    expected.push_back(start + "its device went away; it is opened again every 2 s\n");
    expected.push_back(start +
                       "COM3 (/dev/ttyS2): No such file or directory (29 more since the last line)\n");
    expected.push_back(start +
                       "COM3 (/dev/ttyS2): No such file or directory (29 more since the last line)\n");
    expected.push_back(start + "2 more not shown\n");
  }
  std::stable_sort(lines.begin(), lines.end(),
                   [](const std::string& a, const std::string& b) { return a.compare(0, 16, b, 0, 16) < 0; });
  EXPECT_EQ(lines, expected);
}

// ---- Configured ports refused at start-up

class ConfiguredPortsTest : public SerialLinksTest {
 protected:
  // The program starts from a configuration naming a port for every link,
  // with no device behind any of them.
  void startWithDevicesAway() {
    testsupport::writeFile(programDir.file(config::kConfigurationFileName),
                           testsupport::configuration({{"GPS_PORT_NAME", "COM41"},
                                                       {"EFIS_PORT_NAME", "COM42"},
                                                       {"EFIS_PORT_SPEED", "9600"},
                                                       {"EMS_PORT_NAME", "COM43"}}));
    for (std::size_t k : {kGPS, kEFIS, kEMS}) link(k).failOpen = true;
    platform.messages.expect(3);
    app->start();
    platform.scheduler.advance(1600);
  }
  // The ports the configuration file holds: GPS, EFIS, engine monitor.
  std::vector<std::string> savedPorts() const {
    const std::string text = testsupport::readFile(programDir.file(config::kConfigurationFileName));
    std::vector<std::string> ports;
    for (const char* name : {"GPS_PORT_NAME", "EFIS_PORT_NAME", "EMS_PORT_NAME"}) {
      const std::string open = "<" + std::string(name) + ">";
      const std::size_t from = text.find(open) + open.size();
      ports.push_back(text.substr(from, text.find("</", from) - from));
    }
    return ports;
  }
  const std::vector<std::string> kConfigured{"COM41", "COM42", "COM43"};
};

TEST_F(ConfiguredPortsTest, RefusedConfiguredPortsStayInTheConfigurationThroughEverySave) {
  startWithDevicesAway();
  // Refused as any port is: a message each, "NONE" shown, stale.
  ASSERT_EQ(platform.messages.shown.size(), 3u);
  EXPECT_EQ(platform.messages.shown[1].text, "EFISS PORT ERROR : The port is not available");
  for (std::size_t k : {kGPS, kEFIS, kEMS}) {
    EXPECT_EQ(controls(k).port.text(), "NONE");
    EXPECT_EQ(app->SourceDataAge[k], 10);
    EXPECT_TRUE(links().retrying(k));
  }
  // The main window keeps the configured ports, so the records keep a block
  // for each device.
  EXPECT_EQ(app->form1().EFISCommPort.caption(), "COM42");

  // Opening the settings screen refreshes the port lists; neither that nor
  // RETURN, APPLY or the ACCEPT of another link loses a configured port.
  app->shell().mainHandlers().ShowSettingsScreen();
  form2().Command1.click();  // RETURN
  EXPECT_EQ(savedPorts(), kConfigured);
  form2().SaveConfig.click();  // APPLY
  EXPECT_EQ(savedPorts(), kConfigured);
  form2().GPS_PortOK.click();  // the GPS link accepted with the "NONE" it shows
  EXPECT_EQ(savedPorts(), (std::vector<std::string>{"NONE", "COM42", "COM43"}));
  EXPECT_FALSE(links().retrying(kGPS));

  // A port the user types or chooses, "NONE" too, is saved as chosen.
  controls(kEFIS).port.setText("COM7");
  controls(kEMS).port.setListIndex(0);
  form2().SaveConfig.click();
  EXPECT_EQ(savedPorts(), (std::vector<std::string>{"NONE", "COM7", "NONE"}));
  EXPECT_EQ(platform.messages.shown.size(), 3u);
}

TEST_F(ConfiguredPortsTest, DevicesPluggedInAfterStartUpAreTakenWithoutARestart) {
  startWithDevicesAway();
  form2().Command1.click();  // RETURN saves while the devices are away
  app->form1().Quartersecondtimer.onTick();
  EXPECT_EQ(app->form1().EFISCommOK.backColor(), platform::color::Red);

  for (std::size_t k : {kGPS, kEFIS, kEMS}) link(k).failOpen = false;
  for (std::size_t k : {kGPS, kEFIS, kEMS}) link(k).writes.clear();
  platform.scheduler.advance(devices::SerialLinks::kRetryInterval);
  for (std::size_t k : {kGPS, kEFIS, kEMS}) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(link(k).PortOpen());
    EXPECT_EQ(link(k).writes, kOpenSequence);
    EXPECT_EQ(link(k).PortNumber(), 41 + static_cast<double>(k));
    EXPECT_FALSE(links().retrying(k));
    // The settings screen shows the port again.
    EXPECT_EQ(controls(k).port.text(), kConfigured[k]);
  }
  EXPECT_EQ(link(kEFIS).BaudRate(), 9600);
  form2().SaveConfig.click();
  EXPECT_EQ(savedPorts(), kConfigured);
  EXPECT_EQ(platform.messages.shown.size(), 3u);
}

// ---- Data events

class DataEventsTest : public SerialLinksTest {
 protected:
  void open(std::size_t k) {
    controls(k).port.setText("COM1");
    start(k);
    ASSERT_TRUE(link(k).PortOpen());
  }
};

TEST_F(DataEventsTest, ReceivedLinesBecomeTheCurrentLines) {
  open(kGPS);
  open(kEFIS);
  open(kEMS);
  // GPS and Dynon lines lose every line break; an EFIS line keeps its CR.
  link(kGPS).feed("\n$GPGGA,1,2\r");
  EXPECT_EQ(app->GPSLine, "$GPGGA,1,2");
  link(kEFIS).feed("\n0123\r\nAB\r");
  EXPECT_EQ(app->EFISLine, "AB\r");
  link(kEMS).feed("\n12,34\r");
  EXPECT_EQ(app->EMSLine, "12,34");
}

TEST_F(DataEventsTest, SourceChoiceDecidesWhatAReceivedChunkChanges) {
  app->EFISLine = "kept\r";
  form2().EFIS_FILE.setValue(true);
  form2().RecordFileRawEFIS.setValue(1);
  links().MSPort2_OnRead("new\r");
  EXPECT_EQ(app->EFISLine, "kept\r");
  EXPECT_EQ(platform.messages.beeps, 0);  // nothing was captured either

  // The engine line is replaced whatever the source.
  form2().EMS_FILE.setValue(true);
  links().MSPort3_OnRead("9,9\r");
  EXPECT_EQ(app->EMSLine, "9,9");

  // No chunk is empty: an empty one counts as no data.
  links().MSPort1_OnRead("");
  links().MSPort3_OnRead("");
  EXPECT_EQ(app->EMSLine, "9,9");
  EXPECT_EQ(app->GPSLine, "");
}

TEST_F(DataEventsTest, GrandRapidsChunkBecomesTheFrameHeaderFirst) {
  form2().EMSGRANDRAPIDS.setValue(true);
  app->RawViewEMS = true;
  app->EMSBytes.fill(0xAA);
  links().MSPort3_OnRead(std::string("\x01\x02\x03\x04\x05", 5));
  EXPECT_EQ(app->EMSBytesUBound, 4);
  EXPECT_EQ(std::vector<int>(app->EMSBytes.begin(), app->EMSBytes.begin() + 6),
            (std::vector<int>{0x03, 0x04, 0x05, 0x01, 0x02, 0xAA}));
  EXPECT_EQ(app->EMSLine, " $03 $04 $05 $01 $02");

  // A shorter chunk leaves the elements beyond it as they were.
  form2().EMSGR2000.setValue(true);
  links().MSPort3_OnRead(kFEFFFE);
  EXPECT_EQ(app->EMSBytesUBound, 2);
  EXPECT_EQ(std::vector<int>(app->EMSBytes.begin(), app->EMSBytes.begin() + 5),
            (std::vector<int>{0xFE, 0xFF, 0xFE, 0x01, 0x02}));
}

TEST_F(DataEventsTest, GrandRapidsViewTextGroupsTenBytes) {
  form2().EMSGRANDRAPIDS.setValue(true);
  // Bytes 00..15 hex, then the header: 25 bytes in all. The view starts
  // with the header, then 00 01 ...; six blanks after the 10th and the 20th.
  std::string chunk;
  for (int i = 0; i < 22; ++i) chunk += static_cast<char>(i);
  chunk += kFEFEFE;
  links().MSPort3_OnRead(chunk);
  EXPECT_EQ(app->EMSLine, "");  // no view, no text
  app->RawViewEMS = true;
  links().MSPort3_OnRead(chunk);
  EXPECT_EQ(app->EMSLine,
            " $FE $FE $FE $00 $01 $02 $03 $04 $05 $06      "
            " $07 $08 $09 $0A $0B $0C $0D $0E $0F $10      "
            " $11 $12 $13 $14 $15");
}

TEST_F(DataEventsTest, GrandRapidsChunkOutsideThreeTo301BytesIsDropped) {
  form2().EMSGR2000.setValue(true);
  app->RawViewEMS = true;
  app->EMSLine = "before";
  app->EMSBytes.fill(0x11);
  app->EMSBytesUBound = 7;
  for (const std::string& chunk : {std::string("\xFE\xFE"), std::string(302, '\x22')}) {
    links().MSPort3_OnRead(chunk);
    EXPECT_EQ(app->EMSBytesUBound, 7);
    EXPECT_EQ(app->EMSLine, "before");
    for (std::uint8_t b : app->EMSBytes) ASSERT_EQ(b, 0x11);
  }
  // The largest frame fills the buffer exactly.
  std::string full(298, '\x33');
  full += kFEFFFE;
  links().MSPort3_OnRead(full);
  EXPECT_EQ(app->EMSBytesUBound, 300);
  EXPECT_EQ(app->EMSBytes[1], 0xFF);
  EXPECT_EQ(app->EMSBytes[300], 0x33);
}

TEST_F(DataEventsTest, GrandRapidsChunksArriveThroughTheEngineLinkOnTheirHeader) {
  form2().EMSGRANDRAPIDS.setValue(true);
  open(kEMS);
  link(kEMS).setReadDelimiter(kFEFFFE);
  // Split anywhere: the frame is cut where the header is complete.
  link(kEMS).feed("\x10\x20\xFE");
  link(kEMS).feed("\xFF");
  EXPECT_EQ(app->EMSBytesUBound, -1);
  link(kEMS).feed("\xFE\x30");
  EXPECT_EQ(app->EMSBytesUBound, 4);
  EXPECT_EQ(std::vector<int>(app->EMSBytes.begin(), app->EMSBytes.begin() + 5),
            (std::vector<int>{0xFE, 0xFF, 0xFE, 0x10, 0x20}));
}

TEST_F(DataEventsTest, NoEngineMonitorTypeChosenChangesNothing) {
  form2().EMSDYNON.setValue(false);
  ASSERT_FALSE(form2().EMSGRANDRAPIDS.value() || form2().EMSGR2000.value());
  app->EMSLine = "kept";
  links().MSPort3_OnRead("\x01\x02\x03");
  EXPECT_EQ(app->EMSLine, "kept");
  EXPECT_EQ(app->EMSBytesUBound, -1);
}

// ---- Grand Rapids delimiter watchdog

class WatchdogTest : public SerialLinksTest {
 protected:
  // The delimiter after each of n ticks, headers seen before the ticks marked.
  std::vector<std::string> ticks(int n, const std::vector<bool>& seen = {}) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
      if (i < static_cast<int>(seen.size()) && seen[i]) app->GRHeaderSeen = true;
      links().ChectGRHeader_Timer();
      EXPECT_FALSE(app->GRHeaderSeen);
      out.push_back(link(kEMS).ReadDelimiter());
    }
    return out;
  }
};

TEST_F(WatchdogTest, GrandRapids4000AlternatesTheHeadersWhileNoneIsSeen) {
  form2().EMSGRANDRAPIDS.setValue(true);
  EXPECT_EQ(ticks(4), (std::vector<std::string>{kFEFFFE, kFEFEFE, kFEFFFE, kFEFEFE}));
  EXPECT_EQ(link(kEMS).writes, Writes(4, "ReadDelimiter"));
}

TEST_F(WatchdogTest, HeadersArrivingLeaveTheDelimiterAlone) {
  form2().EMSGRANDRAPIDS.setValue(true);
  controls(kEMS).port.setText("COM1");
  links().StartEMSPort();
  link(kEMS).writes.clear();
  // Frames in the first two periods: the carriage return of the opening stays
  // until the first tick that saw none.
  EXPECT_EQ(ticks(3, {true, true, false}), (std::vector<std::string>{"\r", "\r", kFEFFFE}));
  EXPECT_EQ(link(kEMS).writes, Writes{"ReadDelimiter"});
}

TEST_F(WatchdogTest, GrandRapids2000SetsFEFFFEAtEveryTick) {
  form2().EMSGR2000.setValue(true);
  EXPECT_EQ(ticks(3), std::vector<std::string>(3, kFEFFFE));
  EXPECT_EQ(link(kEMS).writes, Writes(3, "ReadDelimiter"));
}

TEST_F(WatchdogTest, DynonOnlyClearsTheHeaderFlag) {
  ASSERT_TRUE(form2().EMSDYNON.value());
  EXPECT_EQ(ticks(2, {true}), std::vector<std::string>(2, "\r"));
  EXPECT_TRUE(link(kEMS).writes.empty());
}

TEST_F(WatchdogTest, TicksEveryThreeSecondsOfTheMainWindow) {
  form2().EMSGRANDRAPIDS.setValue(true);
  app->shell().lifecycle().startTimers();
  app->form1().StartupDelay.setEnabled(false);  // the links stay as they are
  platform.scheduler.advance(2999);
  EXPECT_TRUE(link(kEMS).writes.empty());
  platform.scheduler.advance(1);
  EXPECT_EQ(link(kEMS).ReadDelimiter(), kFEFFFE);
  platform.scheduler.advance(3000);
  EXPECT_EQ(link(kEMS).ReadDelimiter(), kFEFEFE);
}

}  // namespace
