/*
 * Builds the engine data screen from one constant table of layout rows plus a shared cylinder-grid
 * helper. Each row gives a control, its parent frame (nullptr puts it on the screen itself), then
 * left, top, width and height in twips, then an optional caption, a second descriptive text and a
 * look. Rows nested in a frame use coordinates relative to that frame. The constructor applies the
 * table, fills the engine frame's cylinder grid, sets the two player sliders' ranges and hides the
 * player frame.
 */
#include "screens/form4.h"

#include "screens/data_screen_layout.h"

namespace screens {

namespace {

using namespace layout;
using platform::ctl;
using F = Form4;

// Engine frame: a row of headings over their values, then the cylinder grid.
constexpr int kHeadTop = 240, kValueTop = 510, kCylinderTop = 960;
// Fuel and miscellaneous frames: a heading over a value in each column.
constexpr int kFuelLeft[] = {120, 1160, 2200, 3240, 4280}, kFuelWidth = 960;
// General-purpose columns step by 1360 and leave 100 between neighbours: the fourth, the
// thermocouple, spans 4200 to 5460, inside the 5640-wide MISC frame. The fuel columns above follow
// the same pattern at a 1040 pitch, the fifth ending at 4280 + 960 = 5240 within the 5400-wide
// FUEL frame.
constexpr int kGpLeft[] = {120, 1480, 2840, 4200}, kGpWidth = 1260;
// The contact lamps; the first six carry a number centred above them.
constexpr int kContactLeft[] = {360, 960, 1560, 2160, 2760, 3360, 3960, 4560};
// Moves each 360-wide number left of its lamp's left edge so the number is centred over the lamp.
// That only holds while (360 minus the lamp size) / 2 comes to 82, so changing the lamp size or
// the number width means recomputing this shift. Example: contact 1's lamp starts at 360, so its
// number starts at 278.
constexpr int kNumberShift = 82;
// Lamps are square: every lamp row in the table (the eight contacts, the link light and the parse
// light) uses this for both width and height.
constexpr int kLamp = platform::kLampSize;

// clang-format off
constexpr platform::LayoutRow<Form4> kLayout[] = {
    // Engine values.
    {ctl<&F::Frame1>, nullptr, 120, 120, 11160, 2100},
    {ctl<&F::Label1>, ctl<&F::Frame1>, engineColumn(0), kHeadTop, kEngineColumnWidth, kLabelHeight, "ENTRY TIME", {}, &kHeading},
    {ctl<&F::EMSTime>, ctl<&F::Frame1>, engineColumn(0), kValueTop, kEngineColumnWidth, kValueHeight, {}, "Time from EMS", &kValue},
    {ctl<&F::Label2>, ctl<&F::Frame1>, engineColumn(1), kHeadTop, kEngineColumnWidth, kLabelHeight, "RPM", {}, &kHeading},
    {ctl<&F::EMSRPM>, ctl<&F::Frame1>, engineColumn(1), kValueTop, kEngineColumnWidth, kValueHeight, {}, {}, &kValue},
    {ctl<&F::Label3>, ctl<&F::Frame1>, engineColumn(2), kHeadTop, kEngineColumnWidth, kLabelHeight, "MAN PRES", {}, &kHeading},
    {ctl<&F::EMSManPres>, ctl<&F::Frame1>, engineColumn(2), kValueTop, kEngineColumnWidth, kValueHeight, {}, {}, &kValue},
    {ctl<&F::Label4>, ctl<&F::Frame1>, engineColumn(3), kHeadTop, kEngineColumnWidth, kLabelHeight, "OIL TEMP", {}, &kHeading},
    {ctl<&F::EMSOilTemp>, ctl<&F::Frame1>, engineColumn(3), kValueTop, kEngineColumnWidth, kValueHeight, {}, {}, &kValue},
    {ctl<&F::Label5>, ctl<&F::Frame1>, engineColumn(4), kHeadTop, kEngineColumnWidth, kLabelHeight, "OIL PRES", {}, &kHeading},
    {ctl<&F::EMSOilPres>, ctl<&F::Frame1>, engineColumn(4), kValueTop, kEngineColumnWidth, kValueHeight, {}, {}, &kValue},
    {ctl<&F::Label6>, ctl<&F::Frame1>, engineColumn(5), kHeadTop, kEngineColumnWidth, kLabelHeight, "VOLTS", {}, &kHeading},
    {ctl<&F::EMSVoltage>, ctl<&F::Frame1>, engineColumn(5), kValueTop, kEngineColumnWidth, kValueHeight, {}, {}, &kValue},
    {ctl<&F::Label7>, ctl<&F::Frame1>, engineColumn(6), kHeadTop, kEngineColumnWidth, kLabelHeight, "AMPS", {}, &kHeading},
    {ctl<&F::EMSAmps>, ctl<&F::Frame1>, engineColumn(6), kValueTop, kEngineColumnWidth, kValueHeight, {}, {}, &kValue},
    {ctl<&F::Label8>, ctl<&F::Frame1>, engineColumn(7), kHeadTop, kEngineColumnWidth, kLabelHeight, "HOBBS TIME", {}, &kHeading},
    {ctl<&F::HobbsTime>, ctl<&F::Frame1>, engineColumn(7), kValueTop, kEngineColumnWidth, kValueHeight, {}, "Time from EMS", &kValue},
    {ctl<&F::Label9>, ctl<&F::Frame1>, engineColumn(8), kHeadTop, kEngineColumnWidth, kLabelHeight, "TACH TIME", {}, &kHeading},
    {ctl<&F::TachTime>, ctl<&F::Frame1>, engineColumn(8), kValueTop, kEngineColumnWidth, kValueHeight, {}, "Time from EMS", &kValue},

    // Fuel.
    {ctl<&F::Frame2>, nullptr, 120, 2340, 5400, 1020, "FUEL"},
    {ctl<&F::Label18>, ctl<&F::Frame2>, kFuelLeft[0], 300, kFuelWidth, kLabelHeight, "PRESSURE", {}, &kHeading},
    {ctl<&F::EMSFuelPressure>, ctl<&F::Frame2>, kFuelLeft[0], 570, kFuelWidth, kValueHeight, {}, {}, &kValue},
    {ctl<&F::Label19>, ctl<&F::Frame2>, kFuelLeft[1], 300, kFuelWidth, kLabelHeight, "FLOW", {}, &kHeading},
    {ctl<&F::EMSFuelFlow>, ctl<&F::Frame2>, kFuelLeft[1], 570, kFuelWidth, kValueHeight, {}, {}, &kValue},
    {ctl<&F::Label20>, ctl<&F::Frame2>, kFuelLeft[2], 300, kFuelWidth, kLabelHeight, "QTY 1", {}, &kHeading},
    {ctl<&F::EMSQuantity1>, ctl<&F::Frame2>, kFuelLeft[2], 570, kFuelWidth, kValueHeight, {}, {}, &kValue},
    {ctl<&F::Label21>, ctl<&F::Frame2>, kFuelLeft[3], 300, kFuelWidth, kLabelHeight, "QTY 2", {}, &kHeading},
    {ctl<&F::EMSQuantity2>, ctl<&F::Frame2>, kFuelLeft[3], 570, kFuelWidth, kValueHeight, {}, {}, &kValue},
    {ctl<&F::Label22>, ctl<&F::Frame2>, kFuelLeft[4], 300, kFuelWidth, kLabelHeight, "REMAIN", {}, &kHeading},
    {ctl<&F::EMSFuelRemaining>, ctl<&F::Frame2>, kFuelLeft[4], 570, kFuelWidth, kValueHeight, {}, {}, &kValue},

    // General-purpose inputs, thermocouple and contacts; contacts 7 and 8
    // have no number of their own. The lamps are dark green while off.
    {ctl<&F::Frame3>, nullptr, 5640, 2340, 5640, 1740, "MISC"},
    {ctl<&F::Label23>, ctl<&F::Frame3>, kGpLeft[0], 300, kGpWidth, kLabelHeight, "GP1", {}, &kHeading},
    {ctl<&F::EMSGP1>, ctl<&F::Frame3>, kGpLeft[0], 570, kGpWidth, kValueHeight, {}, {}, &kValue},
    {ctl<&F::Label24>, ctl<&F::Frame3>, kGpLeft[1], 300, kGpWidth, kLabelHeight, "GP2", {}, &kHeading},
    {ctl<&F::EMSGP2>, ctl<&F::Frame3>, kGpLeft[1], 570, kGpWidth, kValueHeight, {}, {}, &kValue},
    {ctl<&F::Label25>, ctl<&F::Frame3>, kGpLeft[2], 300, kGpWidth, kLabelHeight, "GP3", {}, &kHeading},
    {ctl<&F::EMSGP3>, ctl<&F::Frame3>, kGpLeft[2], 570, kGpWidth, kValueHeight, {}, {}, &kValue},
    {ctl<&F::Label26>, ctl<&F::Frame3>, kGpLeft[3], 300, kGpWidth, kLabelHeight, "Temp", {}, &kHeading},
    {ctl<&F::EMSGPThermocouple>, ctl<&F::Frame3>, kGpLeft[3], 570, kGpWidth, kValueHeight, {}, {}, &kValue},
    {ctl<&F::Label27>, ctl<&F::Frame3>, kContactLeft[0] - kNumberShift, 1000, 360, kLabelHeight, "1", {}, &kHeading},
    {ctl<&F::Label28>, ctl<&F::Frame3>, kContactLeft[1] - kNumberShift, 1000, 360, kLabelHeight, "2", {}, &kHeading},
    {ctl<&F::Label29>, ctl<&F::Frame3>, kContactLeft[2] - kNumberShift, 1000, 360, kLabelHeight, "3", {}, &kHeading},
    {ctl<&F::Label30>, ctl<&F::Frame3>, kContactLeft[3] - kNumberShift, 1000, 360, kLabelHeight, "4", {}, &kHeading},
    {ctl<&F::Label31>, ctl<&F::Frame3>, kContactLeft[4] - kNumberShift, 1000, 360, kLabelHeight, "5", {}, &kHeading},
    {ctl<&F::Label32>, ctl<&F::Frame3>, kContactLeft[5] - kNumberShift, 1000, 360, kLabelHeight, "6", {}, &kHeading},
    {ctl<&F::EMS_Contact, 0>, ctl<&F::Frame3>, kContactLeft[0], 1290, kLamp, kLamp, {}, {}, &platform::kDarkGreenLamp},
    {ctl<&F::EMS_Contact, 1>, ctl<&F::Frame3>, kContactLeft[1], 1290, kLamp, kLamp, {}, {}, &platform::kDarkGreenLamp},
    {ctl<&F::EMS_Contact, 2>, ctl<&F::Frame3>, kContactLeft[2], 1290, kLamp, kLamp, {}, {}, &platform::kDarkGreenLamp},
    {ctl<&F::EMS_Contact, 3>, ctl<&F::Frame3>, kContactLeft[3], 1290, kLamp, kLamp, {}, {}, &platform::kDarkGreenLamp},
    {ctl<&F::EMS_Contact, 4>, ctl<&F::Frame3>, kContactLeft[4], 1290, kLamp, kLamp, {}, {}, &platform::kDarkGreenLamp},
    {ctl<&F::EMS_Contact, 5>, ctl<&F::Frame3>, kContactLeft[5], 1290, kLamp, kLamp, {}, {}, &platform::kDarkGreenLamp},
    {ctl<&F::EMS_Contact, 6>, ctl<&F::Frame3>, kContactLeft[6], 1290, kLamp, kLamp, {}, {}, &platform::kDarkGreenLamp},
    {ctl<&F::EMS_Contact, 7>, ctl<&F::Frame3>, kContactLeft[7], 1290, kLamp, kLamp, {}, {}, &platform::kDarkGreenLamp},

    // Engine link light (its back colour copies the main window's engine
    // light) and the doors.
    {ctl<&F::EMS_CommOK>, nullptr, 240, 3645, kLamp, kLamp, {}, {}, &platform::kBackLamp},
    {ctl<&F::Label35>, nullptr, 480, 3615, 960, kLabelHeight, "EMS COMM", {}, &kLeftHeading},
    {ctl<&F::Command1>, nullptr, 1560, 3540, 1560, kButtonHeight, "RETURN"},
    {ctl<&F::Command4>, nullptr, 3240, 3540, 2280, kButtonHeight, "ENGINE INSTRUMENTS", "Click to view the EFIS Screen"},

    // Engine file player.
    {ctl<&F::FILE_OPS>, nullptr, 120, 4200, 11160, 1920, "FILES"},
    {ctl<&F::DataFileName>, ctl<&F::FILE_OPS>, 120, 300, 5400, kValueHeight, {}, {}, &kFileName},
    {ctl<&F::Label34>, ctl<&F::FILE_OPS>, 5640, 315, 720, kLabelHeight, "Length", {}, &kRightHeading},
    {ctl<&F::RecordLength>, ctl<&F::FILE_OPS>, 6420, 300, 720, kValueHeight, "0", "Record Length (how many characters in this record)", &kValue},
    {ctl<&F::DataParseCorrectly>, ctl<&F::FILE_OPS>, 7380, 345, kLamp, kLamp, {}, {}, &platform::kBrightGreenLamp},
    {ctl<&F::DataPointerSlider>, ctl<&F::FILE_OPS>, 120, 660, 10920, 420},
    {ctl<&F::Label33>, ctl<&F::FILE_OPS>, 120, 1200, 2760, kLabelHeight, "RECORD #    OF     RECORDS", {}, &kLeftHeading},
    {ctl<&F::RecordPointer>, ctl<&F::FILE_OPS>, 120, 1500, 1200, kValueHeight, "0", "Current Record displayed", &kValue},
    {ctl<&F::RecordCount>, ctl<&F::FILE_OPS>, 1560, 1500, 1320, kValueHeight, "0", {}, &kValue},
    {ctl<&F::PlaybackSpeed>, ctl<&F::FILE_OPS>, 3120, 1200, 3480, 420},
    {ctl<&F::FastSpeedButton>, ctl<&F::FILE_OPS>, 6840, 1200, 960, kButtonHeight, "FAST"},
    {ctl<&F::MedSpeedButton>, ctl<&F::FILE_OPS>, 7920, 1200, 1800, kButtonHeight, "PLAYBACK SPEED"},
    {ctl<&F::StopSpeedButton>, ctl<&F::FILE_OPS>, 9840, 1200, 960, kButtonHeight, "STOP"},
};
// clang-format on

}  // namespace

// The player timer is built with an interval of 1000 and a false third argument, in line with it
// staying idle until a speed control starts it. It is the only member here that takes the
// scheduler.
Form4::Form4(platform::Scheduler& scheduler)
    : platform::Screen("Form4", "DYNON EMS 10"),
      PlaybackSpeedTimer(scheduler, "PlaybackSpeedTimer", 1000, false) {
  // The screen is 11400 by 6240. The full-width frames run from 120 to 11280, leaving 120 on each
  // side, and the player frame, the lowest, ends at 4200 + 1920 = 6120, which leaves 120 above the
  // bottom edge.
  setSize(11400, 6240);
  // Places every table row. The cylinder grid is laid out afterwards into Frame1, below the
  // heading row at 240 and the value row at 510, from kCylinderTop = 960 down inside the 2100-high
  // frame. The grid's CHT and EGT captions, cylinder numbers and value labels have no rows of
  // their own in the table; only the helper places them.
  platform::applyLayout(*this, kLayout);
  // The cylinder grid of the engine frame.
  layoutCylinderGrid({.frame = &Frame1,
                      .chtCaption = &Label10,
                      .egtCaption = &Label11,
                      .numbers = {&Label12, &Label13, &Label14, &Label15, &Label16, &Label17},
                      .cht = {&EMSCHT1, &EMSCHT2, &EMSCHT3, &EMSCHT4, &EMSCHT5, &EMSCHT6},
                      .egt = {&EMSEGT1, &EMSEGT2, &EMSEGT3, &EMSEGT4, &EMSEGT5, &EMSEGT6}},
                     kCylinderTop);

  // The player's record positions run over the loaded file (the loader sets
  // the maximum); its speed positions from 0 (stopped) to 9 (fastest), 10
  // leaving the timer alone. It is hidden while the engine data come from the
  // port, the built-in source.
  DataPointerSlider.setMax(1);
  // The top of the range, 10, is a position in its own right, so the range has to reach it
  // alongside the nine stepping speeds from 0.
  PlaybackSpeed.setMax(10);
  // Small and large change are both 1, so arrow clicks and clicks on the track each move exactly
  // one speed position and never skip over intermediate speeds.
  PlaybackSpeed.setSmallChange(1);
  PlaybackSpeed.setLargeChange(1);
  // The frame starts hidden. Its rows are children of FILE_OPS in the table, so the file name,
  // record readouts, both sliders and the three speed buttons are hidden along with it.
  FILE_OPS.setVisible(false);
}

}  // namespace screens
