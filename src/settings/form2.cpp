/*
 * Builds the comm port and configuration settings screen by placing its controls from constant
 * tables. kLayout places the tab strip, the four-button row and the frames of the EMS type,
 * position source, recorder, sample rate, startup and units tabs. kPortLayout is a single table
 * for the EFIS, EMS and GPS port frames; it is applied three times through a PortGroup of
 * pointers, so the three groups get identical geometry. The constructor sizes the screen, applies
 * kLayout, adds eight tabs, lays out the port groups and sets the built-in option choices. It then
 * hides every frame except the EFIS port frame, because frames of several tabs share one
 * rectangle.
 */
#include "settings/form2.h"

#include <string_view>

#include "platform/layout.h"
#include "platform/list_controls.h"
#include "settings/settings_layout.h"

namespace settings {

namespace {

using namespace layout;
using platform::ctl;
using platform::LayoutRow;
using F = Form2;

// Width of the tab strip and of each full-width frame (port frames, recorder options, units); the
// screen is 11400 wide. The three sample rate frames add up to it: 3600 + 120 + 3600 + 120 + 3720
// = 11160, matching their lefts at +0, +3720 and +7440.
constexpr int kAreaWidth = 11160;

// ---- The port frames of the three devices: one layout, three groups of controls.

struct PortGroup {
  // The three layoutPortGroup calls fill these fields by aggregate initialisation in declaration
  // order. Adding, removing or moving a field means changing all three brace lists the same way,
  // or every later pointer lands in the wrong slot.
  platform::Frame* portFrame;
  // The two source options and the capture box. layoutPortGroup selects comm for every device, and
  // each device's RecordFileRaw control fills the capture slot.
  platform::OptionButton* comm;
  platform::OptionButton* file;
  platform::CheckBox* capture;
  platform::CommandButton* showDataButton;
  platform::CommandButton* showDataScreen;
  platform::CommandButton* showFileButton;
  // The inner frame starts at 2280 across, clear of the left column of buttons, which end at 240 +
  // 1815 = 2055. fileFrame starts at 6720 = 2280 + 4320 + 120, so the two 4320-wide inner frames
  // leave a 120 gap.
  platform::Frame* commFrame;
  // Port, speed, parity, data bits, stop bits, flow: a caption and its list each.
  platform::Label* labelPort;
  platform::ComboBox* port;
  platform::Label* labelSpeed;
  platform::ComboBox* speed;
  platform::Label* labelParity;
  platform::ComboBox* parity;
  platform::Label* labelDataBits;
  platform::ComboBox* dataBits;
  platform::Label* labelStopBits;
  platform::ComboBox* stopBits;
  platform::Label* labelFlow;
  platform::ComboBox* flow;
  // Lamp placed at 3240 across, right of the lists, which end at 1320 + 1695 = 3015. It sits level
  // with the Port row, whose list starts at listTop(0) = 300.
  platform::Shape* commOK;
  platform::CommandButton* portOK;
  platform::Frame* fileFrame;
  platform::Label* labelDataFile;
  platform::Label* dataFileName;
  platform::Label* labelRecords;
  platform::Label* recordCount;
  platform::CommandButton* convertFile;
  // It ends at 120 + 4080 = 4200, inside the 4320-wide file frame, under CONVERT FILE, which spans
  // 1200 to 1200 plus the button height.
  platform::ProgressBar* progressBar;
};

using P = PortGroup;

// A list row of the "Comm Port" frame: its caption stands level with the list's text.
constexpr int listTop(int row) {
  // Row 0 starts at 300 and row 5 at 300 + 5 * 420 = 2400; each caption row adds 30 so its text
  // lines up with the list. Row 5 must still fit inside the 2940-high Comm Port frame.
  return 300 + row * 420;
}

// The three port frames have no caption and stand in one rectangle. At the
// left: source, capture and the three SHOW buttons; in "Comm Port": six
// labelled lists (their initial texts; the program fills the lists when it
// starts), the receiving light and ACCEPT; in "Playback File": the loaded
// file, its record count and the export, whose progress bar shows only while
// an export runs.
// clang-format off
constexpr LayoutRow<PortGroup> kPortLayout[] = {
    {ctl<&P::portFrame>, nullptr, kAreaLeft, kAreaTop, kAreaWidth, 3240},
    {ctl<&P::comm>, ctl<&P::portFrame>, 240, 240, 1695, kLabelHeight, "READ COMM", "Read Data live from the unit via the Comm Port"},
    {ctl<&P::file>, ctl<&P::portFrame>, 240, 555, 1695, kLabelHeight, "READ FILE", "Read pre-recorded data file (Must be exact format as Comm Port"},
    {ctl<&P::capture>, ctl<&P::portFrame>, 240, 870, 1935, kLabelHeight, "CAPTURE to FILE"},
    {ctl<&P::showDataButton>, ctl<&P::portFrame>, 240, 1320, 1815, kButtonHeight, "SHOW COMM", "Click to accept these changes"},
    {ctl<&P::showDataScreen>, ctl<&P::portFrame>, 240, 1800, 1815, kButtonHeight, " SHOW  DATA", "Goto the display data screen"},
    {ctl<&P::showFileButton>, ctl<&P::portFrame>, 240, 2280, 1815, kButtonHeight, " SHOW  FILE", "Click to accept these changes"},

    {ctl<&P::commFrame>, ctl<&P::portFrame>, 2280, 120, 4320, 2940, "Comm Port"},
    {ctl<&P::labelPort>, ctl<&P::commFrame>, 120, listTop(0) + 30, 1095, kLabelHeight, "Port:", {}, &kRightAligned},
    {ctl<&P::port>, ctl<&P::commFrame>, 1320, listTop(0), 1695, kFieldHeight, "NONE", "Port Number.   BRIGHT GREEN Com Port Receiving data"},
    {ctl<&P::labelSpeed>, ctl<&P::commFrame>, 120, listTop(1) + 30, 1095, kLabelHeight, "Speed:", {}, &kRightAligned},
    {ctl<&P::speed>, ctl<&P::commFrame>, 1320, listTop(1), 1695, kFieldHeight, "115200"},
    {ctl<&P::labelParity>, ctl<&P::commFrame>, 120, listTop(2) + 30, 1095, kLabelHeight, "Parity:", {}, &kRightAligned},
    {ctl<&P::parity>, ctl<&P::commFrame>, 1320, listTop(2), 1695, kFieldHeight, "NONE"},
    {ctl<&P::labelDataBits>, ctl<&P::commFrame>, 120, listTop(3) + 30, 1095, kLabelHeight, "Data Bits:", {}, &kRightAligned},
    {ctl<&P::dataBits>, ctl<&P::commFrame>, 1320, listTop(3), 1695, kFieldHeight, "8"},
    {ctl<&P::labelStopBits>, ctl<&P::commFrame>, 120, listTop(4) + 30, 1095, kLabelHeight, "Stop Bits:", {}, &kRightAligned},
    {ctl<&P::stopBits>, ctl<&P::commFrame>, 1320, listTop(4), 1695, kFieldHeight, "1"},
    {ctl<&P::labelFlow>, ctl<&P::commFrame>, 120, listTop(5) + 30, 1095, kLabelHeight, "Flow:", {}, &kRightAligned},
    {ctl<&P::flow>, ctl<&P::commFrame>, 1320, listTop(5), 1695, kFieldHeight, "NONE"},
    // The supervisor paints the light through its back colour.
    {ctl<&P::commOK>, ctl<&P::commFrame>, 3240, 360, platform::kLampSize, platform::kLampSize, {}, {}, &platform::kBackLamp},
    {ctl<&P::portOK>, ctl<&P::commFrame>, 3135, 2340, 1065, kButtonHeight, "ACCEPT", "Click to accept these changes"},

    {ctl<&P::fileFrame>, ctl<&P::portFrame>, 6720, 120, 4320, 2940, "Playback File"},
    {ctl<&P::labelDataFile>, ctl<&P::fileFrame>, 120, 300, 1095, kLabelHeight, "DATA FILE"},
    // Caption: the playback file's name; tool tip: its full path.
    {ctl<&P::dataFileName>, ctl<&P::fileFrame>, 1320, 300, 2880, kLabelHeight, {}, {}, &kBordered},
    {ctl<&P::labelRecords>, ctl<&P::fileFrame>, 120, 720, 1095, kLabelHeight, "RECORDS"},
    {ctl<&P::recordCount>, ctl<&P::fileFrame>, 1320, 720, 1455, kLabelHeight, "<>", "Number of rrecords in the data file", &kBordered},
    {ctl<&P::convertFile>, ctl<&P::fileFrame>, 120, 1200, 1695, kButtonHeight, "CONVERT FILE", "Convert a raw data file to a text delimited file"},
    {ctl<&P::progressBar>, ctl<&P::fileFrame>, 120, 1740, 4080, kLabelHeight},
};
// clang-format on

void layoutPortGroup(PortGroup g) {
  // The group is passed by value because it holds only pointers. applyLayout resolves each row's
  // member pointer and parent pointer against g, so one table places each device's own controls;
  // the table lists every frame before the controls placed in it.
  platform::applyLayout(g, kPortLayout);
  // Comm is the starting source for each device. For GPS this matters most, because the
  // constructor then disables GPS_FILE, and comm remains the enabled choice.
  g.comm->setValue(true);
  // Hidden after placement, so the bar already has its fixed rectangle whenever it is shown.
  g.progressBar->setVisible(false);
}

// ---- The rest of the screen.

// The EMS type and GPS position source frames share the rectangle below the port frames.
constexpr int kLowerTop = kAreaTop + 3240 + 120;

// An option row of the sample rate and start-up frames.
constexpr int optionTop(int row) {
  // Rows are 360 apart, starting at 300. Row 5 (30 Sec, ENGINE FLIGHT INSTRUMENT) is at 300 + 5 *
  // 360 = 2100, which fits inside the 2520-high frames. The two update rate groups use only rows 0
  // to 4.
  return 300 + row * 360;
}

// The units grid: a column per quantity, a row per unit set.
constexpr int kUnitLeft[] = {720, 2295, 3510, 4845, 6300, 7635, 8730};
// Widths paired by index with kUnitLeft, so each column ends 60 before the next begins. For
// example, 720 + 1515 = 2235 against 2295, and the last column ends at 8730 + 1035 = 9765, inside
// the 11160-wide units frame.
constexpr int kUnitWidth[] = {1515, 1155, 1275, 1395, 1275, 1035, 1035};
constexpr int unitTop(int row) {
  // Unit set rows start below the heads at 300: row 0 at 660 and row 3 at 660 + 3 * 360 = 1740,
  // inside the 2280-high frame. Label2 index is row * 7 + column, so the knots row's Gallons word
  // is 3 * 7 + 6 = 27.
  return 660 + row * 360;
}
// These are tool tips, not captions. The metric pressure, flow and quantity texts go on units rows
// 0 and 1, the English ones on rows 2 and 3, each only on its own column.
constexpr std::string_view kMetricPressure =
    "High Pressure (fuel, oil) = Bars,   Low Pressure  (MAP, Altimeter) = mb (millibars)";
constexpr std::string_view kEnglishPressure =
    "High Pressure (fuel, oil) = PSI,   Low Pressure  (MAP, Altimeter) = inHg";
constexpr std::string_view kMetricFlow = "Flow Rate - Liters per Hour";
constexpr std::string_view kEnglishFlow = "Flow Rate -Gallons Per Hour";
constexpr std::string_view kMetricQuantity = "Quantity - Liters";
constexpr std::string_view kEnglishQuantity = "Quantity - Gallons";

// One tool tip shared by the three retained-size fields. Their captions say gig for the first two
// and meg for the EMS and GPS field, which starts at 10 rather than 1.
constexpr std::string_view kSizeTip = "EFIS = X gig, EMS and GPS = X/10 ";
// Shared by the RealTime sample interval option and by option 0 of both update rate groups.
constexpr std::string_view kRealTimeTip = "Real Time (15 millisecond) record.  (Needs Dynon EFIS)";
// Shared by all six startup screen options.
constexpr std::string_view kStartupTip = "Set the Default startup screen when the program starts";

// clang-format off
constexpr LayoutRow<Form2> kLayout[] = {
    {ctl<&F::TabStrip1>, nullptr, kTabLeft, kTabTop, kAreaWidth, kTabHeight},
    {ctl<&F::InstrumentSettingButton>, nullptr, kRowButtonLeft, 5640, kRowButtonWidth, kRowButtonHeight, "INSTRUMENTS", "Goto the Instrument settings screen"},
    {ctl<&F::CancelButton>, nullptr, kRowButtonLeft + 3035, 5640, kRowButtonWidth, kRowButtonHeight, "CANCEL", "Cancels changes that were NOT APPLIED"},
    {ctl<&F::SaveConfig>, nullptr, kRowButtonLeft + 2 * 3035, 5640, kRowButtonWidth, kRowButtonHeight, "APPLY", "SAVE the Configuration as default"},
    {ctl<&F::Command1>, nullptr, kRowButtonLeft + 3 * 3035, 5640, kRowButtonWidth, kRowButtonHeight, "RETURN", "Return to main menu. SAVE changes "},

    // "EMS COM": the engine monitor type.
    {ctl<&F::EMS_TypeFrame>, nullptr, kAreaLeft, kLowerTop, 5400, 1440, "EMS TYPE"},
    {ctl<&F::EMSDYNON>, ctl<&F::EMS_TypeFrame>, 240, 300, 4920, kLabelHeight, "DYNON", "DYNON EMS 10"},
    {ctl<&F::EMSGRANDRAPIDS>, ctl<&F::EMS_TypeFrame>, 240, 660, 4920, kLabelHeight, "GR- 4000 & GR- 6000", "Grand Rapids 4000 / 6000"},
    {ctl<&F::EMSGR2000>, ctl<&F::EMS_TypeFrame>, 240, 1020, 4920, kLabelHeight, "GR- 2000", "Grand Rapids 2000"},

    // "GPS COM": the position source.
    {ctl<&F::GPS_Sentance_Type>, nullptr, kAreaLeft, kLowerTop, 5400, 1440, "GPS Position Information Source", "Some receivers can output both types at same time, select the source to use for position information"},
    {ctl<&F::GPS_Sentance_NMEA>, ctl<&F::GPS_Sentance_Type>, 240, 360, 4920, kLabelHeight, "Standard NMEA-0183", "Standard NMEA-0183 data sentances ($GPxxx) for position information"},
    {ctl<&F::GPS_Sentance_Garmin>, ctl<&F::GPS_Sentance_Type>, 240, 780, 4920, kLabelHeight, "Garmin NMEA-0183", "Garmin proprietary NMEA-0183 data sentances ($PGRxx) for position information"},

    // "RECORD OPTIONS".
    {ctl<&F::RecorderOptionsFrame>, nullptr, kAreaLeft, kAreaTop, kAreaWidth, 3720, "RECORDER OPTIONS"},
    {ctl<&F::Label3>, ctl<&F::RecorderOptionsFrame>, 240, 390, 1095, kLabelHeight, "Data Folder :"},
    {ctl<&F::DataFolder>, ctl<&F::RecorderOptionsFrame>, 1440, 360, 5415, kFieldHeight, "C:\\RAZERI VAREROZE"},
    {ctl<&F::Command2>, ctl<&F::RecorderOptionsFrame>, 7200, 330, 2055, kButtonHeight, "FILE MAINTENANCE", "Goto the File Maintenance screen"},
    {ctl<&F::Frame1>, ctl<&F::RecorderOptionsFrame>, 240, 900, 3840, 1080, "START-STOP   METHOD"},
    {ctl<&F::ShowStartStopButton>, ctl<&F::Frame1>, 240, 300, 3360, kLabelHeight, "START-STOP Button"},
    {ctl<&F::RecordContinously>, ctl<&F::Frame1>, 240, 660, 3360, kLabelHeight, "RECORD Continously"},
    {ctl<&F::SaveExcelDataFileSize>, ctl<&F::RecorderOptionsFrame>, 240, 2280, 615, kFieldHeight, "1", kSizeTip},
    {ctl<&F::Label4, 0>, ctl<&F::RecorderOptionsFrame>, 960, 2310, 6480, kLabelHeight, "SAVE Newest X GIG of TBRC Record Data files (1 to 100)"},
    {ctl<&F::SaveEFISCaptureFileSize>, ctl<&F::RecorderOptionsFrame>, 240, 2700, 615, kFieldHeight, "1", kSizeTip},
    {ctl<&F::Label4, 1>, ctl<&F::RecorderOptionsFrame>, 960, 2730, 6480, kLabelHeight, "SAVE Newest X GIG of EFIS Capture files (1 to 100)"},
    {ctl<&F::SaveEMSCaptureFileSize>, ctl<&F::RecorderOptionsFrame>, 240, 3120, 615, kFieldHeight, "10", kSizeTip},
    {ctl<&F::Label4, 2>, ctl<&F::RecorderOptionsFrame>, 960, 3150, 6480, kLabelHeight, "SAVE Newest X MEG of EMS  and GPS Capture files (1 to 100)"},

    // "SAMPLE RATE": three frames side by side.
    {ctl<&F::TimeFrame>, nullptr, kAreaLeft, kAreaTop, 3600, 2520, "RECORDER SAMPLE INTERVAL"},
    {ctl<&F::RealTime>, ctl<&F::TimeFrame>, 240, optionTop(0), 3120, kLabelHeight, "Real Time", kRealTimeTip},
    {ctl<&F::IntervalHalfSecond>, ctl<&F::TimeFrame>, 240, optionTop(1), 3120, kLabelHeight, "1/4 Sec", "Record every 1/4 second"},
    {ctl<&F::IntervalOneSecond>, ctl<&F::TimeFrame>, 240, optionTop(2), 3120, kLabelHeight, "1 Sec", "Record once per second"},
    {ctl<&F::IntervalFiveSecond>, ctl<&F::TimeFrame>, 240, optionTop(3), 3120, kLabelHeight, "5 Sec", "Record once every 5 seconds"},
    {ctl<&F::IntervalTenSecond>, ctl<&F::TimeFrame>, 240, optionTop(4), 3120, kLabelHeight, "10 Sec", "Record once every ten seconds"},
    {ctl<&F::IntervalThirtySecond>, ctl<&F::TimeFrame>, 240, optionTop(5), 3120, kLabelHeight, "30 Sec", "Record once every 30 seconds"},
    {ctl<&F::MainScreenRate>, nullptr, kAreaLeft + 3720, kAreaTop, 3600, 2520, "MAIN SCREEN UPDATE RATE"},
    {ctl<&F::EFISUpdateRate, 0>, ctl<&F::MainScreenRate>, 240, optionTop(0), 3120, kLabelHeight, "Real Time", kRealTimeTip},
    {ctl<&F::EFISUpdateRate, 1>, ctl<&F::MainScreenRate>, 240, optionTop(1), 3120, kLabelHeight, "75ms", "15 times per second"},
    {ctl<&F::EFISUpdateRate, 2>, ctl<&F::MainScreenRate>, 240, optionTop(2), 3120, kLabelHeight, "250ms", "4 times per second"},
    {ctl<&F::EFISUpdateRate, 3>, ctl<&F::MainScreenRate>, 240, optionTop(3), 3120, kLabelHeight, "500ms", "two times per second"},
    {ctl<&F::EFISUpdateRate, 4>, ctl<&F::MainScreenRate>, 240, optionTop(4), 3120, kLabelHeight, "1 Sec", "Once per second"},
    {ctl<&F::EFISScreenRate>, nullptr, kAreaLeft + 7440, kAreaTop, 3720, 2520, "EFIS SCREEN UPDATE RATE"},
    {ctl<&F::MainUpdateRate, 0>, ctl<&F::EFISScreenRate>, 240, optionTop(0), 3120, kLabelHeight, "Real Time", kRealTimeTip},
    {ctl<&F::MainUpdateRate, 1>, ctl<&F::EFISScreenRate>, 240, optionTop(1), 3120, kLabelHeight, "75ms", "15 times per second"},
    {ctl<&F::MainUpdateRate, 2>, ctl<&F::EFISScreenRate>, 240, optionTop(2), 3120, kLabelHeight, "250ms", "4 times per second"},
    {ctl<&F::MainUpdateRate, 3>, ctl<&F::EFISScreenRate>, 240, optionTop(3), 3120, kLabelHeight, "500ms", "two times per second"},
    {ctl<&F::MainUpdateRate, 4>, ctl<&F::EFISScreenRate>, 240, optionTop(4), 3120, kLabelHeight, "1 Sec", "Once per second"},

    // "STARTUP SCREEN".
    {ctl<&F::StartupFrame>, nullptr, kAreaLeft, kAreaTop, 4800, 2520, "STARTUP SCREEN"},
    {ctl<&F::StartupDisplayScreen, 0>, ctl<&F::StartupFrame>, 240, optionTop(0), 4320, kLabelHeight, "MAIN", kStartupTip},
    {ctl<&F::StartupDisplayScreen, 1>, ctl<&F::StartupFrame>, 240, optionTop(1), 4320, kLabelHeight, "EMS-10 DATA", kStartupTip},
    {ctl<&F::StartupDisplayScreen, 2>, ctl<&F::StartupFrame>, 240, optionTop(2), 4320, kLabelHeight, "GR 4000 / GR 6000", kStartupTip},
    {ctl<&F::StartupDisplayScreen, 3>, ctl<&F::StartupFrame>, 240, optionTop(3), 4320, kLabelHeight, "EFIS FLIGHT INSTRUMENT", kStartupTip},
    {ctl<&F::StartupDisplayScreen, 4>, ctl<&F::StartupFrame>, 240, optionTop(4), 4320, kLabelHeight, "GPS FLIGHT INSTRUMENT", kStartupTip},
    {ctl<&F::StartupDisplayScreen, 5>, ctl<&F::StartupFrame>, 240, optionTop(5), 4320, kLabelHeight, "ENGINE FLIGHT INSTRUMENT", kStartupTip},

    // "UNITS": seven column heads; under them one row per unit set, a
    // caption-less option and the set's unit words (Label2 element row * 7 + column).
    {ctl<&F::UnitsFrame>, nullptr, kAreaLeft, kAreaTop, kAreaWidth, 2280, "UNITS"},
    {ctl<&F::Label1, 0>, ctl<&F::UnitsFrame>, kUnitLeft[0], 300, kUnitWidth[0], kLabelHeight, "SPEED"},
    {ctl<&F::Label1, 1>, ctl<&F::UnitsFrame>, kUnitLeft[1], 300, kUnitWidth[1], kLabelHeight, "DISTANCE"},
    {ctl<&F::Label1, 2>, ctl<&F::UnitsFrame>, kUnitLeft[2], 300, kUnitWidth[2], kLabelHeight, "TEMPERATURE"},
    {ctl<&F::Label1, 3>, ctl<&F::UnitsFrame>, kUnitLeft[3], 300, kUnitWidth[3], kLabelHeight, "VERT SPEED"},
    {ctl<&F::Label1, 4>, ctl<&F::UnitsFrame>, kUnitLeft[4], 300, kUnitWidth[4], kLabelHeight, "PRESSURE"},
    {ctl<&F::Label1, 5>, ctl<&F::UnitsFrame>, kUnitLeft[5], 300, kUnitWidth[5], kLabelHeight, "FLOW RATE"},
    {ctl<&F::Label1, 6>, ctl<&F::UnitsFrame>, kUnitLeft[6], 300, kUnitWidth[6], kLabelHeight, "QUANTITY"},

    {ctl<&F::UnitsMeter>, ctl<&F::UnitsFrame>, 240, unitTop(0), 255, kLabelHeight, {}, "Speed = Meters per Second, Altitude = Meters, Vert Spd = Meters/Sec"},
    {ctl<&F::Label2, 0>, ctl<&F::UnitsFrame>, kUnitLeft[0], unitTop(0), kUnitWidth[0], kLabelHeight, "Meter/Sec"},
    {ctl<&F::Label2, 1>, ctl<&F::UnitsFrame>, kUnitLeft[1], unitTop(0), kUnitWidth[1], kLabelHeight, "Meters"},
    {ctl<&F::Label2, 2>, ctl<&F::UnitsFrame>, kUnitLeft[2], unitTop(0), kUnitWidth[2], kLabelHeight, "Celsius"},
    {ctl<&F::Label2, 3>, ctl<&F::UnitsFrame>, kUnitLeft[3], unitTop(0), kUnitWidth[3], kLabelHeight, "Meter/Min"},
    {ctl<&F::Label2, 4>, ctl<&F::UnitsFrame>, kUnitLeft[4], unitTop(0), kUnitWidth[4], kLabelHeight, "Bars - mb", kMetricPressure},
    {ctl<&F::Label2, 5>, ctl<&F::UnitsFrame>, kUnitLeft[5], unitTop(0), kUnitWidth[5], kLabelHeight, "Lt/Hr", kMetricFlow},
    {ctl<&F::Label2, 6>, ctl<&F::UnitsFrame>, kUnitLeft[6], unitTop(0), kUnitWidth[6], kLabelHeight, "Liters", kMetricQuantity},

    {ctl<&F::UnitKiloMeters>, ctl<&F::UnitsFrame>, 240, unitTop(1), 255, kLabelHeight, {}, "Speed = Kilometers per hour, Altitude = Meters, Vert Spd = Meters/Sec"},
    {ctl<&F::Label2, 7>, ctl<&F::UnitsFrame>, kUnitLeft[0], unitTop(1), kUnitWidth[0], kLabelHeight, "KiloMeter/Hour"},
    {ctl<&F::Label2, 8>, ctl<&F::UnitsFrame>, kUnitLeft[1], unitTop(1), kUnitWidth[1], kLabelHeight, "Meters"},
    {ctl<&F::Label2, 9>, ctl<&F::UnitsFrame>, kUnitLeft[2], unitTop(1), kUnitWidth[2], kLabelHeight, "Celsius"},
    {ctl<&F::Label2, 10>, ctl<&F::UnitsFrame>, kUnitLeft[3], unitTop(1), kUnitWidth[3], kLabelHeight, "Meter/Min"},
    {ctl<&F::Label2, 11>, ctl<&F::UnitsFrame>, kUnitLeft[4], unitTop(1), kUnitWidth[4], kLabelHeight, "Bars - mb", kMetricPressure},
    {ctl<&F::Label2, 12>, ctl<&F::UnitsFrame>, kUnitLeft[5], unitTop(1), kUnitWidth[5], kLabelHeight, "Lt/Hr", kMetricFlow},
    {ctl<&F::Label2, 13>, ctl<&F::UnitsFrame>, kUnitLeft[6], unitTop(1), kUnitWidth[6], kLabelHeight, "Liters", kMetricQuantity},

    {ctl<&F::UnitMiles>, ctl<&F::UnitsFrame>, 240, unitTop(2), 255, kLabelHeight, {}, "Speed = MPH,  Altitude = Feet, Temp = Fahrenheit, Vert Spd = Feet per Min"},
    {ctl<&F::Label2, 14>, ctl<&F::UnitsFrame>, kUnitLeft[0], unitTop(2), kUnitWidth[0], kLabelHeight, "Miles / Hour"},
    {ctl<&F::Label2, 15>, ctl<&F::UnitsFrame>, kUnitLeft[1], unitTop(2), kUnitWidth[1], kLabelHeight, "Feet"},
    {ctl<&F::Label2, 16>, ctl<&F::UnitsFrame>, kUnitLeft[2], unitTop(2), kUnitWidth[2], kLabelHeight, "Fahrenheit"},
    {ctl<&F::Label2, 17>, ctl<&F::UnitsFrame>, kUnitLeft[3], unitTop(2), kUnitWidth[3], kLabelHeight, "Feet / Minute"},
    {ctl<&F::Label2, 18>, ctl<&F::UnitsFrame>, kUnitLeft[4], unitTop(2), kUnitWidth[4], kLabelHeight, "PSI - inHg", kEnglishPressure},
    {ctl<&F::Label2, 19>, ctl<&F::UnitsFrame>, kUnitLeft[5], unitTop(2), kUnitWidth[5], kLabelHeight, "GPH", kEnglishFlow},
    {ctl<&F::Label2, 20>, ctl<&F::UnitsFrame>, kUnitLeft[6], unitTop(2), kUnitWidth[6], kLabelHeight, "Gallons", kEnglishQuantity},

    {ctl<&F::UnitsKnots>, ctl<&F::UnitsFrame>, 240, unitTop(3), 255, kLabelHeight, {}, "Speed = Knots,  Altitude = Feet, Temp = Fahrenheit, Vert Spd = Feet per Min"},
    {ctl<&F::Label2, 21>, ctl<&F::UnitsFrame>, kUnitLeft[0], unitTop(3), kUnitWidth[0], kLabelHeight, "Knots"},
    {ctl<&F::Label2, 22>, ctl<&F::UnitsFrame>, kUnitLeft[1], unitTop(3), kUnitWidth[1], kLabelHeight, "Feet"},
    {ctl<&F::Label2, 23>, ctl<&F::UnitsFrame>, kUnitLeft[2], unitTop(3), kUnitWidth[2], kLabelHeight, "Fahrenheit"},
    {ctl<&F::Label2, 24>, ctl<&F::UnitsFrame>, kUnitLeft[3], unitTop(3), kUnitWidth[3], kLabelHeight, "Feet / Minute"},
    {ctl<&F::Label2, 25>, ctl<&F::UnitsFrame>, kUnitLeft[4], unitTop(3), kUnitWidth[4], kLabelHeight, "PSI - inHg", kEnglishPressure},
    {ctl<&F::Label2, 26>, ctl<&F::UnitsFrame>, kUnitLeft[5], unitTop(3), kUnitWidth[5], kLabelHeight, "GPH", kEnglishFlow},
    {ctl<&F::Label2, 27>, ctl<&F::UnitsFrame>, kUnitLeft[6], unitTop(3), kUnitWidth[6], kLabelHeight, "Gallons", kEnglishQuantity},
};
// clang-format on

}  // namespace

// The scheduler argument is not used here. The base receives the screen's name and title.
Form2::Form2(platform::Scheduler& /*scheduler*/)
    : platform::Screen("Form2", "COMM PORT and CONFIGURATION SETTINGS") {
  // The screen is 11400 by 6480. The button row sits at 5640, with each button 3035 to the right
  // of the one before, starting at kRowButtonLeft.
  setSize(11400, 6480);
  // Places the tab strip, the buttons and every frame other than the port frames, with their
  // contents, in one pass over kLayout.
  platform::applyLayout(*this, kLayout);
  // Eight tabs are added in this order. The first, EFIS COM, matches EFIS_PortFrame, the only
  // frame left visible at the end of the constructor.
  for (std::string_view tab : {"EFIS COM", "EMS COM", "GPS COM", "ADC COM", "RECORD OPTIONS", "SAMPLE RATE",
                               "STARTUP SCREEN", "UNITS"})
    TabStrip1.addTab(tab);

  // Each brace list must match the PortGroup field order one for one. Here the RecordFileRawEFIS
  // check box takes the capture slot.
  layoutPortGroup({&EFIS_PortFrame,      &EFIS_COMM,           &EFIS_FILE,           &RecordFileRawEFIS,
                   &EFIS_ShowDataButton, &EFIS_ShowDataScreen, &EFIS_ShowFileButton, &EFIS_COMM_FRAME,
                   &EFIS_LabelPort,      &EFIS_CommPort,       &EFIS_LabelSpeed,     &EFIS_PortSpeed,
                   &EFIS_LabelParity,    &EFIS_PortParity,     &EFIS_LabelDatatBits, &EFIS_PortDataBits,
                   &EFIS_LabelStopBits,  &EFIS_PortStopBits,   &EFIS_LabelFlow,      &EFIS_PortFlow,
                   &EFIS_CommOK,         &EFIS_PortOK,         &EFIS_FILE_FRAME,     &EFIS_LabelDataFile,
                   &EFIS_DataFileName,   &EFIS_LabelRecords,   &EFIS_RecordCount,    &EFIS_ConvertFile,
                   &EFIS_ProgressBar});
  // The same field order applied to the EMS controls, with RecordFileRawEMS as capture.
  layoutPortGroup(
      {&EMS_PortFrame,      &EMS_COMM,           &EMS_FILE,         &RecordFileRawEMS,  &EMS_ShowDataButton,
       &EMS_ShowDataScreen, &EMS_ShowFileButton, &EMS_COMM_FRAME,   &EMS_LabelPort,     &EMS_CommPort,
       &EMS_LabelSpeed,     &EMS_PortSpeed,      &EMS_LabelParity,  &EMS_PortParity,    &EMS_LabelDatatBits,
       &EMS_PortDataBits,   &EMS_LabelStopBits,  &EMS_PortStopBits, &EMS_LabelFlow,     &EMS_PortFlow,
       &EMS_CommOK,         &EMS_PortOK,         &EMS_FILE_FRAME,   &EMS_LabelDataFile, &EMS_DataFileName,
       &EMS_LabelRecords,   &EMS_RecordCount,    &EMS_ConvertFile,  &EMS_ProgressBar});
  // The same field order applied to the GPS controls, with RecordFileRawGPS as capture.
  layoutPortGroup(
      {&GPS_PortFrame,      &GPS_COMM,           &GPS_FILE,         &RecordFileRawGPS,  &GPS_ShowDataButton,
       &GPS_ShowDataScreen, &GPS_ShowFileButton, &GPS_COMM_FRAME,   &GPS_LabelPort,     &GPS_CommPort,
       &GPS_LabelSpeed,     &GPS_PortSpeed,      &GPS_LabelParity,  &GPS_PortParity,    &GPS_LabelDatatBits,
       &GPS_PortDataBits,   &GPS_LabelStopBits,  &GPS_PortStopBits, &GPS_LabelFlow,     &GPS_PortFlow,
       &GPS_CommOK,         &GPS_PortOK,         &GPS_FILE_FRAME,   &GPS_LabelDataFile, &GPS_DataFileName,
       &GPS_LabelRecords,   &GPS_RecordCount,    &GPS_ConvertFile,  &GPS_ProgressBar});
  // GPS files are never played back: the GPS source stays on the port.
  GPS_FILE.setEnabled(false);

  // Built-in choices until the configuration is applied.
  EMSDYNON.setValue(true);
  // NMEA is the default position source; the Garmin sentence option stays unselected.
  GPS_Sentance_NMEA.setValue(true);
  // The START-STOP button method is chosen over continuous recording.
  ShowStartStopButton.setValue(true);
  // Real Time is the default recorder sample interval.
  RealTime.setValue(true);
  // Option 0 (Real Time) is selected in each update rate group. EFISUpdateRate options are placed
  // in the MainScreenRate frame and MainUpdateRate options in EFISScreenRate, so choose the group
  // by its frame when changing either default.
  EFISUpdateRate[0].setValue(true);
  MainUpdateRate[0].setValue(true);
  // MAIN is the default startup screen.
  StartupDisplayScreen[0].setValue(true);
  // Knots is the default unit set (row 3 of the units grid). After these defaults the frames are
  // hidden: the EMS type and position source frames share the rectangle at kLowerTop, and the
  // others overlap the port frames at kAreaTop.
  UnitsKnots.setValue(true);

  // The screen opens on "EFIS COM": only its frame shows until the tab refresh
  // sets the frames of the selected tab.
  for (platform::Frame* f :
       {&EMS_PortFrame, &EMS_TypeFrame, &GPS_PortFrame, &GPS_Sentance_Type, &RecorderOptionsFrame, &TimeFrame,
        &UnitsFrame, &StartupFrame, &MainScreenRate, &EFISScreenRate})
    f->setVisible(false);
}

}  // namespace settings
