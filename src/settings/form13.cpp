/*
 * Builds the configuration settings screen: four frames of the same size, one per tab (EFIS /
 * airspeed, engine marking, GPS and Mode C), whose controls are all placed from the constant
 * kLayout table. Each table row names a member control, the frame it sits in (or none, for the tab
 * strip, the four buttons and the frames themselves), its left, top, width and height, and, where
 * given, a caption or starting text, a tip and a style. Small position functions turn a row,
 * column or group number into a coordinate, so rows in one grid stay evenly spaced. The
 * constructor applies the table, then adds the tab captions, draws the separator, sets the check
 * boxes' starting values and hides every frame but the first. The starting texts are the limits
 * other screens read back: the airspeed rows 5 to 1 give 240, 210, 140, 80 and 60, the same as
 * kDefaultSpeedMarks.
 */
#include "settings/form13.h"

#include <string_view>

#include "platform/layout.h"
#include "settings/settings_layout.h"

namespace settings {

namespace {

using namespace layout;
using platform::ctl;
using platform::kDarkGreenLamp;
using platform::kLampSize;
using F = form13;

// Every tab's frame fills the content area.
constexpr int kFrameWidth = 10200, kFrameHeight = 5880;
// The width of every typed field on all four tabs. In the airspeed rows the colour list starts at
// 2895, which is the field's left 1920 plus 855 plus a gap of 120; the two 855-wide captions
// "Maximum" and "Indicator" sit side by side at 120 and 1005.
constexpr int kFieldWidth = 855;
// Lowers a caption beside a field so that their texts stand level.
constexpr int kLevel = 30;

// "EFIS / AIRSPEED": the airspeed rows at the left, the EFIS scales at the right.
constexpr int speedTop(int row) {
  // Rows are 420 apart from 660: row 0 (the start colour and the vertical speed limit) at 660, row
  // 5 (the indicator maximum and AOA red) at 2760, and row 6, used only by the EFIS filter check
  // box, at 3180. The airspeed fields hold, from row 1 up, Vs1, Vfe, Vno, Vne and the indicator
  // maximum, the order the airspeed dial set-up reads back as rows 1 to 5; row 0 has a field and a
  // colour list but no speed mark.
  return 660 + row * 420;
}

// "ENGINE MARKING": limit columns max scale, red high, yellow high, yellow
// low, red low, min scale; a gap after the manifold pressure row leaves room
// for its separator.
constexpr int limitLeft(int column) {
  // Columns are 1080 apart from 1440, so column 5 (min scale) is at 6840. Each column head starts
  // 60 to the left of its field and is 1035 wide, so column 0's head spans 1380 to 2415 over a
  // field spanning 1440 to 2295. Rows with fewer limits skip columns rather than close up: the CHT
  // and EGT rows use columns 0, 1, 2 and 5 only.
  return 1440 + column * 1080;
}
// Row 0 (manifold pressure) is at 600. The rows from 1 on are 375 apart.
constexpr int limitTop(int row) {
  // Row 1 starts at 1095 instead of 975, and the separator Line1 runs at 1005 in that wider gap.
  // Row 10, EGT, is at 1095 + 9 × 375 = 4470; the RPM row does not use this function, and is
  // placed at 5205 under its own heads at 4905.
  return row == 0 ? 600 : 1095 + (row - 1) * 375;
}

// "MODE C": corrections in two blocks of nine rows, the code display at the right.
constexpr int kBlockA = 240, kBlockB = 2400;
// Both correction blocks share these rows, so the first block's row r and the second block's row r
// stand level; a block's captions sit at its left edge and its fields 1020 further right.
constexpr int correctionTop(int row) {
  // Rows are 375 apart from 1080: row 0 at 1080 and row 8, the last of each block, at 4080.
  // Correction fields 0 to 8 use the first block and fields 9 to 17 the second, with the same row
  // numbers 0 to 8.
  return 1080 + row * 375;
}
// The four code groups are 1320 apart from 4800, so group 3 starts at 8760; each group's
// three-name caption starts at this left edge, 2040 from the frame's top.
constexpr int codeLeft(int group) {
  // Group 0 shares its left edge 4800 with the pressure altitude captions above it.
  return 4800 + group * 1320;
}
// The lamp of one bit of a code group.
constexpr int bitLeft(int group, int bit) {
  // Three lamps per group, 405 apart, the first 150 inside the group's caption; for example group
  // 1, bit 2 is 4800 + 1320 + 150 + 2 × 405 = 7080. The Gray code lamp with index group × 3 + bit
  // is placed here, so lamps 3, 4 and 5 are group 1's.
  return codeLeft(group) + 150 + bit * 405;
}

// The tip of the max scale field in every engine row: the eleven rows from manifold pressure to
// EGT and the RPM row, twelve fields in all.
constexpr std::string_view kMaxTip = "Maximum Scale Reading (Set to ZERO to disable)";
// Shared by the two filter check boxes, EFIS_FilterDisplay on the airspeed tab and FilterDisplay
// on the engine tab.
constexpr std::string_view kFilterTip =
    "Filter the Instrument display by a factor of 10 ( the last 10 readings are averaged)";
// The tip of each of the five airspeed colour lists, rows 0 to 4; row 5, the indicator maximum,
// has a field but no colour list.
constexpr std::string_view kColourTip =
    "If the airspeed is above this value (1 to 999) then display this color";
// The tip of all six DisplayCylinders check boxes, placed 360 apart from 1200 in one column at
// 8160.
constexpr std::string_view kCylinderTip = "Display CHT and EGT for Cylinder";
// The tip of the terrain alert height field, the only typed field on the GPS tab.
constexpr std::string_view kTerrainTip =
    "(VALID ONLY FOR GARMIN) Height above terrain at which TERRAIN ALERT goes active (0 - 5000)   ZERO = "
    "Disable ";
// The tip of all eighteen correction fields. Each field stands beside a right-aligned caption
// giving the altitude it applies above, from "-2,500" to "40,000" in steps of 2,500, and each
// field starts at "0".
constexpr std::string_view kCorrectionTip = "If Altitude greater than, then add this to the altitude";

// clang-format off
constexpr platform::LayoutRow<form13> kLayout[] = {
    {ctl<&F::TabStrip1>, nullptr, kTabLeft, kTabTop, kFrameWidth, kTabHeight},
    {ctl<&F::COMMSettingButton>, nullptr, kRowButtonLeft, 6600, kRowButtonWidth, kRowButtonHeight, "COMM  RECORDER", "Goto the Comm/Recorder Setup screen"},
    {ctl<&F::ApplyConfigButton>, nullptr, kRowButtonLeft + 2715, 6600, kRowButtonWidth, kRowButtonHeight, "APPLY", "SAVE the Configuration as default"},
    {ctl<&F::CancelButton>, nullptr, kRowButtonLeft + 2 * 2715, 6600, kRowButtonWidth, kRowButtonHeight, "CANCEL", "Cancels changes that were NOT APPLIED"},
    {ctl<&F::ReturnButton>, nullptr, kRowButtonLeft + 3 * 2715, 6600, kRowButtonWidth, kRowButtonHeight, "RETURN", "Return to main menu. SAVE changes "},

    // ---- "EFIS / AIRSPEED". Row 0 is the start of the first colour band;
    // its colour word is typed, the lists have no entries of their own.
    {ctl<&F::AirspeedMarkingFrame>, nullptr, kAreaLeft, kAreaTop, kFrameWidth, kFrameHeight, "EFIS / AIRSPEED"},
    {ctl<&F::Label1, 0>, ctl<&F::AirspeedMarkingFrame>, 1920, 300, 3960, kLabelHeight, "If Airspeed > XXX,  then display this color"},
    {ctl<&F::Label1, 1>, ctl<&F::AirspeedMarkingFrame>, 120, speedTop(0) + kLevel, 1695, kLabelHeight, "Start color"},
    {ctl<&F::AirspeedIndicatorSpeed, 0>, ctl<&F::AirspeedMarkingFrame>, 1920, speedTop(0), kFieldWidth, kFieldHeight, "Text1"},
    {ctl<&F::AirspeedMarkingsColor, 0>, ctl<&F::AirspeedMarkingFrame>, 2895, speedTop(0), 1575, kFieldHeight, {}, kColourTip},
    {ctl<&F::Label2, 0>, ctl<&F::AirspeedMarkingFrame>, 120, speedTop(1) + kLevel, 1695, kLabelHeight, "Vs1"},
    {ctl<&F::AirspeedIndicatorSpeed, 1>, ctl<&F::AirspeedMarkingFrame>, 1920, speedTop(1), kFieldWidth, kFieldHeight, "60", "Stall Speed (1 - 999) (Recommend > WHITE)"},
    {ctl<&F::AirspeedMarkingsColor, 1>, ctl<&F::AirspeedMarkingFrame>, 2895, speedTop(1), 1575, kFieldHeight, {}, kColourTip},
    {ctl<&F::Label2, 1>, ctl<&F::AirspeedMarkingFrame>, 120, speedTop(2) + kLevel, 1695, kLabelHeight, "Vfe"},
    {ctl<&F::AirspeedIndicatorSpeed, 2>, ctl<&F::AirspeedMarkingFrame>, 1920, speedTop(2), kFieldWidth, kFieldHeight, "80", "Max Flap Speed (1 - 999)  (Recommend > GREEN)"},
    {ctl<&F::AirspeedMarkingsColor, 2>, ctl<&F::AirspeedMarkingFrame>, 2895, speedTop(2), 1575, kFieldHeight, {}, kColourTip},
    {ctl<&F::Label2, 2>, ctl<&F::AirspeedMarkingFrame>, 120, speedTop(3) + kLevel, 1695, kLabelHeight, "Vno"},
    {ctl<&F::AirspeedIndicatorSpeed, 3>, ctl<&F::AirspeedMarkingFrame>, 1920, speedTop(3), kFieldWidth, kFieldHeight, "140", "Maneuvering airspeed (1 - 999) (Recommend > YELLOW)"},
    {ctl<&F::AirspeedMarkingsColor, 3>, ctl<&F::AirspeedMarkingFrame>, 2895, speedTop(3), 1575, kFieldHeight, {}, kColourTip},
    {ctl<&F::Label2, 3>, ctl<&F::AirspeedMarkingFrame>, 120, speedTop(4) + kLevel, 1695, kLabelHeight, "Vne"},
    {ctl<&F::AirspeedIndicatorSpeed, 4>, ctl<&F::AirspeedMarkingFrame>, 1920, speedTop(4), kFieldWidth, kFieldHeight, "210", "Do Not exceed (1 - 999) (Recommend > RED)"},
    {ctl<&F::AirspeedMarkingsColor, 4>, ctl<&F::AirspeedMarkingFrame>, 2895, speedTop(4), 1575, kFieldHeight, {}, kColourTip},
    {ctl<&F::Label2, 4>, ctl<&F::AirspeedMarkingFrame>, 120, speedTop(5) + kLevel, kFieldWidth, kLabelHeight, "Maximum"},
    {ctl<&F::Label2, 5>, ctl<&F::AirspeedMarkingFrame>, 1005, speedTop(5) + kLevel, kFieldWidth, kLabelHeight, "Indicator"},
    {ctl<&F::AirspeedIndicatorSpeed, 5>, ctl<&F::AirspeedMarkingFrame>, 1920, speedTop(5), kFieldWidth, kFieldHeight, "240", "The maximum value of the indicator (1 - 999)"},

    {ctl<&F::Label3, 0>, ctl<&F::AirspeedMarkingFrame>, 5280, speedTop(0) + kLevel, 2175, kLabelHeight, "VERTICAL SPEED"},
    {ctl<&F::VerticalIndicatorSpeed>, ctl<&F::AirspeedMarkingFrame>, 7560, speedTop(0), kFieldWidth, kFieldHeight, "2000", "For best display results, set in increments of 1000.  Set to ZERO to hide the display"},
    {ctl<&F::Label3, 1>, ctl<&F::AirspeedMarkingFrame>, 5280, speedTop(1) + kLevel, 2175, kLabelHeight, "G METER MAX"},
    {ctl<&F::G_Meter_Max>, ctl<&F::AirspeedMarkingFrame>, 7560, speedTop(1), kFieldWidth, kFieldHeight, "5", "Displays over a 7 G span i.e. 5 will display -2 to 5, ZERO to hide display"},
    {ctl<&F::Label3, 2>, ctl<&F::AirspeedMarkingFrame>, 5280, speedTop(2) + kLevel, 2175, kLabelHeight, "AOA MAX SCALE"},
    {ctl<&F::AOAMaxScale>, ctl<&F::AirspeedMarkingFrame>, 7560, speedTop(2), kFieldWidth, kFieldHeight, "40", "Maximum Scale Reading (Set to ZERO to disable) (1 - 99)"},
    {ctl<&F::Label3, 3>, ctl<&F::AirspeedMarkingFrame>, 5280, speedTop(3) + kLevel, 2175, kLabelHeight, "AOA MIN SCALE"},
    {ctl<&F::AOAMinScale>, ctl<&F::AirspeedMarkingFrame>, 7560, speedTop(3), kFieldWidth, kFieldHeight, "15", "Minimum Scale Reading (0 - 99)"},
    {ctl<&F::Label3, 4>, ctl<&F::AirspeedMarkingFrame>, 5280, speedTop(4) + kLevel, 2175, kLabelHeight, "AOA YELLOW"},
    {ctl<&F::AOAHighYellow>, ctl<&F::AirspeedMarkingFrame>, 7560, speedTop(4), kFieldWidth, kFieldHeight, "22", "Yellow Line Starts (1 - 99)"},
    {ctl<&F::Label3, 5>, ctl<&F::AirspeedMarkingFrame>, 5280, speedTop(5) + kLevel, 2175, kLabelHeight, "AOA RED"},
    {ctl<&F::AOAHighRed>, ctl<&F::AirspeedMarkingFrame>, 7560, speedTop(5), kFieldWidth, kFieldHeight, "30", "Red Line Starts (1 - 99)"},
    {ctl<&F::EFIS_FilterDisplay>, ctl<&F::AirspeedMarkingFrame>, 5280, speedTop(6), 2055, kLabelHeight, "Filter Display", kFilterTip},

    // ---- "ENGINE MARKING": rows of limits under six column heads; the RPM
    // row has column heads of its own.
    {ctl<&F::EngineMarkingFrame>, nullptr, kAreaLeft, kAreaTop, kFrameWidth, kFrameHeight, "ENGINE MONITOR"},
    {ctl<&F::Label4, 0>, ctl<&F::EngineMarkingFrame>, limitLeft(0) - 60, 300, 1035, kLabelHeight, "MAX SCALE", {}, &kCentred},
    {ctl<&F::Label4, 1>, ctl<&F::EngineMarkingFrame>, limitLeft(1) - 60, 300, 1035, kLabelHeight, "RED (HIGH)", {}, &kCentred},
    {ctl<&F::Label4, 2>, ctl<&F::EngineMarkingFrame>, limitLeft(2) - 60, 300, 1035, kLabelHeight, "YELLOW", {}, &kCentred},
    {ctl<&F::Label4, 3>, ctl<&F::EngineMarkingFrame>, limitLeft(3) - 60, 300, 1035, kLabelHeight, "YELLOW", {}, &kCentred},
    {ctl<&F::Label4, 4>, ctl<&F::EngineMarkingFrame>, limitLeft(4) - 60, 300, 1035, kLabelHeight, "RED (LOW)", {}, &kCentred},
    {ctl<&F::Label4, 5>, ctl<&F::EngineMarkingFrame>, limitLeft(5) - 60, 300, 1035, kLabelHeight, "MIN SCALE", {}, &kCentred},
    {ctl<&F::Label5, 0>, ctl<&F::EngineMarkingFrame>, 120, limitTop(0) + kLevel, 1215, kLabelHeight, "MAN PRES"},
    {ctl<&F::ManPresMax>, ctl<&F::EngineMarkingFrame>, limitLeft(0), limitTop(0), kFieldWidth, kFieldHeight, "30", kMaxTip},
    {ctl<&F::ManPresHighRed>, ctl<&F::EngineMarkingFrame>, limitLeft(1), limitTop(0), kFieldWidth, kFieldHeight, "17"},
    {ctl<&F::ManPresHighYellow>, ctl<&F::EngineMarkingFrame>, limitLeft(2), limitTop(0), kFieldWidth, kFieldHeight, "16"},
    {ctl<&F::ManPresMin>, ctl<&F::EngineMarkingFrame>, limitLeft(5), limitTop(0), kFieldWidth, kFieldHeight, "0"},
    {ctl<&F::Label5, 1>, ctl<&F::EngineMarkingFrame>, 120, limitTop(1) + kLevel, 1215, kLabelHeight, "Oil Temp"},
    {ctl<&F::OilTempMax>, ctl<&F::EngineMarkingFrame>, limitLeft(0), limitTop(1), kFieldWidth, kFieldHeight, "300", kMaxTip},
    {ctl<&F::OilTempHighRed>, ctl<&F::EngineMarkingFrame>, limitLeft(1), limitTop(1), kFieldWidth, kFieldHeight, "260"},
    {ctl<&F::OilTempHighYellow>, ctl<&F::EngineMarkingFrame>, limitLeft(2), limitTop(1), kFieldWidth, kFieldHeight, "240"},
    {ctl<&F::OilTempLowYellow>, ctl<&F::EngineMarkingFrame>, limitLeft(3), limitTop(1), kFieldWidth, kFieldHeight, "140"},
    {ctl<&F::OilTempLowRED>, ctl<&F::EngineMarkingFrame>, limitLeft(4), limitTop(1), kFieldWidth, kFieldHeight, "100"},
    {ctl<&F::Label5, 2>, ctl<&F::EngineMarkingFrame>, 120, limitTop(2) + kLevel, 1215, kLabelHeight, "Oil Pres"},
    {ctl<&F::OilPresMax>, ctl<&F::EngineMarkingFrame>, limitLeft(0), limitTop(2), kFieldWidth, kFieldHeight, "100", kMaxTip},
    {ctl<&F::OilPresHighRed>, ctl<&F::EngineMarkingFrame>, limitLeft(1), limitTop(2), kFieldWidth, kFieldHeight, "80"},
    {ctl<&F::OilPresHighYellow>, ctl<&F::EngineMarkingFrame>, limitLeft(2), limitTop(2), kFieldWidth, kFieldHeight, "70"},
    {ctl<&F::OilPresLowYellow>, ctl<&F::EngineMarkingFrame>, limitLeft(3), limitTop(2), kFieldWidth, kFieldHeight, "25"},
    {ctl<&F::OilPresLowRed>, ctl<&F::EngineMarkingFrame>, limitLeft(4), limitTop(2), kFieldWidth, kFieldHeight, "15"},
    {ctl<&F::Label5, 3>, ctl<&F::EngineMarkingFrame>, 120, limitTop(3) + kLevel, 1215, kLabelHeight, "Voltage"},
    {ctl<&F::VoltageMax>, ctl<&F::EngineMarkingFrame>, limitLeft(0), limitTop(3), kFieldWidth, kFieldHeight, "20", kMaxTip},
    {ctl<&F::VoltageHighRed>, ctl<&F::EngineMarkingFrame>, limitLeft(1), limitTop(3), kFieldWidth, kFieldHeight, "17"},
    {ctl<&F::VoltageHighYellow>, ctl<&F::EngineMarkingFrame>, limitLeft(2), limitTop(3), kFieldWidth, kFieldHeight, "16"},
    {ctl<&F::VoltageLowYellow>, ctl<&F::EngineMarkingFrame>, limitLeft(3), limitTop(3), kFieldWidth, kFieldHeight, "12"},
    {ctl<&F::VoltageLowRed>, ctl<&F::EngineMarkingFrame>, limitLeft(4), limitTop(3), kFieldWidth, kFieldHeight, "10"},
    {ctl<&F::Label5, 4>, ctl<&F::EngineMarkingFrame>, 120, limitTop(4) + kLevel, 1215, kLabelHeight, "AMPS"},
    {ctl<&F::AmpsScaleMax>, ctl<&F::EngineMarkingFrame>, limitLeft(0), limitTop(4), kFieldWidth, kFieldHeight, "60", kMaxTip},
    {ctl<&F::AmpsHighRed>, ctl<&F::EngineMarkingFrame>, limitLeft(1), limitTop(4), kFieldWidth, kFieldHeight, "50"},
    {ctl<&F::AmpsHighYellow>, ctl<&F::EngineMarkingFrame>, limitLeft(2), limitTop(4), kFieldWidth, kFieldHeight, "40"},
    {ctl<&F::AmpsLowYellow>, ctl<&F::EngineMarkingFrame>, limitLeft(3), limitTop(4), kFieldWidth, kFieldHeight, "1"},
    {ctl<&F::AmpsLowRed>, ctl<&F::EngineMarkingFrame>, limitLeft(4), limitTop(4), kFieldWidth, kFieldHeight, "-1"},
    {ctl<&F::Label5, 5>, ctl<&F::EngineMarkingFrame>, 120, limitTop(5) + kLevel, 1215, kLabelHeight, "FuelPres"},
    {ctl<&F::FuelPresMax>, ctl<&F::EngineMarkingFrame>, limitLeft(0), limitTop(5), kFieldWidth, kFieldHeight, "10", kMaxTip},
    {ctl<&F::FuelPresHighRed>, ctl<&F::EngineMarkingFrame>, limitLeft(1), limitTop(5), kFieldWidth, kFieldHeight, "9"},
    {ctl<&F::FuelPresHighYellow>, ctl<&F::EngineMarkingFrame>, limitLeft(2), limitTop(5), kFieldWidth, kFieldHeight, "9"},
    {ctl<&F::FuelPresLowYellow>, ctl<&F::EngineMarkingFrame>, limitLeft(3), limitTop(5), kFieldWidth, kFieldHeight, "3"},
    {ctl<&F::FuelPresLowRed>, ctl<&F::EngineMarkingFrame>, limitLeft(4), limitTop(5), kFieldWidth, kFieldHeight, "2"},
    {ctl<&F::Label5, 6>, ctl<&F::EngineMarkingFrame>, 120, limitTop(6) + kLevel, 1215, kLabelHeight, "FuelFlow"},
    {ctl<&F::FuelFlowMax>, ctl<&F::EngineMarkingFrame>, limitLeft(0), limitTop(6), kFieldWidth, kFieldHeight, "15", kMaxTip},
    {ctl<&F::FuelFlowHighRed>, ctl<&F::EngineMarkingFrame>, limitLeft(1), limitTop(6), kFieldWidth, kFieldHeight, "14"},
    {ctl<&F::FuelFlowHighYellow>, ctl<&F::EngineMarkingFrame>, limitLeft(2), limitTop(6), kFieldWidth, kFieldHeight, "14"},
    {ctl<&F::FuelFlowLowYellow>, ctl<&F::EngineMarkingFrame>, limitLeft(3), limitTop(6), kFieldWidth, kFieldHeight, "2"},
    {ctl<&F::FuelFlowLowRed>, ctl<&F::EngineMarkingFrame>, limitLeft(4), limitTop(6), kFieldWidth, kFieldHeight, "1"},
    {ctl<&F::Label5, 7>, ctl<&F::EngineMarkingFrame>, 120, limitTop(7) + kLevel, 1215, kLabelHeight, "Fuel Left"},
    {ctl<&F::FuelLeftMax>, ctl<&F::EngineMarkingFrame>, limitLeft(0), limitTop(7), kFieldWidth, kFieldHeight, "25", kMaxTip},
    {ctl<&F::FuelLeftYellow>, ctl<&F::EngineMarkingFrame>, limitLeft(3), limitTop(7), kFieldWidth, kFieldHeight, "8"},
    {ctl<&F::FuelLeftRed>, ctl<&F::EngineMarkingFrame>, limitLeft(4), limitTop(7), kFieldWidth, kFieldHeight, "4"},
    {ctl<&F::Label5, 8>, ctl<&F::EngineMarkingFrame>, 120, limitTop(8) + kLevel, 1215, kLabelHeight, "Fuel Right"},
    {ctl<&F::FuelRightMax>, ctl<&F::EngineMarkingFrame>, limitLeft(0), limitTop(8), kFieldWidth, kFieldHeight, "25", kMaxTip},
    {ctl<&F::FuelRightYellow>, ctl<&F::EngineMarkingFrame>, limitLeft(3), limitTop(8), kFieldWidth, kFieldHeight, "8"},
    {ctl<&F::FuelRightRed>, ctl<&F::EngineMarkingFrame>, limitLeft(4), limitTop(8), kFieldWidth, kFieldHeight, "4"},
    {ctl<&F::Label5, 9>, ctl<&F::EngineMarkingFrame>, 120, limitTop(9) + kLevel, 1215, kLabelHeight, "CHT"},
    {ctl<&F::CHTMax>, ctl<&F::EngineMarkingFrame>, limitLeft(0), limitTop(9), kFieldWidth, kFieldHeight, "550", kMaxTip},
    {ctl<&F::CHTHighRed>, ctl<&F::EngineMarkingFrame>, limitLeft(1), limitTop(9), kFieldWidth, kFieldHeight, "450"},
    {ctl<&F::CHTHighYellow>, ctl<&F::EngineMarkingFrame>, limitLeft(2), limitTop(9), kFieldWidth, kFieldHeight, "425"},
    {ctl<&F::CHTMin>, ctl<&F::EngineMarkingFrame>, limitLeft(5), limitTop(9), kFieldWidth, kFieldHeight, "150"},
    {ctl<&F::Label5, 10>, ctl<&F::EngineMarkingFrame>, 120, limitTop(10) + kLevel, 1215, kLabelHeight, "EGT"},
    {ctl<&F::EGTMax>, ctl<&F::EngineMarkingFrame>, limitLeft(0), limitTop(10), kFieldWidth, kFieldHeight, "1600", kMaxTip},
    {ctl<&F::EGTHighRed>, ctl<&F::EngineMarkingFrame>, limitLeft(1), limitTop(10), kFieldWidth, kFieldHeight, "1500"},
    {ctl<&F::EGTHighYellow>, ctl<&F::EngineMarkingFrame>, limitLeft(2), limitTop(10), kFieldWidth, kFieldHeight, "1400"},
    {ctl<&F::EGTMin>, ctl<&F::EngineMarkingFrame>, limitLeft(5), limitTop(10), kFieldWidth, kFieldHeight, "800"},
    {ctl<&F::Line1>, ctl<&F::EngineMarkingFrame>, 120, 1005, 7575, 15},
    {ctl<&F::Label6, 0>, ctl<&F::EngineMarkingFrame>, limitLeft(0) - 60, 4905, 1035, kLabelHeight, "MAX SCALE", {}, &kCentred},
    {ctl<&F::Label6, 1>, ctl<&F::EngineMarkingFrame>, limitLeft(1) - 60, 4905, 1035, kLabelHeight, "YEL Start", {}, &kCentred},
    {ctl<&F::Label6, 2>, ctl<&F::EngineMarkingFrame>, limitLeft(2) - 60, 4905, 1035, kLabelHeight, "YEL Stop", {}, &kCentred},
    {ctl<&F::Label6, 3>, ctl<&F::EngineMarkingFrame>, limitLeft(3) - 60, 4905, 1035, kLabelHeight, "YEL Start", {}, &kCentred},
    {ctl<&F::Label6, 4>, ctl<&F::EngineMarkingFrame>, limitLeft(4) - 60, 4905, 1035, kLabelHeight, "RED Start", {}, &kCentred},
    {ctl<&F::Label5, 11>, ctl<&F::EngineMarkingFrame>, 120, 5205 + kLevel, 1215, kLabelHeight, "RPM"},
    {ctl<&F::TachMax>, ctl<&F::EngineMarkingFrame>, limitLeft(0), 5205, kFieldWidth, kFieldHeight, "3000", kMaxTip},
    {ctl<&F::TachYellowStart>, ctl<&F::EngineMarkingFrame>, limitLeft(1), 5205, kFieldWidth, kFieldHeight, "2200"},
    {ctl<&F::TachYellowStop>, ctl<&F::EngineMarkingFrame>, limitLeft(2), 5205, kFieldWidth, kFieldHeight, "2300"},
    {ctl<&F::TachHighYellow>, ctl<&F::EngineMarkingFrame>, limitLeft(3), 5205, kFieldWidth, kFieldHeight, "2650"},
    {ctl<&F::TachHighRed>, ctl<&F::EngineMarkingFrame>, limitLeft(4), 5205, kFieldWidth, kFieldHeight, "2700"},
    {ctl<&F::Label7, 0>, ctl<&F::EngineMarkingFrame>, 8160, 600, 1335, kLabelHeight, "DISPLAY"},
    {ctl<&F::Label7, 1>, ctl<&F::EngineMarkingFrame>, 8160, 855, 1335, kLabelHeight, "CYLINDERS"},
    {ctl<&F::DisplayCylinders, 0>, ctl<&F::EngineMarkingFrame>, 8160, 1200, 1215, kLabelHeight, "CYL 1 - 4", kCylinderTip},
    {ctl<&F::DisplayCylinders, 1>, ctl<&F::EngineMarkingFrame>, 8160, 1560, 1215, kLabelHeight, "CYL 1 - 4", kCylinderTip},
    {ctl<&F::DisplayCylinders, 2>, ctl<&F::EngineMarkingFrame>, 8160, 1920, 1215, kLabelHeight, "CYL 1 - 4", kCylinderTip},
    {ctl<&F::DisplayCylinders, 3>, ctl<&F::EngineMarkingFrame>, 8160, 2280, 1215, kLabelHeight, "CYL 1 - 4", kCylinderTip},
    {ctl<&F::DisplayCylinders, 4>, ctl<&F::EngineMarkingFrame>, 8160, 2640, 1215, kLabelHeight, "CYL 1 - 4", kCylinderTip},
    {ctl<&F::DisplayCylinders, 5>, ctl<&F::EngineMarkingFrame>, 8160, 3000, 1215, kLabelHeight, "CYL 1 - 4", kCylinderTip},
    {ctl<&F::FilterDisplay>, ctl<&F::EngineMarkingFrame>, 8160, 3600, 1695, kLabelHeight, "Filter Display", kFilterTip},

    // ---- "GPS".
    {ctl<&F::GPS_Frame>, nullptr, kAreaLeft, kAreaTop, kFrameWidth, kFrameHeight, "GPS"},
    {ctl<&F::Label8, 0>, ctl<&F::GPS_Frame>, 240, 450 + kLevel, 2055, kLabelHeight, "Terrain Alert Height"},
    {ctl<&F::TerrainAlertAltitude>, ctl<&F::GPS_Frame>, 2400, 450, kFieldWidth, kFieldHeight, "200", kTerrainTip},
    {ctl<&F::Label8, 1>, ctl<&F::GPS_Frame>, 3480, 450 + kLevel, 1455, kLabelHeight, "TERRAIN ALERT"},
    // Red while the alert is on.
    {ctl<&F::TerrainAlertIndicator>, ctl<&F::GPS_Frame>, 5040, 510, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},

    // ---- "MODE C".
    {ctl<&F::ModeCFrame>, nullptr, kAreaLeft, kAreaTop, kFrameWidth, kFrameHeight, "MODE C"},
    {ctl<&F::ModeCInstalled>, ctl<&F::ModeCFrame>, 240, 300, 2055, kLabelHeight, "Mode C Installed", "The Output unit is installed to send GrayCode to the Transponder"},
    {ctl<&F::Label11, 0>, ctl<&F::ModeCFrame>, kBlockA, 720, 900, kLabelHeight, "ALTITUDE >", {}, &kRightAligned},
    {ctl<&F::Label11, 1>, ctl<&F::ModeCFrame>, kBlockA + 1020, 720, kFieldWidth, kLabelHeight, "ADD (ft)"},
    {ctl<&F::Label9, 0>, ctl<&F::ModeCFrame>, kBlockA, correctionTop(0) + kLevel, 900, kLabelHeight, "-2,500", {}, &kRightAligned},
    {ctl<&F::ModeCCorrection, 0>, ctl<&F::ModeCFrame>, kBlockA + 1020, correctionTop(0), kFieldWidth, kFieldHeight, "0", kCorrectionTip},
    {ctl<&F::Label9, 1>, ctl<&F::ModeCFrame>, kBlockA, correctionTop(1) + kLevel, 900, kLabelHeight, "0", {}, &kRightAligned},
    {ctl<&F::ModeCCorrection, 1>, ctl<&F::ModeCFrame>, kBlockA + 1020, correctionTop(1), kFieldWidth, kFieldHeight, "0", kCorrectionTip},
    {ctl<&F::Label9, 2>, ctl<&F::ModeCFrame>, kBlockA, correctionTop(2) + kLevel, 900, kLabelHeight, "2,500", {}, &kRightAligned},
    {ctl<&F::ModeCCorrection, 2>, ctl<&F::ModeCFrame>, kBlockA + 1020, correctionTop(2), kFieldWidth, kFieldHeight, "0", kCorrectionTip},
    {ctl<&F::Label9, 3>, ctl<&F::ModeCFrame>, kBlockA, correctionTop(3) + kLevel, 900, kLabelHeight, "5,000", {}, &kRightAligned},
    {ctl<&F::ModeCCorrection, 3>, ctl<&F::ModeCFrame>, kBlockA + 1020, correctionTop(3), kFieldWidth, kFieldHeight, "0", kCorrectionTip},
    {ctl<&F::Label9, 4>, ctl<&F::ModeCFrame>, kBlockA, correctionTop(4) + kLevel, 900, kLabelHeight, "7,500", {}, &kRightAligned},
    {ctl<&F::ModeCCorrection, 4>, ctl<&F::ModeCFrame>, kBlockA + 1020, correctionTop(4), kFieldWidth, kFieldHeight, "0", kCorrectionTip},
    {ctl<&F::Label9, 5>, ctl<&F::ModeCFrame>, kBlockA, correctionTop(5) + kLevel, 900, kLabelHeight, "10,000", {}, &kRightAligned},
    {ctl<&F::ModeCCorrection, 5>, ctl<&F::ModeCFrame>, kBlockA + 1020, correctionTop(5), kFieldWidth, kFieldHeight, "0", kCorrectionTip},
    {ctl<&F::Label9, 6>, ctl<&F::ModeCFrame>, kBlockA, correctionTop(6) + kLevel, 900, kLabelHeight, "12,500", {}, &kRightAligned},
    {ctl<&F::ModeCCorrection, 6>, ctl<&F::ModeCFrame>, kBlockA + 1020, correctionTop(6), kFieldWidth, kFieldHeight, "0", kCorrectionTip},
    {ctl<&F::Label9, 7>, ctl<&F::ModeCFrame>, kBlockA, correctionTop(7) + kLevel, 900, kLabelHeight, "15,000", {}, &kRightAligned},
    {ctl<&F::ModeCCorrection, 7>, ctl<&F::ModeCFrame>, kBlockA + 1020, correctionTop(7), kFieldWidth, kFieldHeight, "0", kCorrectionTip},
    {ctl<&F::Label9, 8>, ctl<&F::ModeCFrame>, kBlockA, correctionTop(8) + kLevel, 900, kLabelHeight, "17,500", {}, &kRightAligned},
    {ctl<&F::ModeCCorrection, 8>, ctl<&F::ModeCFrame>, kBlockA + 1020, correctionTop(8), kFieldWidth, kFieldHeight, "0", kCorrectionTip},
    {ctl<&F::Label11, 2>, ctl<&F::ModeCFrame>, kBlockB, 720, 900, kLabelHeight, "ALTITUDE >", {}, &kRightAligned},
    {ctl<&F::Label11, 3>, ctl<&F::ModeCFrame>, kBlockB + 1020, 720, kFieldWidth, kLabelHeight, "ADD (ft)"},
    {ctl<&F::Label9, 9>, ctl<&F::ModeCFrame>, kBlockB, correctionTop(0) + kLevel, 900, kLabelHeight, "20,000", {}, &kRightAligned},
    {ctl<&F::ModeCCorrection, 9>, ctl<&F::ModeCFrame>, kBlockB + 1020, correctionTop(0), kFieldWidth, kFieldHeight, "0", kCorrectionTip},
    {ctl<&F::Label9, 10>, ctl<&F::ModeCFrame>, kBlockB, correctionTop(1) + kLevel, 900, kLabelHeight, "22,500", {}, &kRightAligned},
    {ctl<&F::ModeCCorrection, 10>, ctl<&F::ModeCFrame>, kBlockB + 1020, correctionTop(1), kFieldWidth, kFieldHeight, "0", kCorrectionTip},
    {ctl<&F::Label9, 11>, ctl<&F::ModeCFrame>, kBlockB, correctionTop(2) + kLevel, 900, kLabelHeight, "25,000", {}, &kRightAligned},
    {ctl<&F::ModeCCorrection, 11>, ctl<&F::ModeCFrame>, kBlockB + 1020, correctionTop(2), kFieldWidth, kFieldHeight, "0", kCorrectionTip},
    {ctl<&F::Label9, 12>, ctl<&F::ModeCFrame>, kBlockB, correctionTop(3) + kLevel, 900, kLabelHeight, "27,500", {}, &kRightAligned},
    {ctl<&F::ModeCCorrection, 12>, ctl<&F::ModeCFrame>, kBlockB + 1020, correctionTop(3), kFieldWidth, kFieldHeight, "0", kCorrectionTip},
    {ctl<&F::Label9, 13>, ctl<&F::ModeCFrame>, kBlockB, correctionTop(4) + kLevel, 900, kLabelHeight, "30,000", {}, &kRightAligned},
    {ctl<&F::ModeCCorrection, 13>, ctl<&F::ModeCFrame>, kBlockB + 1020, correctionTop(4), kFieldWidth, kFieldHeight, "0", kCorrectionTip},
    {ctl<&F::Label9, 14>, ctl<&F::ModeCFrame>, kBlockB, correctionTop(5) + kLevel, 900, kLabelHeight, "32,500", {}, &kRightAligned},
    {ctl<&F::ModeCCorrection, 14>, ctl<&F::ModeCFrame>, kBlockB + 1020, correctionTop(5), kFieldWidth, kFieldHeight, "0", kCorrectionTip},
    {ctl<&F::Label9, 15>, ctl<&F::ModeCFrame>, kBlockB, correctionTop(6) + kLevel, 900, kLabelHeight, "35,000", {}, &kRightAligned},
    {ctl<&F::ModeCCorrection, 15>, ctl<&F::ModeCFrame>, kBlockB + 1020, correctionTop(6), kFieldWidth, kFieldHeight, "0", kCorrectionTip},
    {ctl<&F::Label9, 16>, ctl<&F::ModeCFrame>, kBlockB, correctionTop(7) + kLevel, 900, kLabelHeight, "37,500", {}, &kRightAligned},
    {ctl<&F::ModeCCorrection, 16>, ctl<&F::ModeCFrame>, kBlockB + 1020, correctionTop(7), kFieldWidth, kFieldHeight, "0", kCorrectionTip},
    {ctl<&F::Label9, 17>, ctl<&F::ModeCFrame>, kBlockB, correctionTop(8) + kLevel, 900, kLabelHeight, "40,000", {}, &kRightAligned},
    {ctl<&F::ModeCCorrection, 17>, ctl<&F::ModeCFrame>, kBlockB + 1020, correctionTop(8), kFieldWidth, kFieldHeight, "0", kCorrectionTip},
    {ctl<&F::Label10, 0>, ctl<&F::ModeCFrame>, codeLeft(0), 2040, 1215, kLabelHeight, "A1 A2 A4"},
    {ctl<&F::ModeCGrayCode, 0>, ctl<&F::ModeCFrame>, bitLeft(0, 0), 2400, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::ModeCGrayCode, 1>, ctl<&F::ModeCFrame>, bitLeft(0, 1), 2400, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::ModeCGrayCode, 2>, ctl<&F::ModeCFrame>, bitLeft(0, 2), 2400, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::Label10, 1>, ctl<&F::ModeCFrame>, codeLeft(1), 2040, 1215, kLabelHeight, "B1 B2 B4"},
    {ctl<&F::ModeCGrayCode, 3>, ctl<&F::ModeCFrame>, bitLeft(1, 0), 2400, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::ModeCGrayCode, 4>, ctl<&F::ModeCFrame>, bitLeft(1, 1), 2400, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::ModeCGrayCode, 5>, ctl<&F::ModeCFrame>, bitLeft(1, 2), 2400, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::Label10, 2>, ctl<&F::ModeCFrame>, codeLeft(2), 2040, 1215, kLabelHeight, "C1 C2 C4"},
    {ctl<&F::ModeCGrayCode, 6>, ctl<&F::ModeCFrame>, bitLeft(2, 0), 2400, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::ModeCGrayCode, 7>, ctl<&F::ModeCFrame>, bitLeft(2, 1), 2400, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::ModeCGrayCode, 8>, ctl<&F::ModeCFrame>, bitLeft(2, 2), 2400, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::Label10, 3>, ctl<&F::ModeCFrame>, codeLeft(3), 2040, 1215, kLabelHeight, "D1 D2 D4"},
    {ctl<&F::ModeCGrayCode, 9>, ctl<&F::ModeCFrame>, bitLeft(3, 0), 2400, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::ModeCGrayCode, 10>, ctl<&F::ModeCFrame>, bitLeft(3, 1), 2400, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::ModeCGrayCode, 11>, ctl<&F::ModeCFrame>, bitLeft(3, 2), 2400, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::Label12, 0>, ctl<&F::ModeCFrame>, 4800, 1080, 2175, kLabelHeight, "Pressure Altitude (ft)"},
    {ctl<&F::DataPressureAltitude>, ctl<&F::ModeCFrame>, 7080, 1080, 1335, kLabelHeight, "ALTITUDE", "Altitude before correction is applied", &kNumberReadout},
    {ctl<&F::Label12, 1>, ctl<&F::ModeCFrame>, 4800, 1455, 2175, kLabelHeight, "Corrected Altitude (ft)"},
    {ctl<&F::ModeCCorrectedAltitude>, ctl<&F::ModeCFrame>, 7080, 1455, 1335, kLabelHeight, "CORRECTED", "Altitude after correction is applied", &kNumberReadout},
    {ctl<&F::Label12, 2>, ctl<&F::ModeCFrame>, 4800, 2880, 1335, kLabelHeight, "CODE VALID"},
    // The Mode C step and the supervisor paint this lamp through its back colour.
    {ctl<&F::ModeCValid>, ctl<&F::ModeCFrame>, 6240, 2910, kLampSize, kLampSize, {}, {}, &platform::kBackLamp},
};
// clang-format on

}  // namespace

// The scheduler argument is not used by the constructor. The steps below run in this order: the
// table first places the controls, and only then are tabs, points and values set on the members it
// has placed.
form13::form13(platform::Scheduler& /*scheduler*/)
    : platform::Screen("form13", "COMM PORT and CONFIGURATION SETTINGS") {
  // The frames are 10200 by 5880, and the row of four buttons sits at 6600, below the frames; this
  // size leaves room for both.
  setSize(10440, 7320);
  // Every control of the four tabs and the buttons below them is placed from kLayout here; no
  // control is placed elsewhere in this file except Line1's end points.
  platform::applyLayout(*this, kLayout);
  // The tabs are added in the order the four frames appear in the table: the airspeed frame, the
  // engine frame, the GPS frame, then the Mode C frame.
  for (std::string_view tab : {"EFIS / AIRSPEED", "ENGINE MARKING", "GPS", "MODE C"}) TabStrip1.addTab(tab);
  // The end points repeat the table's row for Line1: from 120 at height 1005 to 120 + 7575 = 7695,
  // a level line between the manifold pressure row and the oil temperature row.
  Line1.setPoints(120, 1005, 7695, 1005);

  // Built-in choices until the configuration is applied.
  EFIS_FilterDisplay.setValue(1);
  // Every cylinder check box starts set, one value per box, as the EFIS filter above does.
  for (platform::CheckBox& c : DisplayCylinders) c.setValue(1);
  // The engine filter starts set too, like the EFIS filter, so both filter check boxes open in the
  // same state.
  FilterDisplay.setValue(1);

  // The screen opens on "EFIS / AIRSPEED"; the tab refresh shows the others.
  for (platform::Frame* f : {&EngineMarkingFrame, &GPS_Frame, &ModeCFrame}) f->setVisible(false);
}

}  // namespace settings
