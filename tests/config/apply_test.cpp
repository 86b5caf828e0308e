// Applying the settings to the main window: readouts, recorder layout, the
// record clock and the two EFIS display timers with their captions.

#include <gtest/gtest.h>

#include "config/config_fixture.h"
#include "shell/lifecycle.h"
#include "shell/shell.h"

namespace configtest {
namespace {

using ApplyTest = ConfigTest;

// Each case picks one interval option, sets the one-second flag, applies, and checks the record
// timer, its caption and the flag afterwards. For example, real time with the flag set gives 1000
// ms and "1 SEC (F8)" and keeps the flag, while 250 ms with the flag set clears it.
TEST_F(ApplyTest, RecordIntervalSetsTheClockAndItsCaption) {
  struct Case {
    // A pointer to a member of the settings form, so one loop can select any interval option
    // through `.*`.
    platform::OptionButton settings::Form2::*option;
    bool oneSecondBefore;
    int interval;
    const char* caption;
    bool oneSecondAfter;
  };
  // Real time keeps the F8 one-second mode; every fixed interval ends it.
  const std::vector<Case> cases{
      {&settings::Form2::RealTime, false, 250, "REAL TIME (F8)", false},
      {&settings::Form2::RealTime, true, 1000, "1 SEC (F8)", true},
      {&settings::Form2::IntervalHalfSecond, true, 250, "250 ms", false},
      {&settings::Form2::IntervalOneSecond, true, 1000, "1 Second", false},
      {&settings::Form2::IntervalFiveSecond, false, 5000, "5 Seconds", false},
      {&settings::Form2::IntervalTenSecond, true, 10000, "10 Seconds", false},
      {&settings::Form2::IntervalThirtySecond, false, 30000, "30 Seconds", false},
  };
  for (const Case& c : cases) {
    // Choosing applies once through the click; the flag is set after it.
    (f2().*c.option).setValue(true);
    app->OneSecondSample = c.oneSecondBefore;
    // This apply sees both the chosen option and the flag; the caption streamed into each check
    // names the failing case.
    app->config().UpdateNow_Click();
    EXPECT_EQ(f1().DisplayUpdateTimer.interval(), c.interval) << c.caption;
    EXPECT_EQ(f1().SampleInterval.caption(), c.caption);
    EXPECT_EQ(app->OneSecondSample.isTrue(), c.oneSecondAfter) << c.caption;
  }
}

// Both rate groups are chosen in one pass in opposite order: EFIS rate i and main rate 4 - i. The
// checks hold EFISUpdateRate to EFIS_DataDisplayTimer with the MainInterval caption, and
// MainUpdateRate to EFIS_DisplayTimer with the EFISInterval caption.
TEST_F(ApplyTest, RatesSetTheirOwnTimerAndCaption) {
  // Index 0 is real time, which runs at 75 ms like index 1. For example, i = 1 expects 75 ms and
  // "75 ms", and the other group at index 3 expects 500 ms and "500 ms".
  const std::vector<std::pair<int, const char*>> rates{
      {75, "REAL TIME"}, {75, "75 ms"}, {250, "250 ms"}, {500, "500 ms"}, {1000, "1 Sec"}};
  for (int i = 0; i < 5; ++i) {
    const auto& [ms, caption] = rates[static_cast<std::size_t>(i)];
    f2().EFISUpdateRate[i].setValue(true);
    f2().MainUpdateRate[4 - i].setValue(true);
    app->config().UpdateNow_Click();
    EXPECT_EQ(f1().EFIS_DataDisplayTimer.interval(), ms) << i;
    EXPECT_EQ(f1().MainInterval.caption(), caption);
    const auto& [otherMs, otherCaption] = rates[static_cast<std::size_t>(4 - i)];
    EXPECT_EQ(f1().EFIS_DisplayTimer.interval(), otherMs) << i;
    EXPECT_EQ(f1().EFISInterval.caption(), otherCaption);
  }
}

TEST_F(ApplyTest, NothingChosenKeepsWhatTheTimersHad) {
  // The first apply leaves real time: a 250 ms record clock and 75 ms EFIS timers with their
  // captions.
  app->config().UpdateNow_Click();
  f2().RealTime.setValue(false);
  f2().EFISUpdateRate[0].setValue(false);
  f2().MainUpdateRate[0].setValue(false);
  // No option yields 1234, so a recomputed interval would show in the check below.
  f1().DisplayUpdateTimer.setInterval(1234);
  app->config().UpdateNow_Click();
  EXPECT_EQ(f1().DisplayUpdateTimer.interval(), 1234);
  EXPECT_EQ(f1().SampleInterval.caption(), "REAL TIME (F8)");
  EXPECT_EQ(f1().EFIS_DataDisplayTimer.interval(), 75);
  EXPECT_EQ(f1().EFISInterval.caption(), "REAL TIME");
}

// F8 flips the one-second flag and applies again: only real time follows it.
TEST_F(ApplyTest, F8TogglesTheRecordClockOnlyInRealTime) {
  // This stands in for the F8 key: it inverts the flag and applies at once.
  auto f8 = [this] {
    app->OneSecondSample = !app->OneSecondSample.isTrue();
    app->config().UpdateNow_Click();
  };
  app->config().UpdateNow_Click();
  EXPECT_EQ(f1().DisplayUpdateTimer.interval(), 250);
  f8();
  EXPECT_EQ(f1().DisplayUpdateTimer.interval(), 1000);
  EXPECT_EQ(f1().SampleInterval.caption(), "1 SEC (F8)");
  f8();
  EXPECT_EQ(f1().DisplayUpdateTimer.interval(), 250);
  EXPECT_EQ(f1().SampleInterval.caption(), "REAL TIME (F8)");

  // Once a fixed interval is chosen, F8 no longer moves the clock, and the apply clears the flag
  // that F8 has just set.
  f2().IntervalHalfSecond.setValue(true);
  f8();
  EXPECT_EQ(f1().DisplayUpdateTimer.interval(), 250);
  EXPECT_EQ(f1().SampleInterval.caption(), "250 ms");
  EXPECT_FALSE(app->OneSecondSample.isTrue());
}

TEST_F(ApplyTest, TheRecordClockTicksAtItsNewInterval) {
  int ticks = 0;
  f1().DisplayUpdateTimer.onTick = [&ticks] { ++ticks; };
  // The timer is started before any apply.
  app->shell().lifecycle().startTimers();
  platform.scheduler.advance(5000);
  EXPECT_EQ(ticks, 0);  // no interval until the settings are applied
  f2().IntervalOneSecond.setValue(true);
  app->config().UpdateNow_Click();
  // At 1000 ms, 3000 ms of scheduler time give exactly three ticks.
  platform.scheduler.advance(3000);
  EXPECT_EQ(ticks, 3);
}

// Only a port caption of exactly "NONE" blanks that device's readouts; "none" and "NONE " count as
// assigned.
TEST_F(ApplyTest, UnassignedPortsBlankTheirReadouts) {
  struct Case {
    const char* efisPort;
    const char* gpsPort;
    bool efisBlank;
    bool gpsBlank;
  };
  for (const Case& c : std::vector<Case>{
           {"NONE", "COM1", true, false}, {"COM2", "NONE", false, true}, {"none", "NONE ", false, false}}) {
    f1().EFISCommPort.setCaption(c.efisPort);
    f1().GPSCommPort.setCaption(c.gpsPort);
    // The readouts are preset to "x" so that blanking shows as an empty caption.
    for (platform::Label* l : {&f1().EFISHHMMSS, &f1().DataAOA, &f1().DataPitch, &f1().GPSTime,
                               &f1().GPSDataAltitude, &f1().DataLongitude})
      l->setCaption("x");
    // A blanked GPS also drops the tracking light to plain Green; otherwise it keeps BrightGreen.
    f1().GPSTrackingLight.setFillColor(platform::color::BrightGreen);
    app->config().UpdateNow_Click();
    EXPECT_EQ(f1().EFISHHMMSS.caption().empty(), c.efisBlank) << c.efisPort;
    EXPECT_EQ(f1().DataAOA.caption().empty(), c.efisBlank) << c.efisPort;
    EXPECT_EQ(f1().DataPitch.caption().empty(), c.efisBlank) << c.efisPort;
    EXPECT_EQ(f1().GPSTime.caption().empty(), c.gpsBlank) << c.gpsPort;
    EXPECT_EQ(f1().GPSDataAltitude.caption().empty(), c.gpsBlank) << c.gpsPort;
    EXPECT_EQ(f1().DataLongitude.caption().empty(), c.gpsBlank) << c.gpsPort;
    EXPECT_EQ(f1().GPSTrackingLight.fillColor(),
              c.gpsBlank ? platform::color::Green : platform::color::BrightGreen);
  }
}

// With the defaults, the start/stop button and Line5 show and the folder name is hidden.
// Continuous recording reverses this, and EFIS file playback shows FILE_OPS.
TEST_F(ApplyTest, RecorderGroupFollowsTheMethodAndPlaybackFollowsTheEfisSource) {
  app->config().UpdateNow_Click();
  EXPECT_FALSE(f1().RecorderFolderName.visible());
  EXPECT_FALSE(f1().Label2.visible());
  EXPECT_EQ(f1().Label13.caption(), "Folder/File");
  EXPECT_TRUE(f1().RecorderStartStopButton.visible());
  EXPECT_TRUE(f1().Line5.visible());
  EXPECT_FALSE(f1().FILE_OPS.visible());

  f2().RecordContinously.setValue(true);
  f2().EFIS_FILE.setValue(true);
  // This is read before the apply so that the last check compares against it.
  const bool recorderOn = app->RecorderOn.isTrue();
  app->config().UpdateNow_Click();
  EXPECT_TRUE(f1().RecorderFolderName.visible());
  EXPECT_TRUE(f1().Label2.visible());
  EXPECT_EQ(f1().Label13.caption(), "File");
  EXPECT_FALSE(f1().RecorderStartStopButton.visible());
  EXPECT_FALSE(f1().Line5.visible());
  EXPECT_TRUE(f1().FILE_OPS.visible());
  EXPECT_EQ(app->RecorderOn.isTrue(), recorderOn);  // the apply never starts or stops recording
}

// Clicking the main window's UpdateNow button applies the chosen settings too, here a 5000 ms
// record clock.
TEST_F(ApplyTest, TheUpdateNowButtonApplies) {
  f2().IntervalFiveSecond.setValue(true);
  f1().UpdateNow.click();
  EXPECT_EQ(f1().DisplayUpdateTimer.interval(), 5000);
}

}  // namespace
}  // namespace configtest
