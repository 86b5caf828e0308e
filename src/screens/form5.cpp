/*
 * Builds the second engine data screen from a constant layout table and the shared cylinder-grid
 * helper. It has flight and fuel frames across the top, then the engine frame with its cylinder
 * grid, then a frame with the stream header, its link light and six auxiliary inputs, the two
 * doors, and a file frame with a name, a record count and a record slider. Rows nested in a frame
 * use coordinates relative to it. Headings may take two lines: the first at 285, the second at 540
 * and the value at 840, so FUEL over FLOW heads the fuel flow. There is no playback speed control
 * or timer.
 */
#include "screens/form5.h"

#include "screens/data_screen_layout.h"

namespace screens {

namespace {

using namespace layout;
using platform::ctl;
using F = Form5;

// Flight and fuel frames: columns of 1100 at a pitch of 1180.
constexpr int kSmallLeft[] = {120, 1300, 2480, 3660, 4840, 6020}, kSmallWidth = 1100;
// Miscellaneous frame: the header readout with its light, then six inputs.
constexpr int kAuxLeft[] = {2160, 3200, 4240, 5280, 6320, 7360}, kAuxWidth = 960;
// Frames with headings of up to two lines over their values.
constexpr int kHeadTop1 = 285, kHeadTop2 = 540, kValueTop = 840;
// Engine frame: nine value columns, then the cylinder grid.
constexpr int kCylinderTop = 1260;

// clang-format off
constexpr platform::LayoutRow<Form5> kLayout[] = {
    // Flight values.
    {ctl<&F::Frame1>, nullptr, 120, 120, 7320, 1260, "FLIGHT"},
    {ctl<&F::Label1>, ctl<&F::Frame1>, kSmallLeft[0], kHeadTop2, kSmallWidth, kLabelHeight, "OAT TEMP", {}, &kHeading},
    {ctl<&F::GROAT>, ctl<&F::Frame1>, kSmallLeft[0], kValueTop, kSmallWidth, kValueHeight, {}, "Outside Air Temp", &kValue},
    {ctl<&F::Label2>, ctl<&F::Frame1>, kSmallLeft[1], kHeadTop2, kSmallWidth, kLabelHeight, "ROC", {}, &kHeading},
    {ctl<&F::GRROC>, ctl<&F::Frame1>, kSmallLeft[1], kValueTop, kSmallWidth, kValueHeight, {}, "Rate Of Climb", &kValue},
    {ctl<&F::Label3>, ctl<&F::Frame1>, kSmallLeft[2], kHeadTop2, kSmallWidth, kLabelHeight, "BARO", {}, &kHeading},
    {ctl<&F::GRBaroSetting>, ctl<&F::Frame1>, kSmallLeft[2], kValueTop, kSmallWidth, kValueHeight, {}, "Barometer setting in inches xx.xx", &kValue},
    {ctl<&F::Label4>, ctl<&F::Frame1>, kSmallLeft[3], kHeadTop2, kSmallWidth, kLabelHeight, "INT TEMP", {}, &kHeading},
    {ctl<&F::GRUnitTemperature>, ctl<&F::Frame1>, kSmallLeft[3], kValueTop, kSmallWidth, kValueHeight, {}, "Internal temperature of GR Unit", &kValue},
    {ctl<&F::Label5>, ctl<&F::Frame1>, kSmallLeft[4], kHeadTop2, kSmallWidth, kLabelHeight, "AIRSPEED", {}, &kHeading},
    {ctl<&F::GRAirspeed>, ctl<&F::Frame1>, kSmallLeft[4], kValueTop, kSmallWidth, kValueHeight, {}, "Airspeed in units from GR", &kValue},
    {ctl<&F::Label6>, ctl<&F::Frame1>, kSmallLeft[5], kHeadTop2, kSmallWidth, kLabelHeight, "ALTITUDE", {}, &kHeading},
    {ctl<&F::GRAltitude>, ctl<&F::Frame1>, kSmallLeft[5], kValueTop, kSmallWidth, kValueHeight, {}, "Altitude in Feet  ", &kValue},

    // Fuel: fuel flow, fuel remaining and time remaining.
    {ctl<&F::Frame3>, nullptr, 7560, 120, 3720, 1260, "FUEL"},
    {ctl<&F::Label7>, ctl<&F::Frame3>, kSmallLeft[0], kHeadTop1, kSmallWidth, kLabelHeight, "FUEL", {}, &kHeading},
    {ctl<&F::Label8>, ctl<&F::Frame3>, kSmallLeft[2], kHeadTop1, kSmallWidth, kLabelHeight, "TIME", {}, &kHeading},
    {ctl<&F::Label9>, ctl<&F::Frame3>, kSmallLeft[0], kHeadTop2, kSmallWidth, kLabelHeight, "FLOW", {}, &kHeading},
    {ctl<&F::Label10>, ctl<&F::Frame3>, kSmallLeft[1], kHeadTop2, kSmallWidth, kLabelHeight, "REMAIN", {}, &kHeading},
    {ctl<&F::Label11>, ctl<&F::Frame3>, kSmallLeft[2], kHeadTop2, kSmallWidth, kLabelHeight, "REMAIN", {}, &kHeading},
    {ctl<&F::GRFuelFlow>, ctl<&F::Frame3>, kSmallLeft[0], kValueTop, kSmallWidth, kValueHeight, {}, "Fuel flow", &kValue},
    {ctl<&F::GRFuelQuantity>, ctl<&F::Frame3>, kSmallLeft[1], kValueTop, kSmallWidth, kValueHeight, {}, "Fuel remaining", &kValue},
    {ctl<&F::GRTimeRemaining>, ctl<&F::Frame3>, kSmallLeft[2], kValueTop, kSmallWidth, kValueHeight, {}, "Time remaining until fuel exhausted", &kValue},

    // Engine values: timers, oil, speeds, carburettor, voltage and coolant;
    // the cylinder grid follows below them.
    {ctl<&F::Frame2>, nullptr, 120, 1500, 11160, 2400, "ENGINE"},
    {ctl<&F::Label12>, ctl<&F::Frame2>, engineColumn(0), kHeadTop1, kEngineColumnWidth, kLabelHeight, "FLIGHT", {}, &kHeading},
    {ctl<&F::Label13>, ctl<&F::Frame2>, engineColumn(1), kHeadTop1, kEngineColumnWidth, kLabelHeight, "TACH", {}, &kHeading},
    {ctl<&F::Label14>, ctl<&F::Frame2>, engineColumn(2), kHeadTop1, kEngineColumnWidth, kLabelHeight, "OIL", {}, &kHeading},
    {ctl<&F::Label15>, ctl<&F::Frame2>, engineColumn(3), kHeadTop1, kEngineColumnWidth, kLabelHeight, "OIL", {}, &kHeading},
    {ctl<&F::Label16>, ctl<&F::Frame2>, engineColumn(0), kHeadTop2, kEngineColumnWidth, kLabelHeight, "TIME", {}, &kHeading},
    {ctl<&F::GRTime>, ctl<&F::Frame2>, engineColumn(0), kValueTop, kEngineColumnWidth, kValueHeight, {}, "Flight Timer", &kValue},
    {ctl<&F::Label17>, ctl<&F::Frame2>, engineColumn(1), kHeadTop2, kEngineColumnWidth, kLabelHeight, "TIME", {}, &kHeading},
    {ctl<&F::GRHourMeter>, ctl<&F::Frame2>, engineColumn(1), kValueTop, kEngineColumnWidth, kValueHeight, {}, "Hour Meter X.X", &kValue},
    {ctl<&F::Label18>, ctl<&F::Frame2>, engineColumn(2), kHeadTop2, kEngineColumnWidth, kLabelHeight, "TEMP", {}, &kHeading},
    {ctl<&F::GROilTemp>, ctl<&F::Frame2>, engineColumn(2), kValueTop, kEngineColumnWidth, kValueHeight, {}, "Oil Temperature", &kValue},
    {ctl<&F::Label19>, ctl<&F::Frame2>, engineColumn(3), kHeadTop2, kEngineColumnWidth, kLabelHeight, "PRES", {}, &kHeading},
    {ctl<&F::GROilPres>, ctl<&F::Frame2>, engineColumn(3), kValueTop, kEngineColumnWidth, kValueHeight, {}, "Oil Pressure", &kValue},
    {ctl<&F::Label20>, ctl<&F::Frame2>, engineColumn(4), kHeadTop2, kEngineColumnWidth, kLabelHeight, "RPM 1", {}, &kHeading},
    {ctl<&F::GRRPM1>, ctl<&F::Frame2>, engineColumn(4), kValueTop, kEngineColumnWidth, kValueHeight, {}, "Tachometer", &kValue},
    {ctl<&F::Label21>, ctl<&F::Frame2>, engineColumn(5), kHeadTop2, kEngineColumnWidth, kLabelHeight, "RPM 2", {}, &kHeading},
    {ctl<&F::GRRPM2>, ctl<&F::Frame2>, engineColumn(5), kValueTop, kEngineColumnWidth, kValueHeight, {}, "Tachometer", &kValue},
    {ctl<&F::Label22>, ctl<&F::Frame2>, engineColumn(6), kHeadTop2, kEngineColumnWidth, kLabelHeight, "CARB", {}, &kHeading},
    {ctl<&F::GRCarbTemp>, ctl<&F::Frame2>, engineColumn(6), kValueTop, kEngineColumnWidth, kValueHeight, {}, "Carb Temperature", &kValue},
    {ctl<&F::Label23>, ctl<&F::Frame2>, engineColumn(7), kHeadTop2, kEngineColumnWidth, kLabelHeight, "VOLTS", {}, &kHeading},
    {ctl<&F::GRVoltage>, ctl<&F::Frame2>, engineColumn(7), kValueTop, kEngineColumnWidth, kValueHeight, {}, "Volt Meter", &kValue},
    {ctl<&F::Label24>, ctl<&F::Frame2>, engineColumn(8), kHeadTop2, kEngineColumnWidth, kLabelHeight, "COOLANT", {}, &kHeading},
    {ctl<&F::GRCoolantTemp>, ctl<&F::Frame2>, engineColumn(8), kValueTop, kEngineColumnWidth, kValueHeight, {}, "Coolant Temperature", &kValue},

    // The frame header with the link light beside it, and the auxiliary inputs.
    {ctl<&F::Frame4>, nullptr, 120, 4020, 8460, 1260, "MISC"},
    {ctl<&F::Label33>, ctl<&F::Frame4>, 120, kHeadTop2, 1560, kLabelHeight, "HEADER", {}, &kHeading},
    {ctl<&F::HeaderType>, ctl<&F::Frame4>, 120, kValueTop, 1560, kValueHeight, {}, "Data Stream 3 character Header - Used to identify version information.   BRIGHT GREEN - Receiving Comm data", &kValue},
    {ctl<&F::GRValidHeader>, ctl<&F::Frame4>, 1800, kValueTop + 45, platform::kLampSize, platform::kLampSize, {}, {}, &platform::kBackLamp},
    {ctl<&F::Label34>, ctl<&F::Frame4>, kAuxLeft[0], kHeadTop2, kAuxWidth, kLabelHeight, "AUX 1", {}, &kHeading},
    {ctl<&F::GRAux1>, ctl<&F::Frame4>, kAuxLeft[0], kValueTop, kAuxWidth, kValueHeight, {}, {}, &kValue},
    {ctl<&F::Label35>, ctl<&F::Frame4>, kAuxLeft[1], kHeadTop2, kAuxWidth, kLabelHeight, "AUX 2", {}, &kHeading},
    {ctl<&F::GRAux2>, ctl<&F::Frame4>, kAuxLeft[1], kValueTop, kAuxWidth, kValueHeight, {}, {}, &kValue},
    {ctl<&F::Label36>, ctl<&F::Frame4>, kAuxLeft[2], kHeadTop2, kAuxWidth, kLabelHeight, "AUX 3", {}, &kHeading},
    {ctl<&F::GRAux3>, ctl<&F::Frame4>, kAuxLeft[2], kValueTop, kAuxWidth, kValueHeight, {}, {}, &kValue},
    {ctl<&F::Label37>, ctl<&F::Frame4>, kAuxLeft[3], kHeadTop2, kAuxWidth, kLabelHeight, "AUX 4", {}, &kHeading},
    {ctl<&F::GRAux4>, ctl<&F::Frame4>, kAuxLeft[3], kValueTop, kAuxWidth, kValueHeight, {}, {}, &kValue},
    {ctl<&F::Label38>, ctl<&F::Frame4>, kAuxLeft[4], kHeadTop2, kAuxWidth, kLabelHeight, "AUX 5", {}, &kHeading},
    {ctl<&F::GRAux5>, ctl<&F::Frame4>, kAuxLeft[4], kValueTop, kAuxWidth, kValueHeight, {}, {}, &kValue},
    {ctl<&F::Label39>, ctl<&F::Frame4>, kAuxLeft[5], kHeadTop2, kAuxWidth, kLabelHeight, "AUX 6", {}, &kHeading},
    {ctl<&F::GRAux6>, ctl<&F::Frame4>, kAuxLeft[5], kValueTop, kAuxWidth, kValueHeight, {}, {}, &kValue},

    {ctl<&F::Command1>, nullptr, 8820, 4080, 2460, kButtonHeight, "RETURN", "Return to main unit"},
    {ctl<&F::Command4>, nullptr, 8820, 4680, 2460, kButtonHeight, "ENGINE INSTRUMENTS", "Click to view the EFIS Screen"},

    // The loaded engine file: the loader writes its name, count and slider range.
    {ctl<&F::Frame5>, nullptr, 120, 5400, 11160, 1140, "FILES"},
    {ctl<&F::DataFileName>, ctl<&F::Frame5>, 120, 300, 5400, kValueHeight, {}, {}, &kFileName},
    {ctl<&F::Label40>, ctl<&F::Frame5>, 5640, 315, 960, kLabelHeight, "RECORDS", {}, &kRightHeading},
    {ctl<&F::RecordCount>, ctl<&F::Frame5>, 6720, 300, 1200, kValueHeight, "0", {}, &kValue},
    {ctl<&F::DataPointerSlider>, ctl<&F::Frame5>, 120, 660, 10920, 360},
};
// clang-format on

}  // namespace

// The scheduler parameter is unnamed and unused because this screen owns no timer. The column
// tables keep fixed gaps. The small columns step by 1180 with a width of 1100, so the sixth flight
// column ends at 6020 + 1100 = 7120 inside the 7320-wide FLIGHT frame. The fuel frame uses only
// the first three columns, ending at 3580 within its 3720. The auxiliary columns step by 1040, and
// the sixth ends at 8320 inside the 8460-wide MISC frame. The header readout (120 to 1680) and its
// light at 1800 stand to their left.
Form5::Form5(platform::Scheduler& /*scheduler*/) : platform::Screen("Form5", "GRAND RAPIDS 4000 / 6000") {
  // The 11400 by 6660 size holds a stack of frames separated by 120. FLIGHT and FUEL run from 120
  // to 1380, ENGINE from 1500 to 3900, MISC from 4020 to 5280 and FILES from 5400 to 6540, leaving
  // 120 below it. The two doors sit right of MISC, from 8820 to 11280, stacked at 4080 and 4680.
  setSize(11400, 6660);
  // After the table is placed, the cylinder grid fills the ENGINE frame from kCylinderTop = 1260,
  // below its two heading lines and the value row at 840. The frame is 2400 high, which is 300
  // taller than the other engine screen's 2100 because its grid also starts 300 lower. The CHT and
  // EGT captions, cylinder numbers 1 to 6 and the twelve temperature labels are placed only by the
  // helper, not by the table.
  platform::applyLayout(*this, kLayout);
  // The cylinder grid of the engine frame.
  layoutCylinderGrid({.frame = &Frame2,
                      .chtCaption = &Label25,
                      .egtCaption = &Label26,
                      .numbers = {&Label27, &Label28, &Label29, &Label30, &Label31, &Label32},
                      .cht = {&GRCHT1, &GRCHT2, &GRCHT3, &GRCHT4, &GRCHT5, &GRCHT6},
                      .egt = {&GREGT1, &GREGT2, &GREGT3, &GREGT4, &GREGT5, &GREGT6}},
                     kCylinderTop);
  // The record slider starts with a maximum of 1, so it has a valid range before any engine file
  // has been loaded. Unlike the other engine screen, the FILES frame is not hidden here, and
  // RecordCount starts at the table's caption of 0.
  DataPointerSlider.setMax(1);
}

}  // namespace screens
