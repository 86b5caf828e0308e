#include "settings/form13.h"

#include <string_view>

#include "platform/layout.h"
#include "settings/settings_layout.h"

namespace settings {

namespace {

using platform::ctl;
using platform::kBackLamp;
using platform::kDarkGreenLamp;
using platform::kLampSize;
using platform::LayoutRow;
using namespace layout;

using F = form13;

constexpr int kWidth = 10440;
constexpr int kHeight = 7320;
// Every tab's frame stands in the whole content area.
constexpr int kFrameWidth = 10200;
constexpr int kFrameHeight = 5880;
constexpr int kFieldWidth = 855;
// Lowers a caption beside a field so that their texts stand level.
constexpr int kLevel = 30;

// "EFIS / AIRSPEED": the airspeed rows at the left, the EFIS scales at the right.
constexpr int speedTop(int row) {
  return 660 + row * 420;
}

// "ENGINE MARKING": limit columns max scale, red high, yellow high, yellow
// low, red low, min scale; a gap after the manifold pressure row leaves room
// for its separator.
constexpr int limitLeft(int column) {
  return 1440 + column * 1080;
}
constexpr int limitTop(int row) {
  return row == 0 ? 600 : 1095 + (row - 1) * 375;
}

// "MODE C": corrections in two blocks of nine rows, the code display at the right.
constexpr int kBlockA = 240, kBlockB = 2400;
constexpr int correctionTop(int row) {
  return 1080 + row * 375;
}
constexpr int codeLeft(int group) {
  return 4800 + group * 1320;
}
// The lamp of one bit of a code group.
constexpr int bitLeft(int group, int bit) {
  return codeLeft(group) + 150 + bit * 405;
}

constexpr std::string_view kMaxTip = "Maximum Scale Reading (Set to ZERO to disable)";
constexpr std::string_view kFilterTip =
    "Filter the Instrument display by a factor of 10 ( the last 10 readings are averaged)";
constexpr std::string_view kColourTip =
    "If the airspeed is above this value (1 to 999) then display this color";
constexpr std::string_view kCylinderTip = "Display CHT and EGT for Cylinder";
constexpr std::string_view kTerrainTip =
    "(VALID ONLY FOR GARMIN) Height above terrain at which TERRAIN ALERT goes active (0 - 5000)   ZERO = "
    "Disable ";
constexpr std::string_view kCorrectionTip = "If Altitude greater than, then add this to the altitude";

constexpr auto kAirspeed = ctl<&F::AirspeedMarkingFrame>;
constexpr auto kEngine = ctl<&F::EngineMarkingFrame>;
constexpr auto kGps = ctl<&F::GPS_Frame>;
constexpr auto kModeC = ctl<&F::ModeCFrame>;

// clang-format off
constexpr LayoutRow<form13> kLayout[] = {
    {ctl<&F::TabStrip1>, nullptr, kTabLeft, kTabTop, kFrameWidth, kTabHeight},
    {ctl<&F::COMMSettingButton>, nullptr, kRowButtonLeft, 6600, kRowButtonWidth, kRowButtonHeight,
     "COMM  RECORDER", "Goto the Comm/Recorder Setup screen"},
    {ctl<&F::ApplyConfigButton>, nullptr, kRowButtonLeft + 2715, 6600, kRowButtonWidth, kRowButtonHeight,
     "APPLY", "SAVE the Configuration as default"},
    {ctl<&F::CancelButton>, nullptr, kRowButtonLeft + 2 * 2715, 6600, kRowButtonWidth, kRowButtonHeight,
     "CANCEL", "Cancels changes that were NOT APPLIED"},
    {ctl<&F::ReturnButton>, nullptr, kRowButtonLeft + 3 * 2715, 6600, kRowButtonWidth, kRowButtonHeight,
     "RETURN", "Return to main menu. SAVE changes "},

    // ---- "EFIS / AIRSPEED". Row 0 is the start of the first colour band;
    // its colour word is typed, the lists have no entries of their own.
    {kAirspeed, nullptr, kAreaLeft, kAreaTop, kFrameWidth, kFrameHeight, "EFIS / AIRSPEED"},
    {ctl<&F::Label1, 0>, kAirspeed, 1920, 300, 3960, kLabelHeight,
     "If Airspeed > XXX,  then display this color"},
    {ctl<&F::Label1, 1>, kAirspeed, 120, speedTop(0) + kLevel, 1695, kLabelHeight, "Start color"},
    {ctl<&F::AirspeedIndicatorSpeed, 0>, kAirspeed, 1920, speedTop(0), kFieldWidth, kFieldHeight, "Text1"},
    {ctl<&F::AirspeedMarkingsColor, 0>, kAirspeed, 2895, speedTop(0), 1575, kFieldHeight, {}, kColourTip},
    {ctl<&F::Label2, 0>, kAirspeed, 120, speedTop(1) + kLevel, 1695, kLabelHeight, "Vs1"},
    {ctl<&F::AirspeedIndicatorSpeed, 1>, kAirspeed, 1920, speedTop(1), kFieldWidth, kFieldHeight, "60",
     "Stall Speed (1 - 999) (Recommend > WHITE)"},
    {ctl<&F::AirspeedMarkingsColor, 1>, kAirspeed, 2895, speedTop(1), 1575, kFieldHeight, {}, kColourTip},
    {ctl<&F::Label2, 1>, kAirspeed, 120, speedTop(2) + kLevel, 1695, kLabelHeight, "Vfe"},
    {ctl<&F::AirspeedIndicatorSpeed, 2>, kAirspeed, 1920, speedTop(2), kFieldWidth, kFieldHeight, "80",
     "Max Flap Speed (1 - 999)  (Recommend > GREEN)"},
    {ctl<&F::AirspeedMarkingsColor, 2>, kAirspeed, 2895, speedTop(2), 1575, kFieldHeight, {}, kColourTip},
    {ctl<&F::Label2, 2>, kAirspeed, 120, speedTop(3) + kLevel, 1695, kLabelHeight, "Vno"},
    {ctl<&F::AirspeedIndicatorSpeed, 3>, kAirspeed, 1920, speedTop(3), kFieldWidth, kFieldHeight, "140",
     "Maneuvering airspeed (1 - 999) (Recommend > YELLOW)"},
    {ctl<&F::AirspeedMarkingsColor, 3>, kAirspeed, 2895, speedTop(3), 1575, kFieldHeight, {}, kColourTip},
    {ctl<&F::Label2, 3>, kAirspeed, 120, speedTop(4) + kLevel, 1695, kLabelHeight, "Vne"},
    {ctl<&F::AirspeedIndicatorSpeed, 4>, kAirspeed, 1920, speedTop(4), kFieldWidth, kFieldHeight, "210",
     "Do Not exceed (1 - 999) (Recommend > RED)"},
    {ctl<&F::AirspeedMarkingsColor, 4>, kAirspeed, 2895, speedTop(4), 1575, kFieldHeight, {}, kColourTip},
    {ctl<&F::Label2, 4>, kAirspeed, 120, speedTop(5) + kLevel, kFieldWidth, kLabelHeight, "Maximum"},
    {ctl<&F::Label2, 5>, kAirspeed, 1005, speedTop(5) + kLevel, kFieldWidth, kLabelHeight, "Indicator"},
    {ctl<&F::AirspeedIndicatorSpeed, 5>, kAirspeed, 1920, speedTop(5), kFieldWidth, kFieldHeight, "240",
     "The maximum value of the indicator (1 - 999)"},

    {ctl<&F::Label3, 0>, kAirspeed, 5280, speedTop(0) + kLevel, 2175, kLabelHeight, "VERTICAL SPEED"},
    {ctl<&F::VerticalIndicatorSpeed>, kAirspeed, 7560, speedTop(0), kFieldWidth, kFieldHeight, "2000",
     "For best display results, set in increments of 1000.  Set to ZERO to hide the display"},
    {ctl<&F::Label3, 1>, kAirspeed, 5280, speedTop(1) + kLevel, 2175, kLabelHeight, "G METER MAX"},
    {ctl<&F::G_Meter_Max>, kAirspeed, 7560, speedTop(1), kFieldWidth, kFieldHeight, "5",
     "Displays over a 7 G span i.e. 5 will display -2 to 5, ZERO to hide display"},
    {ctl<&F::Label3, 2>, kAirspeed, 5280, speedTop(2) + kLevel, 2175, kLabelHeight, "AOA MAX SCALE"},
    {ctl<&F::AOAMaxScale>, kAirspeed, 7560, speedTop(2), kFieldWidth, kFieldHeight, "40",
     "Maximum Scale Reading (Set to ZERO to disable) (1 - 99)"},
    {ctl<&F::Label3, 3>, kAirspeed, 5280, speedTop(3) + kLevel, 2175, kLabelHeight, "AOA MIN SCALE"},
    {ctl<&F::AOAMinScale>, kAirspeed, 7560, speedTop(3), kFieldWidth, kFieldHeight, "15",
     "Minimum Scale Reading (0 - 99)"},
    {ctl<&F::Label3, 4>, kAirspeed, 5280, speedTop(4) + kLevel, 2175, kLabelHeight, "AOA YELLOW"},
    {ctl<&F::AOAHighYellow>, kAirspeed, 7560, speedTop(4), kFieldWidth, kFieldHeight, "22",
     "Yellow Line Starts (1 - 99)"},
    {ctl<&F::Label3, 5>, kAirspeed, 5280, speedTop(5) + kLevel, 2175, kLabelHeight, "AOA RED"},
    {ctl<&F::AOAHighRed>, kAirspeed, 7560, speedTop(5), kFieldWidth, kFieldHeight, "30",
     "Red Line Starts (1 - 99)"},
    {ctl<&F::EFIS_FilterDisplay>, kAirspeed, 5280, speedTop(6), 2055, kLabelHeight, "Filter Display",
     kFilterTip},

    // ---- "ENGINE MARKING": rows of limits under six column heads; the RPM
    // row has column heads of its own.
    {kEngine, nullptr, kAreaLeft, kAreaTop, kFrameWidth, kFrameHeight, "ENGINE MONITOR"},
    {ctl<&F::Label4, 0>, kEngine, limitLeft(0) - 60, 300, 1035, kLabelHeight, "MAX SCALE", {}, &kCentred},
    {ctl<&F::Label4, 1>, kEngine, limitLeft(1) - 60, 300, 1035, kLabelHeight, "RED (HIGH)", {}, &kCentred},
    {ctl<&F::Label4, 2>, kEngine, limitLeft(2) - 60, 300, 1035, kLabelHeight, "YELLOW", {}, &kCentred},
    {ctl<&F::Label4, 3>, kEngine, limitLeft(3) - 60, 300, 1035, kLabelHeight, "YELLOW", {}, &kCentred},
    {ctl<&F::Label4, 4>, kEngine, limitLeft(4) - 60, 300, 1035, kLabelHeight, "RED (LOW)", {}, &kCentred},
    {ctl<&F::Label4, 5>, kEngine, limitLeft(5) - 60, 300, 1035, kLabelHeight, "MIN SCALE", {}, &kCentred},
    {ctl<&F::Label5, 0>, kEngine, 120, limitTop(0) + kLevel, 1215, kLabelHeight, "MAN PRES"},
    {ctl<&F::ManPresMax>, kEngine, limitLeft(0), limitTop(0), kFieldWidth, kFieldHeight, "30", kMaxTip},
    {ctl<&F::ManPresHighRed>, kEngine, limitLeft(1), limitTop(0), kFieldWidth, kFieldHeight, "17"},
    {ctl<&F::ManPresHighYellow>, kEngine, limitLeft(2), limitTop(0), kFieldWidth, kFieldHeight, "16"},
    {ctl<&F::ManPresMin>, kEngine, limitLeft(5), limitTop(0), kFieldWidth, kFieldHeight, "0"},
    {ctl<&F::Label5, 1>, kEngine, 120, limitTop(1) + kLevel, 1215, kLabelHeight, "Oil Temp"},
    {ctl<&F::OilTempMax>, kEngine, limitLeft(0), limitTop(1), kFieldWidth, kFieldHeight, "300", kMaxTip},
    {ctl<&F::OilTempHighRed>, kEngine, limitLeft(1), limitTop(1), kFieldWidth, kFieldHeight, "260"},
    {ctl<&F::OilTempHighYellow>, kEngine, limitLeft(2), limitTop(1), kFieldWidth, kFieldHeight, "240"},
    {ctl<&F::OilTempLowYellow>, kEngine, limitLeft(3), limitTop(1), kFieldWidth, kFieldHeight, "140"},
    {ctl<&F::OilTempLowRED>, kEngine, limitLeft(4), limitTop(1), kFieldWidth, kFieldHeight, "100"},
    {ctl<&F::Label5, 2>, kEngine, 120, limitTop(2) + kLevel, 1215, kLabelHeight, "Oil Pres"},
    {ctl<&F::OilPresMax>, kEngine, limitLeft(0), limitTop(2), kFieldWidth, kFieldHeight, "100", kMaxTip},
    {ctl<&F::OilPresHighRed>, kEngine, limitLeft(1), limitTop(2), kFieldWidth, kFieldHeight, "80"},
    {ctl<&F::OilPresHighYellow>, kEngine, limitLeft(2), limitTop(2), kFieldWidth, kFieldHeight, "70"},
    {ctl<&F::OilPresLowYellow>, kEngine, limitLeft(3), limitTop(2), kFieldWidth, kFieldHeight, "25"},
    {ctl<&F::OilPresLowRed>, kEngine, limitLeft(4), limitTop(2), kFieldWidth, kFieldHeight, "15"},
    {ctl<&F::Label5, 3>, kEngine, 120, limitTop(3) + kLevel, 1215, kLabelHeight, "Voltage"},
    {ctl<&F::VoltageMax>, kEngine, limitLeft(0), limitTop(3), kFieldWidth, kFieldHeight, "20", kMaxTip},
    {ctl<&F::VoltageHighRed>, kEngine, limitLeft(1), limitTop(3), kFieldWidth, kFieldHeight, "17"},
    {ctl<&F::VoltageHighYellow>, kEngine, limitLeft(2), limitTop(3), kFieldWidth, kFieldHeight, "16"},
    {ctl<&F::VoltageLowYellow>, kEngine, limitLeft(3), limitTop(3), kFieldWidth, kFieldHeight, "12"},
    {ctl<&F::VoltageLowRed>, kEngine, limitLeft(4), limitTop(3), kFieldWidth, kFieldHeight, "10"},
    {ctl<&F::Label5, 4>, kEngine, 120, limitTop(4) + kLevel, 1215, kLabelHeight, "AMPS"},
    {ctl<&F::AmpsScaleMax>, kEngine, limitLeft(0), limitTop(4), kFieldWidth, kFieldHeight, "60", kMaxTip},
    {ctl<&F::AmpsHighRed>, kEngine, limitLeft(1), limitTop(4), kFieldWidth, kFieldHeight, "50"},
    {ctl<&F::AmpsHighYellow>, kEngine, limitLeft(2), limitTop(4), kFieldWidth, kFieldHeight, "40"},
    {ctl<&F::AmpsLowYellow>, kEngine, limitLeft(3), limitTop(4), kFieldWidth, kFieldHeight, "1"},
    {ctl<&F::AmpsLowRed>, kEngine, limitLeft(4), limitTop(4), kFieldWidth, kFieldHeight, "-1"},
    {ctl<&F::Label5, 5>, kEngine, 120, limitTop(5) + kLevel, 1215, kLabelHeight, "FuelPres"},
    {ctl<&F::FuelPresMax>, kEngine, limitLeft(0), limitTop(5), kFieldWidth, kFieldHeight, "10", kMaxTip},
    {ctl<&F::FuelPresHighRed>, kEngine, limitLeft(1), limitTop(5), kFieldWidth, kFieldHeight, "9"},
    {ctl<&F::FuelPresHighYellow>, kEngine, limitLeft(2), limitTop(5), kFieldWidth, kFieldHeight, "9"},
    {ctl<&F::FuelPresLowYellow>, kEngine, limitLeft(3), limitTop(5), kFieldWidth, kFieldHeight, "3"},
    {ctl<&F::FuelPresLowRed>, kEngine, limitLeft(4), limitTop(5), kFieldWidth, kFieldHeight, "2"},
    {ctl<&F::Label5, 6>, kEngine, 120, limitTop(6) + kLevel, 1215, kLabelHeight, "FuelFlow"},
    {ctl<&F::FuelFlowMax>, kEngine, limitLeft(0), limitTop(6), kFieldWidth, kFieldHeight, "15", kMaxTip},
    {ctl<&F::FuelFlowHighRed>, kEngine, limitLeft(1), limitTop(6), kFieldWidth, kFieldHeight, "14"},
    {ctl<&F::FuelFlowHighYellow>, kEngine, limitLeft(2), limitTop(6), kFieldWidth, kFieldHeight, "14"},
    {ctl<&F::FuelFlowLowYellow>, kEngine, limitLeft(3), limitTop(6), kFieldWidth, kFieldHeight, "2"},
    {ctl<&F::FuelFlowLowRed>, kEngine, limitLeft(4), limitTop(6), kFieldWidth, kFieldHeight, "1"},
    {ctl<&F::Label5, 7>, kEngine, 120, limitTop(7) + kLevel, 1215, kLabelHeight, "Fuel Left"},
    {ctl<&F::FuelLeftMax>, kEngine, limitLeft(0), limitTop(7), kFieldWidth, kFieldHeight, "25", kMaxTip},
    {ctl<&F::FuelLeftYellow>, kEngine, limitLeft(3), limitTop(7), kFieldWidth, kFieldHeight, "8"},
    {ctl<&F::FuelLeftRed>, kEngine, limitLeft(4), limitTop(7), kFieldWidth, kFieldHeight, "4"},
    {ctl<&F::Label5, 8>, kEngine, 120, limitTop(8) + kLevel, 1215, kLabelHeight, "Fuel Right"},
    {ctl<&F::FuelRightMax>, kEngine, limitLeft(0), limitTop(8), kFieldWidth, kFieldHeight, "25", kMaxTip},
    {ctl<&F::FuelRightYellow>, kEngine, limitLeft(3), limitTop(8), kFieldWidth, kFieldHeight, "8"},
    {ctl<&F::FuelRightRed>, kEngine, limitLeft(4), limitTop(8), kFieldWidth, kFieldHeight, "4"},
    {ctl<&F::Label5, 9>, kEngine, 120, limitTop(9) + kLevel, 1215, kLabelHeight, "CHT"},
    {ctl<&F::CHTMax>, kEngine, limitLeft(0), limitTop(9), kFieldWidth, kFieldHeight, "550", kMaxTip},
    {ctl<&F::CHTHighRed>, kEngine, limitLeft(1), limitTop(9), kFieldWidth, kFieldHeight, "450"},
    {ctl<&F::CHTHighYellow>, kEngine, limitLeft(2), limitTop(9), kFieldWidth, kFieldHeight, "425"},
    {ctl<&F::CHTMin>, kEngine, limitLeft(5), limitTop(9), kFieldWidth, kFieldHeight, "150"},
    {ctl<&F::Label5, 10>, kEngine, 120, limitTop(10) + kLevel, 1215, kLabelHeight, "EGT"},
    {ctl<&F::EGTMax>, kEngine, limitLeft(0), limitTop(10), kFieldWidth, kFieldHeight, "1600", kMaxTip},
    {ctl<&F::EGTHighRed>, kEngine, limitLeft(1), limitTop(10), kFieldWidth, kFieldHeight, "1500"},
    {ctl<&F::EGTHighYellow>, kEngine, limitLeft(2), limitTop(10), kFieldWidth, kFieldHeight, "1400"},
    {ctl<&F::EGTMin>, kEngine, limitLeft(5), limitTop(10), kFieldWidth, kFieldHeight, "800"},
    {ctl<&F::Line1>, kEngine, 120, 1005, 7575, 15},
    {ctl<&F::Label6, 0>, kEngine, limitLeft(0) - 60, 4905, 1035, kLabelHeight, "MAX SCALE", {}, &kCentred},
    {ctl<&F::Label6, 1>, kEngine, limitLeft(1) - 60, 4905, 1035, kLabelHeight, "YEL Start", {}, &kCentred},
    {ctl<&F::Label6, 2>, kEngine, limitLeft(2) - 60, 4905, 1035, kLabelHeight, "YEL Stop", {}, &kCentred},
    {ctl<&F::Label6, 3>, kEngine, limitLeft(3) - 60, 4905, 1035, kLabelHeight, "YEL Start", {}, &kCentred},
    {ctl<&F::Label6, 4>, kEngine, limitLeft(4) - 60, 4905, 1035, kLabelHeight, "RED Start", {}, &kCentred},
    {ctl<&F::Label5, 11>, kEngine, 120, 5205 + kLevel, 1215, kLabelHeight, "RPM"},
    {ctl<&F::TachMax>, kEngine, limitLeft(0), 5205, kFieldWidth, kFieldHeight, "3000", kMaxTip},
    {ctl<&F::TachYellowStart>, kEngine, limitLeft(1), 5205, kFieldWidth, kFieldHeight, "2200"},
    {ctl<&F::TachYellowStop>, kEngine, limitLeft(2), 5205, kFieldWidth, kFieldHeight, "2300"},
    {ctl<&F::TachHighYellow>, kEngine, limitLeft(3), 5205, kFieldWidth, kFieldHeight, "2650"},
    {ctl<&F::TachHighRed>, kEngine, limitLeft(4), 5205, kFieldWidth, kFieldHeight, "2700"},
    {ctl<&F::Label7, 0>, kEngine, 8160, 600, 1335, kLabelHeight, "DISPLAY"},
    {ctl<&F::Label7, 1>, kEngine, 8160, 855, 1335, kLabelHeight, "CYLINDERS"},
    {ctl<&F::DisplayCylinders, 0>, kEngine, 8160, 1200, 1215, kLabelHeight, "CYL 1 - 4", kCylinderTip},
    {ctl<&F::DisplayCylinders, 1>, kEngine, 8160, 1560, 1215, kLabelHeight, "CYL 1 - 4", kCylinderTip},
    {ctl<&F::DisplayCylinders, 2>, kEngine, 8160, 1920, 1215, kLabelHeight, "CYL 1 - 4", kCylinderTip},
    {ctl<&F::DisplayCylinders, 3>, kEngine, 8160, 2280, 1215, kLabelHeight, "CYL 1 - 4", kCylinderTip},
    {ctl<&F::DisplayCylinders, 4>, kEngine, 8160, 2640, 1215, kLabelHeight, "CYL 1 - 4", kCylinderTip},
    {ctl<&F::DisplayCylinders, 5>, kEngine, 8160, 3000, 1215, kLabelHeight, "CYL 1 - 4", kCylinderTip},
    {ctl<&F::FilterDisplay>, kEngine, 8160, 3600, 1695, kLabelHeight, "Filter Display", kFilterTip},

    // ---- "GPS".
    {kGps, nullptr, kAreaLeft, kAreaTop, kFrameWidth, kFrameHeight, "GPS"},
    {ctl<&F::Label8, 0>, kGps, 240, 450 + kLevel, 2055, kLabelHeight, "Terrain Alert Height"},
    {ctl<&F::TerrainAlertAltitude>, kGps, 2400, 450, kFieldWidth, kFieldHeight, "200", kTerrainTip},
    {ctl<&F::Label8, 1>, kGps, 3480, 450 + kLevel, 1455, kLabelHeight, "TERRAIN ALERT"},
    // Red while the alert is on.
    {ctl<&F::TerrainAlertIndicator>, kGps, 5040, 510, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},

    // ---- "MODE C".
    {kModeC, nullptr, kAreaLeft, kAreaTop, kFrameWidth, kFrameHeight, "MODE C"},
    {ctl<&F::ModeCInstalled>, kModeC, 240, 300, 2055, kLabelHeight, "Mode C Installed",
     "The Output unit is installed to send GrayCode to the Transponder"},
    {ctl<&F::Label11, 0>, kModeC, kBlockA, 720, 900, kLabelHeight, "ALTITUDE >", {}, &kRightAligned},
    {ctl<&F::Label11, 1>, kModeC, kBlockA + 1020, 720, kFieldWidth, kLabelHeight, "ADD (ft)"},
    {ctl<&F::Label9, 0>, kModeC, kBlockA, correctionTop(0) + kLevel, 900, kLabelHeight, "-2,500", {},
     &kRightAligned},
    {ctl<&F::ModeCCorrection, 0>, kModeC, kBlockA + 1020, correctionTop(0), kFieldWidth, kFieldHeight, "0",
     kCorrectionTip},
    {ctl<&F::Label9, 1>, kModeC, kBlockA, correctionTop(1) + kLevel, 900, kLabelHeight, "0", {},
     &kRightAligned},
    {ctl<&F::ModeCCorrection, 1>, kModeC, kBlockA + 1020, correctionTop(1), kFieldWidth, kFieldHeight, "0",
     kCorrectionTip},
    {ctl<&F::Label9, 2>, kModeC, kBlockA, correctionTop(2) + kLevel, 900, kLabelHeight, "2,500", {},
     &kRightAligned},
    {ctl<&F::ModeCCorrection, 2>, kModeC, kBlockA + 1020, correctionTop(2), kFieldWidth, kFieldHeight, "0",
     kCorrectionTip},
    {ctl<&F::Label9, 3>, kModeC, kBlockA, correctionTop(3) + kLevel, 900, kLabelHeight, "5,000", {},
     &kRightAligned},
    {ctl<&F::ModeCCorrection, 3>, kModeC, kBlockA + 1020, correctionTop(3), kFieldWidth, kFieldHeight, "0",
     kCorrectionTip},
    {ctl<&F::Label9, 4>, kModeC, kBlockA, correctionTop(4) + kLevel, 900, kLabelHeight, "7,500", {},
     &kRightAligned},
    {ctl<&F::ModeCCorrection, 4>, kModeC, kBlockA + 1020, correctionTop(4), kFieldWidth, kFieldHeight, "0",
     kCorrectionTip},
    {ctl<&F::Label9, 5>, kModeC, kBlockA, correctionTop(5) + kLevel, 900, kLabelHeight, "10,000", {},
     &kRightAligned},
    {ctl<&F::ModeCCorrection, 5>, kModeC, kBlockA + 1020, correctionTop(5), kFieldWidth, kFieldHeight, "0",
     kCorrectionTip},
    {ctl<&F::Label9, 6>, kModeC, kBlockA, correctionTop(6) + kLevel, 900, kLabelHeight, "12,500", {},
     &kRightAligned},
    {ctl<&F::ModeCCorrection, 6>, kModeC, kBlockA + 1020, correctionTop(6), kFieldWidth, kFieldHeight, "0",
     kCorrectionTip},
    {ctl<&F::Label9, 7>, kModeC, kBlockA, correctionTop(7) + kLevel, 900, kLabelHeight, "15,000", {},
     &kRightAligned},
    {ctl<&F::ModeCCorrection, 7>, kModeC, kBlockA + 1020, correctionTop(7), kFieldWidth, kFieldHeight, "0",
     kCorrectionTip},
    {ctl<&F::Label9, 8>, kModeC, kBlockA, correctionTop(8) + kLevel, 900, kLabelHeight, "17,500", {},
     &kRightAligned},
    {ctl<&F::ModeCCorrection, 8>, kModeC, kBlockA + 1020, correctionTop(8), kFieldWidth, kFieldHeight, "0",
     kCorrectionTip},
    {ctl<&F::Label11, 2>, kModeC, kBlockB, 720, 900, kLabelHeight, "ALTITUDE >", {}, &kRightAligned},
    {ctl<&F::Label11, 3>, kModeC, kBlockB + 1020, 720, kFieldWidth, kLabelHeight, "ADD (ft)"},
    {ctl<&F::Label9, 9>, kModeC, kBlockB, correctionTop(0) + kLevel, 900, kLabelHeight, "20,000", {},
     &kRightAligned},
    {ctl<&F::ModeCCorrection, 9>, kModeC, kBlockB + 1020, correctionTop(0), kFieldWidth, kFieldHeight, "0",
     kCorrectionTip},
    {ctl<&F::Label9, 10>, kModeC, kBlockB, correctionTop(1) + kLevel, 900, kLabelHeight, "22,500", {},
     &kRightAligned},
    {ctl<&F::ModeCCorrection, 10>, kModeC, kBlockB + 1020, correctionTop(1), kFieldWidth, kFieldHeight, "0",
     kCorrectionTip},
    {ctl<&F::Label9, 11>, kModeC, kBlockB, correctionTop(2) + kLevel, 900, kLabelHeight, "25,000", {},
     &kRightAligned},
    {ctl<&F::ModeCCorrection, 11>, kModeC, kBlockB + 1020, correctionTop(2), kFieldWidth, kFieldHeight, "0",
     kCorrectionTip},
    {ctl<&F::Label9, 12>, kModeC, kBlockB, correctionTop(3) + kLevel, 900, kLabelHeight, "27,500", {},
     &kRightAligned},
    {ctl<&F::ModeCCorrection, 12>, kModeC, kBlockB + 1020, correctionTop(3), kFieldWidth, kFieldHeight, "0",
     kCorrectionTip},
    {ctl<&F::Label9, 13>, kModeC, kBlockB, correctionTop(4) + kLevel, 900, kLabelHeight, "30,000", {},
     &kRightAligned},
    {ctl<&F::ModeCCorrection, 13>, kModeC, kBlockB + 1020, correctionTop(4), kFieldWidth, kFieldHeight, "0",
     kCorrectionTip},
    {ctl<&F::Label9, 14>, kModeC, kBlockB, correctionTop(5) + kLevel, 900, kLabelHeight, "32,500", {},
     &kRightAligned},
    {ctl<&F::ModeCCorrection, 14>, kModeC, kBlockB + 1020, correctionTop(5), kFieldWidth, kFieldHeight, "0",
     kCorrectionTip},
    {ctl<&F::Label9, 15>, kModeC, kBlockB, correctionTop(6) + kLevel, 900, kLabelHeight, "35,000", {},
     &kRightAligned},
    {ctl<&F::ModeCCorrection, 15>, kModeC, kBlockB + 1020, correctionTop(6), kFieldWidth, kFieldHeight, "0",
     kCorrectionTip},
    {ctl<&F::Label9, 16>, kModeC, kBlockB, correctionTop(7) + kLevel, 900, kLabelHeight, "37,500", {},
     &kRightAligned},
    {ctl<&F::ModeCCorrection, 16>, kModeC, kBlockB + 1020, correctionTop(7), kFieldWidth, kFieldHeight, "0",
     kCorrectionTip},
    {ctl<&F::Label9, 17>, kModeC, kBlockB, correctionTop(8) + kLevel, 900, kLabelHeight, "40,000", {},
     &kRightAligned},
    {ctl<&F::ModeCCorrection, 17>, kModeC, kBlockB + 1020, correctionTop(8), kFieldWidth, kFieldHeight, "0",
     kCorrectionTip},
    {ctl<&F::Label10, 0>, kModeC, codeLeft(0), 2040, 1215, kLabelHeight, "A1 A2 A4"},
    {ctl<&F::ModeCGrayCode, 0>, kModeC, bitLeft(0, 0), 2400, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::ModeCGrayCode, 1>, kModeC, bitLeft(0, 1), 2400, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::ModeCGrayCode, 2>, kModeC, bitLeft(0, 2), 2400, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::Label10, 1>, kModeC, codeLeft(1), 2040, 1215, kLabelHeight, "B1 B2 B4"},
    {ctl<&F::ModeCGrayCode, 3>, kModeC, bitLeft(1, 0), 2400, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::ModeCGrayCode, 4>, kModeC, bitLeft(1, 1), 2400, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::ModeCGrayCode, 5>, kModeC, bitLeft(1, 2), 2400, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::Label10, 2>, kModeC, codeLeft(2), 2040, 1215, kLabelHeight, "C1 C2 C4"},
    {ctl<&F::ModeCGrayCode, 6>, kModeC, bitLeft(2, 0), 2400, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::ModeCGrayCode, 7>, kModeC, bitLeft(2, 1), 2400, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::ModeCGrayCode, 8>, kModeC, bitLeft(2, 2), 2400, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::Label10, 3>, kModeC, codeLeft(3), 2040, 1215, kLabelHeight, "D1 D2 D4"},
    {ctl<&F::ModeCGrayCode, 9>, kModeC, bitLeft(3, 0), 2400, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::ModeCGrayCode, 10>, kModeC, bitLeft(3, 1), 2400, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::ModeCGrayCode, 11>, kModeC, bitLeft(3, 2), 2400, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::Label12, 0>, kModeC, 4800, 1080, 2175, kLabelHeight, "Pressure Altitude (ft)"},
    {ctl<&F::DataPressureAltitude>, kModeC, 7080, 1080, 1335, kLabelHeight, "ALTITUDE",
     "Altitude before correction is applied", &kNumberReadout},
    {ctl<&F::Label12, 1>, kModeC, 4800, 1455, 2175, kLabelHeight, "Corrected Altitude (ft)"},
    {ctl<&F::ModeCCorrectedAltitude>, kModeC, 7080, 1455, 1335, kLabelHeight, "CORRECTED",
     "Altitude after correction is applied", &kNumberReadout},
    {ctl<&F::Label12, 2>, kModeC, 4800, 2880, 1335, kLabelHeight, "CODE VALID"},
    // The Mode C step and the supervisor paint this lamp through its back colour.
    {ctl<&F::ModeCValid>, kModeC, 6240, 2910, kLampSize, kLampSize, {}, {}, &kBackLamp},
};
// clang-format on

}  // namespace

form13::form13(platform::Scheduler& /*scheduler*/)
    : platform::Screen("form13", "COMM PORT and CONFIGURATION SETTINGS") {
  setSize(kWidth, kHeight);
  platform::applyLayout(*this, kLayout);
  for (std::string_view tab : {"EFIS / AIRSPEED", "ENGINE MARKING", "GPS", "MODE C"}) TabStrip1.addTab(tab);
  Line1.setPoints(120, 1005, 7695, 1005);

  // Built-in choices until the configuration is applied.
  EFIS_FilterDisplay.setValue(1);
  for (platform::CheckBox& c : DisplayCylinders) c.setValue(1);
  FilterDisplay.setValue(1);

  // The screen opens on "EFIS / AIRSPEED"; the tab refresh shows the others.
  for (platform::Frame* f : {&EngineMarkingFrame, &GPS_Frame, &ModeCFrame}) f->setVisible(false);
}

}  // namespace settings
