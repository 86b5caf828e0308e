/*
 * Builds the Garmin proprietary sentence screen: eight titled frames in three columns, and three
 * buttons along the bottom. Seven of the frames carry a dark green activity lamp; the sensor
 * status frame has none and holds seven captioned status lamps instead. kLayout places the frames,
 * lamps and buttons. The constructor applies it first, then gives each frame its own table of
 * caption, value and tooltip rows through layoutFields. Fixed frame heights come from
 * sentenceFrameHeight of the table's row count, while the lowest frame of each column stretches to
 * the shared kBottom.
 */
#include "screens/form20.h"

#include "screens/data_screen_layout.h"

namespace screens {

namespace {

using namespace layout;
using platform::ctl;
using platform::kDarkGreenLamp;
using platform::kLampSize;

using F = form20;

// Every column of sentence frames ends at the same bottom.
constexpr int kBottom = 6120;
// Every sentence frame uses this one width, so the three columns differ only in their left edge,
// kColA, kColB or kColC.
constexpr int kW = kSentenceFrameWidth;
// Columns A and B start at the same top, but each lower frame is offset from its own column's
// constant, so changing one moves only that column.
constexpr int kTopA = 120, kTopB = 120;
// The datum frame sits 120 below the 15-row fix data frame, matching the 15 entries of kFixFields.
// It runs down to kBottom, so its height is kBottom - kDatumTop.
constexpr int kDatumTop = kTopA + sentenceFrameHeight(15) + 120;
// Column B stacks the same way: the beacon frame follows the 8-row height frame (kHeightFields has
// 8 entries) after a 120 gap.
constexpr int kBeaconTop = kTopB + sentenceFrameHeight(8) + 120;
// Column C stacks four frames with 120 gaps: error (3 rows), altitude (2) and velocity (3), each
// height matching its field table's entry count.
constexpr int kErrorTop = 120;
constexpr int kAltitudeTop = kErrorTop + sentenceFrameHeight(3) + 120;
constexpr int kVelocityTop = kAltitudeTop + sentenceFrameHeight(2) + 120;
// The sensor frame comes last, so its height kBottom - kSensorTop shrinks whenever a frame above
// it grows, and its lamp rows at rowTop(2) to rowTop(5) must still fit inside it.
constexpr int kSensorTop = kVelocityTop + sentenceFrameHeight(3) + 120;
// The sensor status lamps stand in two columns, each lamp before its caption.
constexpr int kLampLeftA = 120, kLampLeftB = 1980;

// The frames with their activity lights, the sensor status lamps and the doors.
// clang-format off
constexpr platform::LayoutRow<form20> kLayout[] = {
    {ctl<&F::Frame1>, nullptr, kColA, kTopA, kW, sentenceFrameHeight(15), "$PGRMP -  Fix Data Sentance"},
    {ctl<&F::ComOK_PGRMP>, ctl<&F::Frame1>, kLightLeft, kLightTop, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::Frame6>, nullptr, kColA, kDatumTop, kW, kBottom - kDatumTop, "$PGRMM - Map Datum"},
    {ctl<&F::ComOK_PGRMM>, ctl<&F::Frame6>, kLightLeft, kLightTop, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::Frame5>, nullptr, kColB, kTopB, kW, sentenceFrameHeight(8), "$PGRMH - Aviation Height and VNAV Data"},
    {ctl<&F::ComOK_PGRMH>, ctl<&F::Frame5>, kLightLeft, kLightTop, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::Frame7>, nullptr, kColB, kBeaconTop, kW, kBottom - kBeaconTop, "$PGRMB - DGPS Beacon Information"},
    {ctl<&F::ComOK_PGRMB>, ctl<&F::Frame7>, kLightLeft, kLightTop, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::Frame2>, nullptr, kColC, kErrorTop, kW, sentenceFrameHeight(3), "$PGRME - Estimated Error Information"},
    {ctl<&F::ComOK_PGRME>, ctl<&F::Frame2>, kLightLeft, kLightTop, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::Frame3>, nullptr, kColC, kAltitudeTop, kW, sentenceFrameHeight(2), "$PGRMZ - Altitude Data"},
    {ctl<&F::ComOK_PGRMZ>, ctl<&F::Frame3>, kLightLeft, kLightTop, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::Frame4>, nullptr, kColC, kVelocityTop, kW, sentenceFrameHeight(3), "$PGRMV - 3D Velocity Information"},
    {ctl<&F::ComOK_PGRMV>, ctl<&F::Frame4>, kLightLeft, kLightTop, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    // Sensor status: model and temperature rows, then the lamps two by two.
    // The sentence has no activity light.
    {ctl<&F::Frame8>, nullptr, kColC, kSensorTop, kW, kBottom - kSensorTop, "$PGRMT - Sensor Status Information"},
    {ctl<&F::LightROMChecksum>, ctl<&F::Frame8>, kLampLeftA, rowTop(2) + 30, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::Label43>, ctl<&F::Frame8>, kLampLeftA + 255, captionTop(2), 1500, kLabelHeight, "ROM Checksum", {}, &kLeftHeading},
    {ctl<&F::LightReceiver>, ctl<&F::Frame8>, kLampLeftB, rowTop(2) + 30, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::Label44>, ctl<&F::Frame8>, kLampLeftB + 255, captionTop(2), 1500, kLabelHeight, "Receiver", {}, &kLeftHeading},
    {ctl<&F::LightStored>, ctl<&F::Frame8>, kLampLeftA, rowTop(3) + 30, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::Label45>, ctl<&F::Frame8>, kLampLeftA + 255, captionTop(3), 1500, kLabelHeight, "Stored Data", {}, &kLeftHeading},
    {ctl<&F::LightClock>, ctl<&F::Frame8>, kLampLeftB, rowTop(3) + 30, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::Label46>, ctl<&F::Frame8>, kLampLeftB + 255, captionTop(3), 1500, kLabelHeight, "Clock", {}, &kLeftHeading},
    {ctl<&F::LightOscDrift>, ctl<&F::Frame8>, kLampLeftA, rowTop(4) + 30, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::Label47>, ctl<&F::Frame8>, kLampLeftA + 255, captionTop(4), 1500, kLabelHeight, "Osc Drift", {}, &kLeftHeading},
    {ctl<&F::LightDataCollection>, ctl<&F::Frame8>, kLampLeftB, rowTop(4) + 30, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::Label48>, ctl<&F::Frame8>, kLampLeftB + 255, captionTop(4), 1500, kLabelHeight, "Data Collection", {}, &kLeftHeading},
    {ctl<&F::LightConfiguration>, ctl<&F::Frame8>, kLampLeftA, rowTop(5) + 30, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::Label49>, ctl<&F::Frame8>, kLampLeftA + 255, captionTop(5), 1500, kLabelHeight, "Configuration", {}, &kLeftHeading},

    {ctl<&F::Command1>, nullptr, 6000, kBottom + 120, 1920, kButtonHeight, "GPS NMEA-0183"},
    {ctl<&F::ShowGPSInstrumentsScreen>, nullptr, 8040, kBottom + 120, 1920, kButtonHeight, "GPS INSTRUMENTS"},
    {ctl<&F::ReturnButton>, nullptr, 10080, kBottom + 120, 1800, kButtonHeight, "RETURN", "Return to main unit"},
};
// clang-format on

// The fields of each sentence frame, row by row.
// clang-format off
// Column A: fix data, map datum.
constexpr SentenceField<form20> kFixFields[] = {
    {ctl<&F::Label1>, "UTC Time", ctl<&F::GPSUTCTime>, "UTC time of the fix hhmmss"},
    {ctl<&F::Label2>, "UTC Date", ctl<&F::GPSUTCDate>, "UTC date of the fix ddmmyy"},
    {ctl<&F::Label3>, "Latitude", ctl<&F::GPSLatitude>, "Latitude ddmm.mmmm"},
    {ctl<&F::Label4>, "N / S", ctl<&F::GPSHemisphereNS>, "Latitude hemisphere N or S"},
    {ctl<&F::Label5>, "Longitude", ctl<&F::GPSLongitude>, "Longitude dddmm.mmmm"},
    {ctl<&F::Label6>, "E / W", ctl<&F::GPSHemisphereEW>, "Longitude hemisphere E or W"},
    {ctl<&F::Label7>, "Mode", ctl<&F::GPSMode>, "Mode  A = Automatic  M = Manual"},
    {ctl<&F::Label8>, "Fix Type", ctl<&F::GPSFixType>, "Fix type  0 = No fix  1 = 2D fix  2 = 3D fix"},
    {ctl<&F::Label9>, "Ground Speed", ctl<&F::GPSSpeed>, "Ground speed in knots"},
    {ctl<&F::Label10>, "Course", ctl<&F::GPSCourse>, "Course over ground, degrees true"},
    {ctl<&F::Label11>, "Position Dilution", ctl<&F::GPSPDP>, "Position dilution of precision 0 to 9"},
    {ctl<&F::Label12>, "Time Dilution", ctl<&F::GPSTDP>, "Time dilution of precision 0 to 9"},
    {ctl<&F::Label13>, "GPS Week", ctl<&F::GPSWeekNumber>, "GPS week number 0 to 1023"},
    {ctl<&F::Label14>, "GPS Seconds", ctl<&F::GPSSecondsNumber>, "GPS seconds in the week 0 to 604799"},
    {ctl<&F::Label15>, "Leap Seconds", ctl<&F::GPSLeapSecondCount>, "GPS leap second count"},
};

// One row only; the datum frame's height does not depend on this count, because the frame
// stretches to kBottom.
constexpr SentenceField<form20> kDatumFields[] = {
    {ctl<&F::Label32>, "Map Datum", ctl<&F::GPSMapDatum>, "Map datum in use"},
};

// Column B: aviation height, DGPS beacon.
constexpr SentenceField<form20> kHeightFields[] = {
    {ctl<&F::Label24>, "Data Status", ctl<&F::GPSDataStatus>, "Data status  A = Valid  V = Unstable"},
    {ctl<&F::Label25>, "Vertical Speed", ctl<&F::GPSVerticalSpeed>, "Vertical speed in feet per minute"},
    {ctl<&F::Label26>, "VS to Waypoint", ctl<&F::GPSVertSpeedToWayPoint>, "Vertical speed to the next waypoint, feet per minute"},
    {ctl<&F::Label27>, "VS to Target", ctl<&F::GPSVertSpeedToTarget>, "Vertical speed to the VNAV target, feet per minute"},
    {ctl<&F::Label28>, "Profile Error", ctl<&F::GPSProfileError>, "Vertical profile error"},
    {ctl<&F::Label29>, "Height AGL", ctl<&F::GPSEstAGL>, "Estimated height above terrain"},
    {ctl<&F::Label30>, "Desired Track", ctl<&F::GPSDesiredTrack>, "Desired track, degrees true"},
    {ctl<&F::Label31>, "Next Track", ctl<&F::GPSNextTrack>, "Track of the next leg, degrees true"},
};

// Eight rows, placed in the beacon frame that fills column B below the height frame.
constexpr SentenceField<form20> kBeaconFields[] = {
    {ctl<&F::Label33>, "Beacon Freq", ctl<&F::GPSBeaconFreq>, "Beacon tune frequency kHz"},
    {ctl<&F::Label34>, "Bit Rate", ctl<&F::GPSBeaconBitRate>, "Beacon bit rate"},
    {ctl<&F::Label35>, "Beacon SNR", ctl<&F::GPSBeaconSNR>, "Beacon signal to noise ratio"},
    {ctl<&F::Label36>, "Distance (km)", ctl<&F::GPSBeaconDistance>, "Distance to the beacon in km"},
    {ctl<&F::Label37>, "Status", ctl<&F::GPSBeaconStatus>, "0 = Check wiring  1 = No signal  2 = Tuning  3 = Receiving  4 = Scan"},
    {ctl<&F::Label38>, "DGPS Source", ctl<&F::GPSBeaconSource>, "R = RTCM  W = WAAS  N = Non-DGPS fix"},
    {ctl<&F::Label39>, "Data Quality", ctl<&F::GPSBeaconDataQuality>, "Beacon data quality 0 to 100"},
    {ctl<&F::Label40>, "DGPS Mode", ctl<&F::GPSBeaconMode>, "A = Automatic  W = WAAS only  R = RTCM only  N = None"},
};

// Column C: estimated error, altitude, 3D velocity, sensor status.
constexpr SentenceField<form20> kErrorFields[] = {
    {ctl<&F::Label16>, "Horizontal Error", ctl<&F::GPSHorizontalError>, "Estimated horizontal position error 0.0 to 999.9 m"},
    {ctl<&F::Label17>, "Vertical Error", ctl<&F::GPSVerticalError>, "Estimated vertical position error 0.0 to 999.9 m"},
    {ctl<&F::Label18>, "Position Error", ctl<&F::GPSPositionError>, "Estimated position error 0.0 to 999.9 m"},
};

// Two rows, matching sentenceFrameHeight(2) for Frame3; a third row would also need that argument
// and the term in kVelocityTop raised.
constexpr SentenceField<form20> kAltitudeFields[] = {
    {ctl<&F::Label19>, "Altitude (Feet)", ctl<&F::GPSAltitude>, "Altitude in feet"},
    {ctl<&F::Label20>, "Fix Type", ctl<&F::GPSAltitudeFixType>, "Fix dimensions  2 = user altitude  3 = GPS altitude"},
};

// Three rows, matching sentenceFrameHeight(3) in Frame4's height and in kSensorTop's offset.
constexpr SentenceField<form20> kVelocityFields[] = {
    {ctl<&F::Label21>, "East Velocity", ctl<&F::GPSEastVelocity>, "True east velocity m/s"},
    {ctl<&F::Label22>, "North Velocity", ctl<&F::GPSNorthVelocity>, "True north velocity m/s"},
    {ctl<&F::Label23>, "Up Velocity", ctl<&F::GPSUpVelocity>, "Up velocity m/s"},
};

// Only the model and temperature rows come from this table; kLayout places the seven lamps and
// their captions in the same frame at rowTop(2) to rowTop(5).
constexpr SentenceField<form20> kSensorFields[] = {
    {ctl<&F::Label41>, "Model", ctl<&F::GPS_Model>, "GPS model and software version"},
    {ctl<&F::Label42>, "Temperature", ctl<&F::GPSSensorTemperature>, "Sensor temperature in degrees C"},
};
// clang-format on

}  // namespace

// The Scheduler argument is not used.
form20::form20(platform::Scheduler& /*scheduler*/) : platform::Screen("form20", "GPS GARMIN SENTENCE") {
  // A width of 12000 leaves 120 to the right of the last button, which starts at 10080 and is 1800
  // wide, so it ends at 11880. The button row begins at kBottom + 120 = 6240, inside the 6855
  // height.
  setSize(12000, 6855);
  // kLayout runs first: it places every frame that the layoutFields calls below receive as parent.
  platform::applyLayout(*this, kLayout);
  // Each call pairs a frame with the table for its sentence. Frame numbers do not follow screen
  // order: Frame6, for example, is the datum frame under Frame1 in column A.
  layoutFields(*this, Frame1, kFixFields);
  layoutFields(*this, Frame6, kDatumFields);
  layoutFields(*this, Frame5, kHeightFields);
  layoutFields(*this, Frame7, kBeaconFields);
  layoutFields(*this, Frame2, kErrorFields);
  layoutFields(*this, Frame3, kAltitudeFields);
  layoutFields(*this, Frame4, kVelocityFields);
  // Frame8 gets only two field rows; applyLayout has already placed its lamps.
  layoutFields(*this, Frame8, kSensorFields);
}

}  // namespace screens
