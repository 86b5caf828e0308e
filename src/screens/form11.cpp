/*
 * Builds the Grand Rapids engine monitor screen: a rate-of-climb tape with its own scale mark
 * labels, six cylinder columns, tach and oil dials, and voltage, fuel flow and fuel quantity bars.
 * The constructor sizes and colours the screen, has layoutGrandRapidsFlightDials place the flight
 * dials, applies this file's layout table and lays out the buttons, then scales and styles each
 * gauge. The tach, oil, voltage and fuel flow bands and the cylinder bar style come from the same
 * style tables the Dynon screen uses, so a change there shows on both screens.
 */
#include "screens/form11.h"

#include <string_view>

#include "screens/instrument_style.h"

namespace screens {

namespace {

using namespace style;
using platform::ctl;
using F = Form11;

// Rate of climb: a tape of +-2000 with marks at full and half scale, centred
// on the scale points kBarScaleInset pixels inside the bar's ends.
constexpr int kTapeTop = 600, kTapeHeight = 3060;
// Gives the top of a mark label for quarter 0 to 4 of the tape's scale. inset turns the pixel
// inset into layout units at 15 per pixel, the scale spans the tape less one inset at each end,
// and 127 lifts the 255-high label so its middle sits on the point. Quarter 2 gives 600 + inset +
// (3060 - 2·inset)/2 - 127 = 2003 whatever the inset; that is the zero point, which has no label.
constexpr int markTop(int quarter) {
  constexpr int inset = platform::kBarScaleInset * 15;
  return kTapeTop + inset + quarter * (kTapeHeight - 2 * inset) / 4 - 127;
}
// The cylinder columns, each an EGT value over a bar over a CHT value.
constexpr int kCylinderLeft[] = {9840, 10660, 11480, 12300, 13120, 13940};
// The second row's dials, 3000 across, each over its value and caption.
constexpr int kDialLeft[] = {240, 3480, 6720};

// clang-format off
constexpr platform::LayoutRow<Form11> kLayout[] = {

    {ctl<&F::VertLabel>, nullptr, 7860, 120, 1680, 315, "VERT", {}, nullptr, &kCaptionFont},
    {ctl<&F::VerticalSpeedGuage>, nullptr, 7980, kTapeTop, 600, kTapeHeight},
    {ctl<&F::VertSpdMax, 0>, nullptr, 8640, markTop(0), 720, 255, "2000", {}, nullptr, &kScaleMarkFont},
    {ctl<&F::VertSpdMid, 0>, nullptr, 8640, markTop(1), 720, 255, "1000", {}, nullptr, &kScaleMarkFont},
    {ctl<&F::VertSpdMid, 1>, nullptr, 8640, markTop(3), 720, 255, "1000", {}, nullptr, &kScaleMarkFont},
    {ctl<&F::VertSpdMax, 1>, nullptr, 8640, markTop(4), 720, 255, "2000", {}, nullptr, &kScaleMarkFont},
    {ctl<&F::VerticalSpeedLabel>, nullptr, 7860, 3840, 1680, 435, "0", {}, nullptr, &kMediumReadoutFont},

    // Cylinders: EGT values above, one colour bar per cylinder, CHT values below.
    {ctl<&F::iLabelX11>, nullptr, 9840, 120, 4920, 315, "EGT", {}, nullptr, &kCaptionFont},
    {ctl<&F::EGTLabel, 0>, nullptr, kCylinderLeft[0] + 50, 480, 720, 315, "0", {}, nullptr, &kCaptionFont},
    {ctl<&F::CHTGuage, 0>, nullptr, kCylinderLeft[0] + 40, 840, 740, 2520, {}, {}, nullptr, &kCylinderScaleFont},
    {ctl<&F::CHTLabel, 0>, nullptr, kCylinderLeft[0] + 50, 3420, 720, 315, "0", {}, nullptr, &kCaptionFont},
    {ctl<&F::EGTLabel, 1>, nullptr, kCylinderLeft[1] + 50, 480, 720, 315, "0", {}, nullptr, &kCaptionFont},
    {ctl<&F::CHTGuage, 1>, nullptr, kCylinderLeft[1] + 40, 840, 740, 2520, {}, {}, nullptr, &kCylinderScaleFont},
    {ctl<&F::CHTLabel, 1>, nullptr, kCylinderLeft[1] + 50, 3420, 720, 315, "0", {}, nullptr, &kCaptionFont},
    {ctl<&F::EGTLabel, 2>, nullptr, kCylinderLeft[2] + 50, 480, 720, 315, "0", {}, nullptr, &kCaptionFont},
    {ctl<&F::CHTGuage, 2>, nullptr, kCylinderLeft[2] + 40, 840, 740, 2520, {}, {}, nullptr, &kCylinderScaleFont},
    {ctl<&F::CHTLabel, 2>, nullptr, kCylinderLeft[2] + 50, 3420, 720, 315, "0", {}, nullptr, &kCaptionFont},
    {ctl<&F::EGTLabel, 3>, nullptr, kCylinderLeft[3] + 50, 480, 720, 315, "0", {}, nullptr, &kCaptionFont},
    {ctl<&F::CHTGuage, 3>, nullptr, kCylinderLeft[3] + 40, 840, 740, 2520, {}, {}, nullptr, &kCylinderScaleFont},
    {ctl<&F::CHTLabel, 3>, nullptr, kCylinderLeft[3] + 50, 3420, 720, 315, "0", {}, nullptr, &kCaptionFont},
    {ctl<&F::EGTLabel, 4>, nullptr, kCylinderLeft[4] + 50, 480, 720, 315, "0", {}, nullptr, &kCaptionFont},
    {ctl<&F::CHTGuage, 4>, nullptr, kCylinderLeft[4] + 40, 840, 740, 2520, {}, {}, nullptr, &kCylinderScaleFont},
    {ctl<&F::CHTLabel, 4>, nullptr, kCylinderLeft[4] + 50, 3420, 720, 315, "0", {}, nullptr, &kCaptionFont},
    {ctl<&F::EGTLabel, 5>, nullptr, kCylinderLeft[5] + 50, 480, 720, 315, "0", {}, nullptr, &kCaptionFont},
    {ctl<&F::CHTGuage, 5>, nullptr, kCylinderLeft[5] + 40, 840, 740, 2520, {}, {}, nullptr, &kCylinderScaleFont},
    {ctl<&F::CHTLabel, 5>, nullptr, kCylinderLeft[5] + 50, 3420, 720, 315, "0", {}, nullptr, &kCaptionFont},
    {ctl<&F::iLabelX10>, nullptr, 9840, 3780, 4920, 315, "CHT", {}, nullptr, &kCaptionFont},

    {ctl<&F::TachGuage>, nullptr, kDialLeft[0], 4440, 3000, 3000},
    {ctl<&F::TachLabel>, nullptr, kDialLeft[0] + 300, 7500, 2400, 495, {}, {}, nullptr, &kReadoutFont},
    {ctl<&F::iLabelX2>, nullptr, kDialLeft[0] + 300, 8040, 2400, 315, "RPM", {}, nullptr, &kCaptionFont},
    {ctl<&F::OilPresGuage>, nullptr, kDialLeft[1], 4440, 3000, 3000},
    {ctl<&F::OilPresLabel>, nullptr, kDialLeft[1] + 300, 7500, 2400, 495, "0", {}, nullptr, &kReadoutFont},
    {ctl<&F::iLabelX4>, nullptr, kDialLeft[1] + 300, 8040, 2400, 315, "OIL PRES", {}, nullptr, &kCaptionFont},
    {ctl<&F::OilTempGuage>, nullptr, kDialLeft[2], 4440, 3000, 3000},
    {ctl<&F::OilTempLabel>, nullptr, kDialLeft[2] + 300, 7500, 2400, 495, "0", {}, nullptr, &kReadoutFont},
    {ctl<&F::iLabelX7>, nullptr, kDialLeft[2] + 300, 8040, 2400, 315, "OIL TEMP", {}, nullptr, &kCaptionFont},

    // Bars: caption and value on one line, the bar across the whole column
    // below them; the fuel rows under their group caption.
    {ctl<&F::CHTLabel, 7>, nullptr, 9960, 4485, 1800, 315, "VOLTS", {}, &kLeftAligned, &kCaptionFont},
    {ctl<&F::VoltageLabel>, nullptr, 13080, 4440, 1680, 405, "0", {}, &kRightAligned, &kMediumReadoutFont},
    {ctl<&F::VoltageGuage>, nullptr, 9960, 4860, 4800, 600},
    {ctl<&F::iLabelX8>, nullptr, 9960, 5580, 4800, 315, "FUEL", {}, nullptr, &kCaptionFont},
    {ctl<&F::CHTLabel, 8>, nullptr, 9960, 5985, 1800, 315, "FLOW", {}, &kLeftAligned, &kCaptionFont},
    {ctl<&F::FuelFlowLabel>, nullptr, 13080, 5940, 1680, 405, "0", {}, &kRightAligned, &kMediumReadoutFont},
    {ctl<&F::FuelFlowGuage>, nullptr, 9960, 6360, 4800, 600},
    {ctl<&F::iLabelX3>, nullptr, 9960, 7065, 1800, 315, "QUANTITY", {}, &kLeftAligned, &kCaptionFont},
    {ctl<&F::FuelQtyLabel>, nullptr, 13080, 7020, 1680, 405, "0", {}, &kRightAligned, &kMediumReadoutFont},
    {ctl<&F::FuelQtyGuage>, nullptr, 9960, 7440, 4800, 600},
};
// clang-format on

}  // namespace

// The scheduler is not used by this screen.
Form11::Form11(platform::Scheduler& /*scheduler*/)
    : platform::Screen("Form11", "GRAND RAPIDS ENGINE MONITOR") {
  // The screen is 15000 by 9420 layout units, shorter than the Dynon screen's 10500.
  setSize(15000, 9420);
  setBackColor(platform::color::Black);
  // The shared Grand Rapids routine places the flight dials before this file's table adds the
  // engine controls.
  layoutGrandRapidsFlightDials(*this, "0");
  platform::applyLayout(*this, kLayout);
  layoutGrandRapidsButtons(*this, 480, 8640);

  style::scale(VerticalSpeedGuage, -2000, 2000);
  // Five major ticks fall at -2000, -1000, 0, 1000 and 2000, the same quarters at which markTop
  // places its labels; the gauge's own tick labels are hidden and those labels stand in for them.
  VerticalSpeedGuage.setTickMajorCount(5);
  VerticalSpeedGuage.setShowTickLabels(false);
  VerticalSpeedGuage.setAdditionalPointerColor(1, style::kSameValueMarker);

  // The cylinder bars share the Dynon screen's cylinderBar style, although here they are 740 by
  // 2520 against 720 by 2880 there.
  for (platform::LinearGauge& bar : CHTGuage) style::cylinderBar(bar);

  // These band tables are the ones the Dynon screen's dials use.
  style::scale(TachGuage, style::kTachBands);
  style::scale(OilPresGuage, style::kOilPresBands);
  style::scale(OilTempGuage, style::kOilTempBands);
  // Oil temperature runs backwards, as on the Dynon screen.
  OilTempGuage.setReverseScale(true);

  // The three bars get the common engine bar style and three major ticks before their ranges and
  // bands are set below.
  for (platform::LinearGauge* bar : {&VoltageGuage, &FuelFlowGuage, &FuelQtyGuage}) {
    style::engineBar(*bar);
    bar->setTickMajorCount(3);
  }
  style::scale(VoltageGuage, style::kVoltageBands);
  style::scale(FuelFlowGuage, style::kFuelFlowBands);
  // Fuel quantity is a single bar here, with bands of its own, where the Dynon screen has a dial
  // for each tank.
  style::scale(FuelQtyGuage, style::kGrandRapidsFuelQtyBands);
}

}  // namespace screens
