/*
 * Builds the main window from a fixed table of layout rows. Each row places one caption, readout,
 * lamp, button, line or frame by twip coordinates, and child rows name the frame they sit in. The
 * constructor sets the window size, applies the table, hides the capture markers, draws the
 * recorder's divider line and sets the ranges of the two sliders. The window's timers are created
 * here on the shared scheduler but left stopped, so building the window starts nothing. Readouts
 * share one sunken white look and stay blank until the program writes them. The EFIS, GPS and
 * engine frames each put their port row at the same offsets: link lamp, port name, capture marker,
 * then the line settings text.
 */
#include "shell/form1.h"

#include "platform/layout.h"

namespace shell {

namespace {

using platform::ctl;
using F = Form1;

// This is the same 255 twips as the settings screens' kLabelHeight, so captions and readouts line
// up at one height across both windows.
constexpr int kRow = 255;      // label and readout height
// A button is 60 twips taller than a label row on each side. For example, SET sits at top 120 and
// is 375 high, so it spans 120 to 495 and centres on the PC TIME row, which runs from 180 to 435.
constexpr int kButton = 375;   // button standing in a row of labels
// Each lamp's top is its row's top plus this drop. For example, the port-row lamps sit at 300 + 30
// = 330 twips inside their frame, and the FIX lamp sits at 720 + 30 = 750.
constexpr int kLampDrop = 30;  // centres a lamp on a label row
// Every lamp row uses this one value for both width and height, so all lamps are square and the
// same size.
constexpr int kLamp = platform::kLampSize;

// A value the program writes: a sunken white box, blank until written.
constexpr platform::Look kReadout{.backColor = platform::color::WindowBackground, .border = true};
// The port row of a device frame: link light, port name, capture marker and
// the line settings text. The marker shows only while that device's raw data
// are captured to file.
constexpr int kPortTop = 300;
// This look gives the red, centred "C" in each port row. All three markers are hidden in the
// constructor. EnableSourceControls then shows a marker only while its capture box reads exactly
// 1.
constexpr platform::Look kCaptureMarker{.foreColor = platform::color::Red,
                                        .alignment = platform::Alignment::Center};
// The readout rows of the EFIS and GPS frames: caption, then value.
constexpr int kCaptionLeft = 120, kCaptionWidth = 1695;
// The caption column runs from 120 to 1815, leaving a 60-twip gap before the value at 1875. The
// value then ends at 1875 + 2325 = 4200, which is 120 inside the 4320-wide EFIS and GPS frames.
constexpr int kValueLeft = 1875, kValueWidth = 2325;
// The frames at the right; the doors along the bottom.
constexpr int kRightLeft = 9000, kRightWidth = 4080;
// The four doors start at 120, 3420, 6720 and 10020, with a 240-twip gap between each 3060-wide
// door. The last one ends at 13080, the same right edge as the right-hand frames (9000 + 4080),
// and 120 inside the window's width.
constexpr int kDoorTop = 7140, kDoorWidth = 3060, kDoorStep = 3300;
// The start-stop button shows a pending start in pink.
constexpr platform::Look kPending{.backColor = platform::color::Pink};

// clang-format off
constexpr platform::LayoutRow<Form1> kLayout[] = {
    // Title row: version at the left, PC clock and its SET button at the right.
    {ctl<&F::RevNumber>, nullptr, 120, 180, 3600, kRow, "VERSION"},
    {ctl<&F::Label1>, nullptr, 9735, 180, 1095, kRow, "PC TIME"},
    {ctl<&F::ComputerTime>, nullptr, 10890, 180, 1215, kRow, {}, {}, &kReadout},
    {ctl<&F::SetTime>, nullptr, 12225, 120, 855, kButton, "SET", "Click to set the computer time to the GPS time (corrected for time zone)"},

    // EFIS.
    {ctl<&F::Frame1>, nullptr, 120, 600, 4320, 4440, "EFIS"},
    {ctl<&F::EFISCommOK>, ctl<&F::Frame1>, 120, kPortTop + kLampDrop, kLamp, kLamp, {}, {}, &platform::kBackLamp},
    {ctl<&F::EFISCommPort>, ctl<&F::Frame1>, 375, kPortTop, 975, kRow, "NONE", {}, &kReadout},
    {ctl<&F::EFISRecording>, ctl<&F::Frame1>, 1410, kPortTop, 255, kRow, "C", {}, &kCaptureMarker},
    {ctl<&F::EFISSettings>, ctl<&F::Frame1>, 1725, kPortTop, 4320 - 1725 - 120, kRow, "EFIS SETTINGS", {}, &kReadout},
    {ctl<&F::Label3>, ctl<&F::Frame1>, kCaptionLeft, 720, kCaptionWidth, kRow, "TIME"},
    {ctl<&F::EFISHHMMSS>, ctl<&F::Frame1>, kValueLeft, 720, kValueWidth, kRow, {}, {}, &kReadout},
    {ctl<&F::Label4>, ctl<&F::Frame1>, kCaptionLeft, 1020, kCaptionWidth, kRow, "PITCH"},
    {ctl<&F::DataPitch>, ctl<&F::Frame1>, kValueLeft, 1020, kValueWidth, kRow, {}, {}, &kReadout},
    {ctl<&F::Label5>, ctl<&F::Frame1>, kCaptionLeft, 1320, kCaptionWidth, kRow, "ROLL"},
    {ctl<&F::DataRoll>, ctl<&F::Frame1>, kValueLeft, 1320, kValueWidth, kRow, {}, {}, &kReadout},
    {ctl<&F::Label6>, ctl<&F::Frame1>, kCaptionLeft, 1620, kCaptionWidth, kRow, "YAW"},
    {ctl<&F::DataYaw>, ctl<&F::Frame1>, kValueLeft, 1620, kValueWidth, kRow, {}, {}, &kReadout},
    {ctl<&F::Label7>, ctl<&F::Frame1>, kCaptionLeft, 1920, kCaptionWidth, kRow, "AIRSPEED"},
    {ctl<&F::DataAirspeed>, ctl<&F::Frame1>, kValueLeft, 1920, kValueWidth, kRow, {}, {}, &kReadout},
    {ctl<&F::Label8>, ctl<&F::Frame1>, kCaptionLeft, 2220, kCaptionWidth, kRow, "ALTITUDE"},
    {ctl<&F::DataAltitude>, ctl<&F::Frame1>, kValueLeft, 2220, kValueWidth, kRow, {}, {}, &kReadout},
    {ctl<&F::Label9>, ctl<&F::Frame1>, kCaptionLeft, 2520, kCaptionWidth, kRow, "2992 ALTITUDE"},
    {ctl<&F::DataPressureAltitude>, ctl<&F::Frame1>, kValueLeft, 2520, kValueWidth, kRow, {}, {}, &kReadout},
    {ctl<&F::Label10>, ctl<&F::Frame1>, kCaptionLeft, 2820, kCaptionWidth, kRow, "CLIMB RATE"},
    {ctl<&F::DataVerticalSpeed>, ctl<&F::Frame1>, kValueLeft, 2820, kValueWidth, kRow, {}, {}, &kReadout},
    {ctl<&F::Label11>, ctl<&F::Frame1>, kCaptionLeft, 3120, kCaptionWidth, kRow, "TURN RATE"},
    {ctl<&F::DataTurnRate>, ctl<&F::Frame1>, kValueLeft, 3120, kValueWidth, kRow, {}, {}, &kReadout},
    {ctl<&F::Label12>, ctl<&F::Frame1>, kCaptionLeft, 3420, kCaptionWidth, kRow, "LAT G's"},
    {ctl<&F::DataLateralG>, ctl<&F::Frame1>, kValueLeft, 3420, kValueWidth, kRow, {}, {}, &kReadout},
    {ctl<&F::Label14>, ctl<&F::Frame1>, kCaptionLeft, 3720, kCaptionWidth, kRow, "VERT G's"},
    {ctl<&F::DataVerticalG>, ctl<&F::Frame1>, kValueLeft, 3720, kValueWidth, kRow, {}, {}, &kReadout},
    {ctl<&F::Label15>, ctl<&F::Frame1>, kCaptionLeft, 4020, kCaptionWidth, kRow, "AOA"},
    {ctl<&F::DataAOA>, ctl<&F::Frame1>, kValueLeft, 4020, kValueWidth, kRow, {}, {}, &kReadout},

    // GPS: the position source and the fix light, dark until a sentence
    // reports the fix (bright green would enable SET).
    {ctl<&F::Frame2>, nullptr, 4560, 600, 4320, 4440, "GPS"},
    {ctl<&F::GPSCommOK>, ctl<&F::Frame2>, 120, kPortTop + kLampDrop, kLamp, kLamp, {}, {}, &platform::kBackLamp},
    {ctl<&F::GPSCommPort>, ctl<&F::Frame2>, 375, kPortTop, 975, kRow, "NONE", {}, &kReadout},
    {ctl<&F::GPSRecording>, ctl<&F::Frame2>, 1410, kPortTop, 255, kRow, "C", {}, &kCaptureMarker},
    {ctl<&F::GPSSettings>, ctl<&F::Frame2>, 1725, kPortTop, 4320 - 1725 - 120, kRow, "GPS SETTINGS", {}, &kReadout},
    {ctl<&F::Label16>, ctl<&F::Frame2>, kCaptionLeft, 720, kCaptionWidth, kRow, "SOURCE"},
    {ctl<&F::GPSSelected>, ctl<&F::Frame2>, kValueLeft, 720, 1095, kRow, "GPS", {}, &kReadout},
    {ctl<&F::Label17>, ctl<&F::Frame2>, 3090, 720, 495, kRow, "FIX"},
    {ctl<&F::GPSTrackingLight>, ctl<&F::Frame2>, 3660, 720 + kLampDrop, kLamp, kLamp, {}, {}, &platform::kDarkGreenLamp},
    {ctl<&F::Label18>, ctl<&F::Frame2>, kCaptionLeft, 1140, kCaptionWidth, kRow, "TIME"},
    {ctl<&F::GPSTime>, ctl<&F::Frame2>, kValueLeft, 1140, kValueWidth, kRow, {}, {}, &kReadout},
    {ctl<&F::Label19>, ctl<&F::Frame2>, kCaptionLeft, 1440, kCaptionWidth, kRow, "LATITUDE"},
    {ctl<&F::DataLatitude>, ctl<&F::Frame2>, kValueLeft, 1440, kValueWidth, kRow, {}, {}, &kReadout},
    {ctl<&F::Label20>, ctl<&F::Frame2>, kCaptionLeft, 1740, kCaptionWidth, kRow, "LONGITUDE"},
    {ctl<&F::DataLongitude>, ctl<&F::Frame2>, kValueLeft, 1740, kValueWidth, kRow, {}, {}, &kReadout},
    {ctl<&F::Label21>, ctl<&F::Frame2>, kCaptionLeft, 2040, kCaptionWidth, kRow, "FIX MODE"},
    {ctl<&F::GPSFixMode>, ctl<&F::Frame2>, kValueLeft, 2040, kValueWidth, kRow, {}, {}, &kReadout},
    {ctl<&F::Label22>, ctl<&F::Frame2>, kCaptionLeft, 2340, kCaptionWidth, kRow, "SATS USED"},
    {ctl<&F::GPSSatsUsed>, ctl<&F::Frame2>, kValueLeft, 2340, kValueWidth, kRow, {}, {}, &kReadout},
    {ctl<&F::Label23>, ctl<&F::Frame2>, kCaptionLeft, 2640, kCaptionWidth, kRow, "GND SPEED"},
    {ctl<&F::GPSDataAirspeed>, ctl<&F::Frame2>, kValueLeft, 2640, kValueWidth, kRow, {}, {}, &kReadout},
    {ctl<&F::Label24>, ctl<&F::Frame2>, kCaptionLeft, 2940, kCaptionWidth, kRow, "ALTITUDE"},
    {ctl<&F::GPSDataAltitude>, ctl<&F::Frame2>, kValueLeft, 2940, kValueWidth, kRow, {}, {}, &kReadout},
    {ctl<&F::Label25>, ctl<&F::Frame2>, kCaptionLeft, 3240, kCaptionWidth, kRow, "MAG HEADING"},
    {ctl<&F::GPSDataHeadingMag>, ctl<&F::Frame2>, kValueLeft, 3240, kValueWidth, kRow, {}, {}, &kReadout},
    {ctl<&F::Label26>, ctl<&F::Frame2>, kCaptionLeft, 3540, kCaptionWidth, kRow, "TRUE HEADING"},
    {ctl<&F::GPSDataHeading>, ctl<&F::Frame2>, kValueLeft, 3540, kValueWidth, kRow, {}, {}, &kReadout},

    // Engine monitor.
    {ctl<&F::Frame3>, nullptr, kRightLeft, 600, kRightWidth, 1740, "ENGINE MONITOR"},
    {ctl<&F::EMSCommOK>, ctl<&F::Frame3>, 120, kPortTop + kLampDrop, kLamp, kLamp, {}, {}, &platform::kBackLamp},
    {ctl<&F::EMSCommPort>, ctl<&F::Frame3>, 375, kPortTop, 975, kRow, "NONE", {}, &kReadout},
    {ctl<&F::EMSRecording>, ctl<&F::Frame3>, 1410, kPortTop, 255, kRow, "C", {}, &kCaptureMarker},
    {ctl<&F::EMSSettings>, ctl<&F::Frame3>, 1725, kPortTop, kRightWidth - 1725 - 120, kRow, "EMSS SETTINGS", {}, &kReadout},
    {ctl<&F::Command3>, ctl<&F::Frame3>, 120, 720, 3840, kButton, "ENGINE DATA SCREEN", "Click to view the Engine Monitor Screen"},
    {ctl<&F::Command4>, ctl<&F::Frame3>, 120, 1200, 3840, kButton, "ENGINE INSTRUMENTS"},

    // Mode C.
    {ctl<&F::Frame4>, nullptr, kRightLeft, 2460, kRightWidth, 720, "MODE C"},
    {ctl<&F::Label27>, ctl<&F::Frame4>, 120, 300, 1455, kRow, "MODE C CODE >"},
    {ctl<&F::ModeCGrayCode>, ctl<&F::Frame4>, 1635, 300, 1920, kRow, {}, {}, &kReadout},
    {ctl<&F::ModeCValid>, ctl<&F::Frame4>, 3675, 300 + kLampDrop, kLamp, kLamp, {}, {}, &platform::kBackLamp},

    // Intervals: each caption and value opens the settings on the sample rates.
    {ctl<&F::Frame5>, nullptr, kRightLeft, 3300, kRightWidth, 1740, "UPDATE INTERVALS"},
    {ctl<&F::Label35>, ctl<&F::Frame5>, 120, 360, 1335, kRow, "RECORDER"},
    {ctl<&F::SampleInterval>, ctl<&F::Frame5>, 1515, 360, 2445, kRow, "SAMPLE INTERVAL", {}, &kReadout},
    {ctl<&F::Label38>, ctl<&F::Frame5>, 120, 840, 1335, kRow, "MAIN"},
    {ctl<&F::MainInterval>, ctl<&F::Frame5>, 1515, 840, 2445, kRow, "SAMPLE INTERVAL", {}, &kReadout},
    {ctl<&F::Label39>, ctl<&F::Frame5>, 120, 1320, 1335, kRow, "EFIS"},
    {ctl<&F::EFISInterval>, ctl<&F::Frame5>, 1515, 1320, 2445, kRow, "SAMPLE INTERVAL", {}, &kReadout},

    // Recorder. With the start-stop method the folder row gives way to the
    // button and its line, and the file caption reads "Folder/File".
    {ctl<&F::Frame6>, nullptr, 120, 5160, 4320, 1860, "RECORDER"},
    {ctl<&F::Label13>, ctl<&F::Frame6>, 120, 300, 1080, kRow, "File"},
    {ctl<&F::RecordFileName>, ctl<&F::Frame6>, 1245, 300, 2445, kRow, "*.TXT", {}, &kReadout},
    {ctl<&F::RecorderBlinkLight>, ctl<&F::Frame6>, 3900, 300 + kLampDrop, kLamp, kLamp, {}, {}, &platform::kBackLamp},
    {ctl<&F::Label2>, ctl<&F::Frame6>, 120, 660, 1080, kRow, "Folder"},
    {ctl<&F::RecorderFolderName>, ctl<&F::Frame6>, 1245, 660, 2955, kRow, "C:\\RAZERI VAREROZE", "Click to change Folder Location to store recorder files. Example:  C:\\EFIS", &kReadout},
    {ctl<&F::Line5>, ctl<&F::Frame6>, 120, 1080, 4080, 15},
    {ctl<&F::RecorderStartStopButton>, ctl<&F::Frame6>, 120, 1200, 4080, 495, "PRESS (F1) TO START", "Click here, or use F1 to start/stop the recorder", &kPending},

    // EFIS player; the slider's positions are record numbers.
    {ctl<&F::FILE_OPS>, nullptr, 4560, 5160, 8520, 1860, "EFIS PLAYBACK FILE"},
    {ctl<&F::Label28>, ctl<&F::FILE_OPS>, 120, 300, 975, kRow, "DATA FILE"},
    {ctl<&F::DataFileName>, ctl<&F::FILE_OPS>, 1155, 300, 5655, kRow, {}, {}, &kReadout},
    {ctl<&F::Label29>, ctl<&F::FILE_OPS>, 6930, 300, 855, kRow, "PARSE OK"},
    {ctl<&F::DataParseCorrectly>, ctl<&F::FILE_OPS>, 7905, 300 + kLampDrop, kLamp, kLamp, {}, {}, &platform::kBrightGreenLamp},
    {ctl<&F::DataPointerSlider>, ctl<&F::FILE_OPS>, 120, 660, 8280, 420},
    {ctl<&F::Label30>, ctl<&F::FILE_OPS>, 120, 1140, 2895, kRow, "RECORD #    OF     RECORDS"},
    {ctl<&F::RecordPointer>, ctl<&F::FILE_OPS>, 120, 1440, 1215, kRow, "0", "Record currently displayed", &kReadout},
    {ctl<&F::RecordCount>, ctl<&F::FILE_OPS>, 1455, 1440, 1215, kRow, "0", "Number of records in the data file", &kReadout},
    {ctl<&F::MedSpeedButton>, ctl<&F::FILE_OPS>, 3135, 1140, 1695, kButton, "PLAYBACK SPEED", "Click to set replay speed at MEDIUM"},
    {ctl<&F::FastSpeedButton>, ctl<&F::FILE_OPS>, 4950, 1140, 855, kButton, "FAST", "Click to set replay speed at MAXIMUM"},
    {ctl<&F::StopSpeedButton>, ctl<&F::FILE_OPS>, 5925, 1140, 855, kButton, "STOP", "Click to STOP replay"},
    {ctl<&F::PlaybackSpeed>, ctl<&F::FILE_OPS>, 6900, 1140, 1500, 420, {}, "Replay Speed Control"},

    // Bottom row of doors.
    {ctl<&F::Command2>, nullptr, 120, kDoorTop, kDoorWidth, 495, "EFIS INSTRUMENTS"},
    {ctl<&F::Command1>, nullptr, 120 + kDoorStep, kDoorTop, kDoorWidth, 495, "GPS INSTRUMENTS"},
    {ctl<&F::ConfigCommPorts>, nullptr, 120 + 2 * kDoorStep, kDoorTop, kDoorWidth, 495, "CONFIGURATION"},
    {ctl<&F::UpdateNow>, nullptr, 120 + 3 * kDoorStep, kDoorTop, kDoorWidth, 495, "UPDATE NOW"},
};
// clang-format on

}  // namespace

// The member initializers give each timer its name and interval on the shared scheduler, and pass
// false so that none of them runs yet. The window's second caption string is used as it stands.
Form1::Form1(platform::Scheduler& scheduler)
    : platform::Screen("Form1", "  Talbren Ruvove Zavi Zaredido"),
      // The program's start sets these going (Lifecycle::startTimers): merely
      // creating the window sets nothing in motion.
      StartupDelay(scheduler, "StartupDelay", 1500, false),
      Quartersecondtimer(scheduler, "Quartersecondtimer", 250, false),
      ChectGRHeader(scheduler, "ChectGRHeader", 3000, false),
      // The record clock is idle until the settings are applied.
      DisplayUpdateTimer(scheduler, "DisplayUpdateTimer", 0, false),
      EFIS_DataDisplayTimer(scheduler, "EFIS_DataDisplayTimer", 100, false),
      EFIS_DisplayTimer(scheduler, "EFIS_DisplayTimer", 100, false),
      PlaybackSpeedTimer(scheduler, "PlaybackSpeedTimer", 1000, false) {
  // The bottom door row ends at 7140 + 495 = 7635, and the rightmost frames and doors end at
  // 13080. Shrinking this size below those edges would clip them.
  setSize(13200, 7755);
  // Each table row gives, in order: the control, its parent frame (nullptr for the window itself),
  // left, top, width, height, caption, tooltip and look. Omitted trailing fields are left empty.
  platform::applyLayout(*this, kLayout);
  // The markers are hidden straight after the layout is applied, so none shows until the settings
  // screen decides which devices are being captured.
  for (platform::Label* capture : {&EFISRecording, &GPSRecording, &EMSRecording}) capture->setVisible(false);
  // The divider runs from 120 to 4200 at a height of 1080. That spans the 4320-wide recorder frame
  // with a 120-twip margin on each side, matching the table row's 4080 width.
  Line5.setPoints(120, 1080, 4200, 1080);
  // Positions are record numbers (the loader sets the maximum); speed
  // positions run from 0 (stopped) to 9 (fastest), 10 exists but means nothing.
  DataPointerSlider.setMax(1);
  PlaybackSpeed.setMax(10);
}

}  // namespace shell
