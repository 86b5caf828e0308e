/*
 * Builds the Dynon engine monitor screen: a table of layout rows places every control with its
 * position, size, caption, tooltip, look and font, and the constructor then sizes and colours the
 * screen, applies that table, lays out the screen buttons and gives each gauge its scale and
 * colour bands. The rows and styles set up appearance only; the values are written each frame by
 * DynonGauges::PopulateEMSGuages through the same member names. The six cylinder columns repeat
 * one pattern of rows at the offsets in kCylinderLeft.
 */
#include "screens/form10.h"

#include <string_view>

#include "screens/instrument_style.h"

namespace screens {

namespace {

using namespace style;
using platform::ctl;
using F = Form10;

// The top row's dials, 3360 across, each over its value and caption.
constexpr int kDialLeft[] = {240, 3960, 7680, 11400};
// A tooltip is shared by the rows of one quantity, so hovering its dial, value or caption shows
// the same text; the tach rows carry none, nor does the manifold caption.
constexpr std::string_view kManifoldTip = "Manifold Pressure - Inches of Mecury";
constexpr std::string_view kOilPresTip = "Oil Pressure - PSI";
constexpr std::string_view kOilTempTip = "Oil Temperature - Deg F";
// The tank dials below them.
constexpr std::string_view kFuelQtyTip = "Fuel Quantity - Gallons";
// The bars' rows: caption and value on one line, the bar below them.
constexpr int kBarTop[] = {4560, 5640, 6720, 7800};
// The fuel pressure and flow tips sit on the caption and value rows; the bars below them carry no
// tip.
constexpr std::string_view kFuelPresTip = "Fuel Pressure - PSI";
constexpr std::string_view kFuelFlowTip = "Fuel Flow - Gallons Per Hour";
// The cylinder columns: EGT value, bar and CHT value.
constexpr int kCylinderLeft[] = {10110, 10890, 11670, 12450, 13230, 14010};
// The EGT tip goes on the EGT caption and each EGT value, the CHT tip on each CHT value and the
// CHT caption; the cylinder bars themselves carry none.
constexpr std::string_view kEgtTip = "Exhaust Gas Temperature - Deg F";
constexpr std::string_view kChtTip = "Cylinder Head Temperature - Deg F";

// Shown by the supervisor while engine data come from a file.
constexpr platform::Look kPlaybackBanner{.backColor = platform::color::Orange};

// Until the set-up runs, the texts are those of English units.
// clang-format off
constexpr platform::LayoutRow<Form10> kLayout[] = {
    {ctl<&F::ManifoldPressureGuage>, nullptr, kDialLeft[0], 120, 3360, 3360, {}, kManifoldTip},
    {ctl<&F::ManifoldPressureLabel>, nullptr, kDialLeft[0] + 480, 3540, 2400, 495, {}, kManifoldTip, nullptr, &kReadoutFont},
    {ctl<&F::iLabelX1>, nullptr, kDialLeft[0] + 480, 4080, 2400, 315, "in Hg", {}, nullptr, &kCaptionFont},
    {ctl<&F::TachGuage>, nullptr, kDialLeft[1], 120, 3360, 3360},
    {ctl<&F::TachLabel>, nullptr, kDialLeft[1] + 480, 3540, 2400, 495, {}, {}, nullptr, &kReadoutFont},
    {ctl<&F::iLabelX2>, nullptr, kDialLeft[1] + 480, 4080, 2400, 315, "RPM", {}, nullptr, &kCaptionFont},
    {ctl<&F::OilPresGuage>, nullptr, kDialLeft[2], 120, 3360, 3360, {}, kOilPresTip},
    {ctl<&F::OilPresLabel>, nullptr, kDialLeft[2] + 480, 3540, 2400, 495, "0", kOilPresTip, nullptr, &kReadoutFont},
    {ctl<&F::iLabelX4>, nullptr, kDialLeft[2] + 480, 4080, 2400, 315, "OIL PRES", kOilPresTip, nullptr, &kCaptionFont},
    {ctl<&F::OilTempGuage>, nullptr, kDialLeft[3], 120, 3360, 3360, {}, kOilTempTip},
    {ctl<&F::OilTempLabel>, nullptr, kDialLeft[3] + 480, 3540, 2400, 495, "0", kOilTempTip, nullptr, &kReadoutFont},
    {ctl<&F::iLabelX7>, nullptr, kDialLeft[3] + 480, 4080, 2400, 315, "OIL TEMP", kOilTempTip, nullptr, &kCaptionFont},

    // Fuel quantity: the left and right tank dials side by side.
    {ctl<&F::iLabelX8>, nullptr, 240, 4560, 5160, 315, "FUEL", {}, nullptr, &kCaptionFont},
    {ctl<&F::iLabelX3>, nullptr, 240, 4920, 5160, 315, "QUANTITY", kFuelQtyTip, nullptr, &kCaptionFont},
    {ctl<&F::FuelQtyLeftGuage>, nullptr, 240, 5280, 2520, 2520},
    {ctl<&F::FuelQtyRightGuage>, nullptr, 2880, 5280, 2520, 2520},
    {ctl<&F::FuelQtyLeftLabel>, nullptr, 240, 7860, 2520, 435, "0", kFuelQtyTip, nullptr, &kMediumReadoutFont},
    {ctl<&F::FuelQtyRightLabel>, nullptr, 2880, 7860, 2520, 435, "0", kFuelQtyTip, nullptr, &kMediumReadoutFont},
    {ctl<&F::CHTLabel, 10>, nullptr, 240, 8340, 2520, 315, "LEFT", {}, nullptr, &kCaptionFont},
    {ctl<&F::CHTLabel, 11>, nullptr, 2880, 8340, 2520, 315, "RIGHT", {}, nullptr, &kCaptionFont},

    // Bars: caption and value on one line, the bar across the whole column below them.
    {ctl<&F::CHTLabel, 7>, nullptr, 5640, kBarTop[0] + 45, 1500, 315, "VOLTS", {}, &kLeftAligned, &kCaptionFont},
    {ctl<&F::VoltageLabel>, nullptr, 8280, kBarTop[0], 1560, 405, "0", {}, &kRightAligned, &kMediumReadoutFont},
    {ctl<&F::VoltageGuage>, nullptr, 5640, kBarTop[0] + 420, 4200, 600},
    {ctl<&F::CHTLabel, 9>, nullptr, 5640, kBarTop[1] + 45, 1500, 315, "AMPS", {}, &kLeftAligned, &kCaptionFont},
    {ctl<&F::AmpsLabel>, nullptr, 8280, kBarTop[1], 1560, 405, "0", {}, &kRightAligned, &kMediumReadoutFont},
    {ctl<&F::AmpsGuage>, nullptr, 5640, kBarTop[1] + 420, 4200, 600},
    {ctl<&F::CHTLabel, 6>, nullptr, 5640, kBarTop[2] + 45, 1500, 315, "PRES", kFuelPresTip, &kLeftAligned, &kCaptionFont},
    {ctl<&F::FuelPresLabel>, nullptr, 8280, kBarTop[2], 1560, 405, "0", kFuelPresTip, &kRightAligned, &kMediumReadoutFont},
    {ctl<&F::FuelPresGuage>, nullptr, 5640, kBarTop[2] + 420, 4200, 600},
    {ctl<&F::CHTLabel, 8>, nullptr, 5640, kBarTop[3] + 45, 1500, 315, "FLOW", kFuelFlowTip, &kLeftAligned, &kCaptionFont},
    {ctl<&F::FuelFlowLabel>, nullptr, 8280, kBarTop[3], 1560, 405, "0", kFuelFlowTip, &kRightAligned, &kMediumReadoutFont},
    {ctl<&F::FuelFlowGuage>, nullptr, 5640, kBarTop[3] + 420, 4200, 600},

    // Cylinders: EGT values above, one colour bar per cylinder, CHT values below.
    {ctl<&F::iLabelX11>, nullptr, 10080, 4560, 4680, 315, "EGT", kEgtTip, nullptr, &kCaptionFont},
    {ctl<&F::EGTLabel, 0>, nullptr, kCylinderLeft[0], 4920, 720, 315, "0", kEgtTip, nullptr, &kCaptionFont},
    {ctl<&F::CHTGuage, 0>, nullptr, kCylinderLeft[0], 5280, 720, 2880, {}, {}, nullptr, &kCylinderScaleFont},
    {ctl<&F::CHTLabel, 0>, nullptr, kCylinderLeft[0], 8220, 720, 315, "0", kChtTip, nullptr, &kCaptionFont},
    {ctl<&F::EGTLabel, 1>, nullptr, kCylinderLeft[1], 4920, 720, 315, "0", kEgtTip, nullptr, &kCaptionFont},
    {ctl<&F::CHTGuage, 1>, nullptr, kCylinderLeft[1], 5280, 720, 2880, {}, {}, nullptr, &kCylinderScaleFont},
    {ctl<&F::CHTLabel, 1>, nullptr, kCylinderLeft[1], 8220, 720, 315, "0", kChtTip, nullptr, &kCaptionFont},
    {ctl<&F::EGTLabel, 2>, nullptr, kCylinderLeft[2], 4920, 720, 315, "0", kEgtTip, nullptr, &kCaptionFont},
    {ctl<&F::CHTGuage, 2>, nullptr, kCylinderLeft[2], 5280, 720, 2880, {}, {}, nullptr, &kCylinderScaleFont},
    {ctl<&F::CHTLabel, 2>, nullptr, kCylinderLeft[2], 8220, 720, 315, "0", kChtTip, nullptr, &kCaptionFont},
    {ctl<&F::EGTLabel, 3>, nullptr, kCylinderLeft[3], 4920, 720, 315, "0", kEgtTip, nullptr, &kCaptionFont},
    {ctl<&F::CHTGuage, 3>, nullptr, kCylinderLeft[3], 5280, 720, 2880, {}, {}, nullptr, &kCylinderScaleFont},
    {ctl<&F::CHTLabel, 3>, nullptr, kCylinderLeft[3], 8220, 720, 315, "0", kChtTip, nullptr, &kCaptionFont},
    {ctl<&F::EGTLabel, 4>, nullptr, kCylinderLeft[4], 4920, 720, 315, "0", kEgtTip, nullptr, &kCaptionFont},
    {ctl<&F::CHTGuage, 4>, nullptr, kCylinderLeft[4], 5280, 720, 2880, {}, {}, nullptr, &kCylinderScaleFont},
    {ctl<&F::CHTLabel, 4>, nullptr, kCylinderLeft[4], 8220, 720, 315, "0", kChtTip, nullptr, &kCaptionFont},
    {ctl<&F::EGTLabel, 5>, nullptr, kCylinderLeft[5], 4920, 720, 315, "0", kEgtTip, nullptr, &kCaptionFont},
    {ctl<&F::CHTGuage, 5>, nullptr, kCylinderLeft[5], 5280, 720, 2880, {}, {}, nullptr, &kCylinderScaleFont},
    {ctl<&F::CHTLabel, 5>, nullptr, kCylinderLeft[5], 8220, 720, 315, "0", kChtTip, nullptr, &kCaptionFont},
    {ctl<&F::iLabelX10>, nullptr, 10080, 8580, 4680, 315, "CHT", kChtTip, nullptr, &kCaptionFont},

    {ctl<&F::FilePlaybackMode>, nullptr, 3600, 9000, 7800, 495, "FILE PLAYBACK MODE", {}, &kPlaybackBanner, &kMediumReadoutFont},
};
// clang-format on

}  // namespace

// The scheduler is not used by this screen. Size, colour and layout are set first, and the styling
// below runs on controls that applyLayout has already placed.
Form10::Form10(platform::Scheduler& /*scheduler*/) : platform::Screen("Form10", "DYNON ENGINE MONITOR") {
  setSize(15000, 10500);
  setBackColor(platform::color::Black);
  platform::applyLayout(*this, kLayout);
  layoutScreenButtons(*this, 1500, 9720);

  using namespace platform::color;

  // Manifold pressure runs 0 to 30 with three colours split at the two edges 28 and 29: sea green
  // up to 28, yellow to 29, red to 30.
  style::scale(ManifoldPressureGuage, 0, 30, {style::kSeaGreen, Yellow, Red}, {28, 29});
  // The tach and oil dials take band tables that the Grand Rapids screen also uses, so changing
  // one of those tables changes both screens.
  style::scale(TachGuage, style::kTachBands);
  style::scale(OilPresGuage, style::kOilPresBands);
  style::scale(OilTempGuage, style::kOilTempBands);
  // Oil temperature runs backwards on its dial, as it does on the Grand Rapids screen.
  OilTempGuage.setReverseScale(true);
  // The manifold readout shows two decimals of the value that each frame passes to setValue.
  ManifoldPressureLabel.setPrecision(2);

  // The right tank dial is reversed, so that the two read towards each other.
  style::scale(FuelQtyLeftGuage, 0, 25, {Red, Yellow, Green}, {4, 8});
  // Same 0 to 25 scale as the left tank: red up to 4, yellow to 8, green above.
  style::scale(FuelQtyRightGuage, 0, 25, {Red, Yellow, Green}, {4, 8});
  FuelQtyRightGuage.setReverseScale(true);

  // All four bars get the common engine bar style and three major ticks before their ranges and
  // bands are set below.
  for (platform::LinearGauge* bar : {&VoltageGuage, &AmpsGuage, &FuelPresGuage, &FuelFlowGuage}) {
    style::engineBar(*bar);
    bar->setTickMajorCount(3);
  }
  style::scale(VoltageGuage, style::kVoltageBands);
  // Current is centred on zero: red below -2, yellow from -2 to 2, green to 50, yellow to 55, red
  // above; for example 1 A shows yellow, 52 A yellow and 58 A red.
  style::scale(AmpsGuage, -60, 60, {Red, Yellow, Green, Yellow, Red}, {-2, 2, 50, 55});
  // Two edges at 9 leave the upper yellow band with no width, so fuel pressure passes from green
  // straight to red above 9; below 2 is red and 2 to 3 yellow.
  style::scale(FuelPresGuage, 0, 10, {Red, Yellow, Green, Yellow, Red}, {2, 3, 9, 9});
  style::scale(FuelFlowGuage, style::kFuelFlowBands);

  // Every cylinder bar is styled alike here; its pointer colours are not fixed but set each frame
  // from chtColour and egtColour.
  for (platform::LinearGauge& bar : CHTGuage) style::cylinderBar(bar);

  // The banner starts hidden; when shown it carries the orange back colour of its layout row.
  FilePlaybackMode.setVisible(false);
}

}  // namespace screens
