// The GPS decoder's dispatch, the standard sentences and the readouts common
// to every line.

#include <string>
#include <string_view>
#include <vector>

#include "devices/devices.h"
#include "devices/devices_fixture.h"
#include "devices/gps_decoder.h"
#include "screens/form21.h"
#include "screens/form9.h"
#include "settings/form2.h"
#include "shell/form1.h"
#include "support/test_platform.h"

namespace {

// Complete standard sentences shared by the tests below.
constexpr std::string_view kGGA = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47";
constexpr std::string_view kRMC = "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A";
constexpr std::string_view kVTG = "$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48";
constexpr std::string_view kBOD = "$GPBOD,099.3,T,105.6,M,POINTB,POINTA*45";

// Runs under the NMEA source. Tests that need the Garmin source switch it themselves.
class GpsNmeaTest : public devicestest::GpsTest {
 protected:
  void SetUp() override {
    app->NMEASource = true;
    app->GarminSource = false;
    // As after start-up: every link and sentence counter stale.
    app->SourceDataAge.fill(10);
    app->SentenceDataAge.fill(10);
  }
};

// One $GPGGA fills its frame and the main readouts, and lowers both its counter and the link age
// from 10 to 8.
TEST_F(GpsNmeaTest, FixDataFillsSentenceScreenAndMainReadouts) {
  feed(kGGA);

  // The time "123519" is shown as hhmm:ss.
  EXPECT_EQ(f21().GPGGAFixTime.caption(), "1235:19");
  // Minutes are padded to four decimals: "4807.038" becomes "N 48:07.0380", and "01131.000"
  // becomes "E 011:31.0000".
  EXPECT_EQ(f21().GPGGALatitude.caption(), "N 48:07.0380");
  EXPECT_EQ(f21().GPGGALongitude.caption(), "E 011:31.0000");
  EXPECT_EQ(f21().GPGGAFixType.caption(), "1");
  EXPECT_EQ(f21().GPGGASatelliteTracked.caption(), "8");  // "08" by "#0"
  EXPECT_EQ(f21().GPGGAHorizonDilution.caption(), "0.9");
  EXPECT_EQ(f21().GPGGAAltitude.caption(), "545.4");
  EXPECT_EQ(f21().GPGGAGeoidHeight.caption(), "46.9");

  EXPECT_EQ(f1().DataLatitude.caption(), "N 48:07.0380");
  EXPECT_EQ(f9().DataLatitude.caption(), "N 48:07.0380");
  EXPECT_EQ(f1().DataLongitude.caption(), "E 011:31.0000");
  EXPECT_EQ(f9().DataLongitude.caption(), "E 011:31.0000");
  // Fix quality "1" names SPS MODE.
  EXPECT_EQ(f1().GPSFixMode.caption(), "SPS MODE");
  EXPECT_EQ(f9().GPSFixMode.caption(), "SPS MODE");
  EXPECT_EQ(f1().GPSSatsUsed.caption(), "8");
  EXPECT_EQ(f9().GPSSatsUsed.caption(), "8");
  // The altitude text keeps the metres string as received.
  EXPECT_EQ(app->GPSAltitudeText, "545.4");
  // Knots and feet: 545.4 m x 3.2808 = 1,789.34832 ft.
  EXPECT_EQ(f1().GPSDataAltitude.caption(), "1,789");
  EXPECT_EQ(f9().AltitudeLabel.unitsText(), " Ft");

  EXPECT_EQ(app->SentenceDataAge[kGPGGA], 8);
  EXPECT_EQ(app->SourceDataAge[kGPS], 8);
}

// The rows run in order, so the "6" and "" rows check that the PPS MODE left by "3" remains. The
// frame shows the raw quality every time.
TEST_F(GpsNmeaTest, FixQualityNamesTheFixMode) {
  struct Case {
    const char* quality;
    const char* mode;
  };
  // "0" NOT VALID ... "3" PPS MODE; any other text leaves the readout alone.
  const Case cases[] = {{"0", "NOT VALID"}, {"1", "SPS MODE"}, {"2", "DIFF SPS"},
                        {"3", "PPS MODE"},  {"6", "PPS MODE"}, {"", "PPS MODE"}};
  for (const Case& c : cases) {
    feed(std::string("$GPGGA,123519,4807.038,N,01131.000,E,") + c.quality + ",08,0.9,545.4,M,46.9,M,,*47");
    EXPECT_EQ(f21().GPGGAFixType.caption(), c.quality);
    EXPECT_EQ(f1().GPSFixMode.caption(), c.mode) << "quality " << c.quality;
    EXPECT_EQ(f9().GPSFixMode.caption(), c.mode) << "quality " << c.quality;
  }
}

TEST_F(GpsNmeaTest, RecommendedMinimumGivesTimeDateSpeedTrackAndFixLight) {
  feed(kRMC);

  EXPECT_EQ(f21().GPRMCFixTime.caption(), "1235:19");
  EXPECT_EQ(f21().GPRMCStatus.caption(), "A");
  EXPECT_EQ(f21().GPRMCLatitude.caption(), "N 48:07.0380");
  EXPECT_EQ(f21().GPRMCLongitude.caption(), "E 011:31.0000");
  EXPECT_EQ(f21().GPRMCSpeed.caption(), "022.4");
  EXPECT_EQ(f21().GPRMCTrack.caption(), "084.4");
  // The date "230394" is shown day/month/year with slashes.
  EXPECT_EQ(f21().GPRMCFixDate.caption(), "23/03/94");
  EXPECT_EQ(f21().GPRMCMagVariation.caption(), "003.1");

  EXPECT_EQ(app->GPSStatusText, "A");
  EXPECT_EQ(app->GPSHour, "12");
  EXPECT_EQ(app->GPSMinute, "35");
  EXPECT_EQ(app->GPSSecond, "19");
  EXPECT_EQ(app->GPSDay, "23");
  EXPECT_EQ(app->GPSMonth, "03");
  EXPECT_EQ(app->GPSYear, "94");
  EXPECT_EQ(f1().GPSTime.caption(), "1235:19");
  // The tooltip gives month-day-year, unlike the frame's day/month/year.
  EXPECT_EQ(f1().GPSTime.toolTip(), "NEMA-0183 Time > 03-23-94  12:35:19");
  EXPECT_EQ(app->GPSSpeedText, "022.4");
  EXPECT_EQ(app->GPSTrackText, "084.4");

  // The heading readout rounds to whole degrees, "84". The gauge and its label get the unrounded
  // 84.4.
  EXPECT_EQ(f1().GPSDataHeading.caption(), "84");
  EXPECT_DOUBLE_EQ(f9().HeadingGuage.value(), 84.4);
  EXPECT_DOUBLE_EQ(f9().HeadingLabel.value(), 84.4);
  EXPECT_EQ(f9().HeadingLabel.unitsText(), " Deg");
  // Status "A" sets both lights to 65280.
  EXPECT_EQ(f1().GPSTrackingLight.fillColor(), 65280u);
  EXPECT_EQ(f9().GPSTrackingLight.fillColor(), 65280u);
  EXPECT_EQ(app->SentenceDataAge[kGPRMC], 8);
}

// In both fixes here, the frame's seconds are the field's last two characters, so "123519.00"
// shows "1235:00". The shared GPSSecond still takes "19".
TEST_F(GpsNmeaTest, TimeIsCutByCharactersNotParsed) {
  feed("$GPRMC,123519.00,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A");
  EXPECT_EQ(f21().GPRMCFixTime.caption(), "1235:00");
  EXPECT_EQ(app->GPSHour, "12");
  EXPECT_EQ(app->GPSMinute, "35");
  EXPECT_EQ(app->GPSSecond, "19");
  EXPECT_EQ(f1().GPSTime.toolTip(), "NEMA-0183 Time > 03-23-94  12:35:19");
}

// Speed 22.4 knots and altitude 545.4 m in the four unit sets:
//   km/h  22.4 x 1.8519983985184  = 41.4848 -> "41.5";  545.4 m -> "545"
//   m/s   22.4 x 0.514444         = 11.5235 -> "11.5";  "545"
//   knots 22.4                              -> "22.4";  545.4 x 3.2808 = 1,789.35 ft -> "1,789"
//   mph   22.4 x 1.15077845382964 = 25.7774 -> "25.8";  "1,789"
TEST_F(GpsNmeaTest, SpeedAndAltitudeInEachUnitSet) {
  struct Case {
    platform::OptionButton settings::Form2::*option;
    const char* speed;
    double speedValue;
    const char* speedUnits;
    const char* altitude;
    double altitudeValue;
    const char* altitudeUnits;
  };
  // The gauge values are the unrounded products. The captions round them as the comment above
  // shows.
  const Case cases[] = {
      {&settings::Form2::UnitKiloMeters, "41.5", 22.4 * 1.8519983985184, " k/hr", "545", 545.4, " M"},
      {&settings::Form2::UnitsMeter, "11.5", 22.4 * 0.514444, " m/sec", "545", 545.4, " M"},
      {&settings::Form2::UnitsKnots, "22.4", 22.4, " Kts", "1,789", 545.4 * 3.2808, " Ft"},
      {&settings::Form2::UnitMiles, "25.8", 22.4 * 1.15077845382964, " MPH", "1,789", 545.4 * 3.2808, " Ft"},
  };
  for (const Case& c : cases) {
    (app->form2().*c.option).setValue(true);
    // Both sentences are fed each round: $GPGGA for altitude and $GPRMC for speed.
    feed(kGGA);
    feed(kRMC);
    SCOPED_TRACE(c.speedUnits);
    EXPECT_EQ(f1().GPSDataAirspeed.caption(), c.speed);
    EXPECT_DOUBLE_EQ(f9().AirspeedGuage.value(), c.speedValue);
    EXPECT_DOUBLE_EQ(f9().AirspeedLabel.value(), c.speedValue);
    EXPECT_EQ(f9().AirspeedLabel.unitsText(), c.speedUnits);
    EXPECT_EQ(f1().GPSDataAltitude.caption(), c.altitude);
    EXPECT_DOUBLE_EQ(f9().AltitudeGuage.value(), c.altitudeValue);
    EXPECT_DOUBLE_EQ(f9().AltitudeLabel.value(), c.altitudeValue);
    EXPECT_EQ(f9().AltitudeLabel.unitsText(), c.altitudeUnits);
  }
}

// Under the Garmin source, both standard sentences fill only the sentence screen. The shared texts
// stay empty, and the tracking light keeps its colour.
TEST_F(GpsNmeaTest, GarminSourceFillsOnlyTheSentenceScreen) {
  app->NMEASource = false;
  app->GarminSource = true;
  app->GPSTrackText = "100";
  const auto light = f1().GPSTrackingLight.fillColor();

  feed(kRMC);
  feed(kGGA);

  EXPECT_EQ(f21().GPRMCFixDate.caption(), "23/03/94");
  EXPECT_EQ(f21().GPGGALatitude.caption(), "N 48:07.0380");
  EXPECT_EQ(app->GPSStatusText, "");
  EXPECT_EQ(app->GPSHour, "");
  EXPECT_EQ(app->GPSDay, "");
  EXPECT_EQ(app->GPSSpeedText, "");
  EXPECT_EQ(app->GPSAltitudeText, "");
  EXPECT_EQ(f1().GPSTime.caption(), "");
  EXPECT_EQ(f1().GPSTime.toolTip(), "");
  EXPECT_EQ(f1().DataLatitude.caption(), "");
  EXPECT_EQ(f1().GPSFixMode.caption(), "");
  EXPECT_EQ(f1().GPSTrackingLight.fillColor(), light);
  // The heading keeps the track of the last fix decoded under the NMEA source.
  EXPECT_EQ(app->GPSTrackText, "100");
  // The heading readout is drawn from GPSTrackText, which still holds "100".
  EXPECT_EQ(f1().GPSDataHeading.caption(), "100");
  // The counters fall whatever the source.
  EXPECT_EQ(app->SentenceDataAge[kGPRMC], 8);
  EXPECT_EQ(app->SentenceDataAge[kGPGGA], 8);
}

// A "V" status turns both lights 255. $GPGGA and $GPGSA leave them so, and only a $GPRMC with "A"
// brings 65280.
TEST_F(GpsNmeaTest, WarningStatusKeepsFixLightsRedUntilValid) {
  feed("$GPRMC,123519,V,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A");
  EXPECT_EQ(f1().GPSTrackingLight.fillColor(), 255u);
  EXPECT_EQ(f9().GPSTrackingLight.fillColor(), 255u);
  feed(kGGA);
  feed("$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39");
  EXPECT_EQ(f1().GPSTrackingLight.fillColor(), 255u);
  EXPECT_EQ(f9().GPSTrackingLight.fillColor(), 255u);
  feed(kRMC);
  EXPECT_EQ(f1().GPSTrackingLight.fillColor(), 65280u);
  EXPECT_EQ(f9().GPSTrackingLight.fillColor(), 65280u);
}

TEST_F(GpsNmeaTest, TrackAndGroundSpeedFillFrameAndGateMagneticHeading) {
  feed(kVTG);
  EXPECT_EQ(f21().GPVTG_TrueTrack.caption(), "054.7");
  EXPECT_EQ(f21().GPVTG_MagneticTrack.caption(), "034.4");
  EXPECT_EQ(f21().GPVTG_SpeedKnots.caption(), "005.5");
  EXPECT_EQ(f21().GPVTG_SpeedKPH.caption(), "010.2");
  // From a stale 10 the counter is 8: not yet below 2, no magnetic heading.
  EXPECT_EQ(app->SentenceDataAge[kGPVTG], 8);
  EXPECT_EQ(f1().GPSDataHeadingMag.caption(), "");

  // 3 -> 1 after this sentence: shown at its own tail.
  app->SentenceDataAge[kGPVTG] = 3;
  feed(kVTG);
  EXPECT_EQ(f1().GPSDataHeadingMag.caption(), "34");

  // Once the counter has aged to 2 the readout is left as it stood.
  app->SentenceDataAge[kGPVTG] = 2;
  feed("$GPVTG,054.7,T,200.0,M,005.5,N,010.2,K*48");
  // From 2 the counter falls to 0, below 2, so this sentence updates the readout.
  EXPECT_EQ(app->SentenceDataAge[kGPVTG], 0);
  EXPECT_EQ(f1().GPSDataHeadingMag.caption(), "200");
  app->SentenceDataAge[kGPVTG] = 2;
  f21().GPVTG_MagneticTrack.setCaption("300");
  // An unknown sentence leaves the $GPVTG counter at 2. The readout therefore ignores the frame's
  // new caption.
  feed("$GPXXX");
  EXPECT_EQ(f1().GPSDataHeadingMag.caption(), "200");
}

TEST_F(GpsNmeaTest, BearingSentenceShowsBothWaypointsInOrder) {
  app->SentenceDataAge[kGPBOD] = 0;  // start-up leaves this one at 0
  feed(kBOD);
  EXPECT_EQ(f21().GPBODTrue.caption(), "099.3");
  EXPECT_EQ(f21().GPBODMagnetic.caption(), "105.6");
  EXPECT_EQ(f21().GPBODStartWaypoint.caption(), "POINTB");
  // The last field ends at the checksum.
  EXPECT_EQ(f21().GPBODDestWaypoint.caption(), "POINTA");
  // Starting from 0, one sentence leaves the counter at -2.
  EXPECT_EQ(app->SentenceDataAge[kGPBOD], -2);
}

// Each sentence takes only its own counter from 10 to 8. Every other counter stays at 10.
TEST_F(GpsNmeaTest, EachSentenceLowersOnlyItsOwnCounter) {
  struct Case {
    std::string_view line;
    std::size_t counter;
  };
  const Case cases[] = {
      {kGGA, kGPGGA}, {kRMC, kGPRMC}, {kVTG, kGPVTG}, {kBOD, kGPBOD}, {"$GPGSV,1,1,00*79", kGPGSV}};
  for (const Case& c : cases) {
    app->SentenceDataAge.fill(10);
    feed(c.line);
    for (std::size_t k = 0; k < kSentenceKinds; ++k)
      EXPECT_EQ(app->SentenceDataAge[k], k == c.counter ? 8 : 10) << c.line << " counter " << k;
  }
}

// Lines that are no known sentence, the empty one included, still lower the link age by 2 and
// redraw the readouts from the shared texts. "271.6" gives "272", "100" gives "100.0", and 1000 m
// × 3.2808 gives "3,281".
TEST_F(GpsNmeaTest, AnyLineRunsTheCommonReadoutsAndLowersTheLinkAge) {
  app->GPSTrackText = "271.6";
  app->GPSSpeedText = "100";
  app->GPSAltitudeText = "1000";
  const std::vector<std::string> lines = {"", "$GP", "$GPGSA,A,3,,,,,,,,,,,,,2.5,1.3,2.1*39", "garbage"};
  std::int16_t age = 10;
  for (const std::string& line : lines) {
    // The caption is overwritten first, so each line must redraw it.
    f1().GPSDataHeading.setCaption("x");
    feed(line);
    age -= 2;
    EXPECT_EQ(app->SourceDataAge[kGPS], age) << line;
    EXPECT_EQ(f1().GPSDataHeading.caption(), "272") << line;
    EXPECT_EQ(f1().GPSDataAirspeed.caption(), "100.0") << line;
    EXPECT_EQ(f1().GPSDataAltitude.caption(), "3,281") << line;  // 3,280.8 ft
  }
  // No sentence counter moves for these lines.
  for (std::size_t k = 0; k < kSentenceKinds; ++k) EXPECT_EQ(app->SentenceDataAge[k], 10);
}

// The ages are 16-bit. From -32767, a drop of 2 would pass -32768, so the value stops there, and
// the second sentence keeps it there.
TEST_F(GpsNmeaTest, LinkAndSentenceAgesNeverPassTheSixteenBitRange) {
  app->SourceDataAge[kGPS] = -32767;
  app->SentenceDataAge[kGPGGA] = -32767;
  feed(kGGA);
  feed(kGGA);
  EXPECT_EQ(app->SourceDataAge[kGPS], -32768);
  EXPECT_EQ(app->SentenceDataAge[kGPGGA], -32768);
  // The fix is still decoded while the ages are pinned at the limit.
  EXPECT_EQ(f21().GPGGAFixTime.caption(), "1235:19");
}

}  // namespace
