/*
 * Builds the fixed layout and starting values of the GPS instrument screen. A constant table
 * places every control by position and size, with an optional parent frame, caption, look and
 * font; the constructor applies it in one call, then adds the shared row of screen buttons, then
 * sets what the table cannot carry. Airspeed limits set here are defaults: the set-up in
 * Update_Form9_data later replaces the indicator maximum and Vne from the airspeed limits rows 5
 * and 4.
 */
#include "screens/form9.h"

#include "screens/instrument_style.h"

namespace screens {

namespace {

using namespace style;
using platform::ctl;
using F = Form9;

// Position and fix rows: a caption and a value each.
constexpr int rowTop(int row) {
  // Rows are 405 apart but 315 high, leaving a 90 gap; row 4 starts at 7020 and ends at 7335, just
  // above the no-signal banner at 7440.
  return 5400 + row * 405;
}
// Satellite bars, inside the satellites frame.
constexpr int barLeft(int i) {
  // Bars are 740 apart and 480 wide. Each number label starts 80 left of its bar and is 640 wide,
  // so its centre (left + 240) matches the bar's. Bar 11 starts at 8510 and its label ends at
  // 9070, inside the 9120-wide frame.
  return 370 + i * 740;
}

// Readouts of the position and fix rows; the no-signal banner.
constexpr platform::Look kAquaValue{.foreColor = platform::color::Aqua, .backColor = platform::color::Black};
// Red and centred so that the banner stands apart from the aqua readouts above it.
constexpr platform::Look kNoSignal{.foreColor = platform::color::Red,
                                   .backColor = platform::color::Black,
                                   .alignment = platform::Alignment::Center};

// clang-format off
constexpr platform::LayoutRow<Form9> kLayout[] = {
    // Three large dials side by side, each with its number readout below.
    {ctl<&F::AirspeedGuage>, nullptr, 240, 120, 4320, 4320},
    {ctl<&F::AltitudeGuage>, nullptr, 5040, 120, 4320, 4320},
    {ctl<&F::HeadingGuage>, nullptr, 9840, 120, 4320, 4320},
    {ctl<&F::AirspeedLabel>, nullptr, 1200, 4560, 2400, 555, {}, {}, nullptr, &kLargeReadoutFont},
    {ctl<&F::AltitudeLabel>, nullptr, 6000, 4560, 2400, 555, {}, {}, nullptr, &kLargeReadoutFont},
    {ctl<&F::HeadingLabel>, nullptr, 10800, 4560, 2400, 555, {}, {}, nullptr, &kLargeReadoutFont},

    // Position and fix; the fix light sits at the end of the fix row.
    {ctl<&F::Label1>, nullptr, 240, rowTop(0), 1560, 315, "LATITUDE", {}, &kLeftCaption, &kCaptionFont},
    {ctl<&F::DataLatitude>, nullptr, 1860, rowTop(0), 2940, 315, {}, {}, &kAquaValue, &kSmallReadoutFont},
    {ctl<&F::Label2>, nullptr, 240, rowTop(1), 1560, 315, "LONGITUDE", {}, &kLeftCaption, &kCaptionFont},
    {ctl<&F::DataLongitude>, nullptr, 1860, rowTop(1), 2940, 315, {}, {}, &kAquaValue, &kSmallReadoutFont},
    {ctl<&F::Label3>, nullptr, 240, rowTop(2), 1560, 315, "FIX MODE", {}, &kLeftCaption, &kCaptionFont},
    {ctl<&F::GPSFixMode>, nullptr, 1860, rowTop(2), 2400, 315, {}, {}, &kAquaValue, &kSmallReadoutFont},
    {ctl<&F::GPSTrackingLight>, nullptr, 4500, rowTop(2) + 60, platform::kLampSize, platform::kLampSize, {}, {}, &platform::kRedLamp},
    {ctl<&F::Label4>, nullptr, 240, rowTop(3), 1560, 315, "SATS USED", {}, &kLeftCaption, &kCaptionFont},
    {ctl<&F::GPSSatsUsed>, nullptr, 1860, rowTop(3), 2940, 315, {}, {}, &kAquaValue, &kSmallReadoutFont},
    {ctl<&F::Label5>, nullptr, 240, rowTop(4), 1560, 315, "SATS IN VIEW", {}, &kLeftCaption, &kCaptionFont},
    {ctl<&F::SatellitesInView>, nullptr, 1860, rowTop(4), 2940, 315, {}, {}, &kAquaValue, &kSmallReadoutFont},
    {ctl<&F::GPSNoSignal>, nullptr, 240, 7440, 4560, 555, "NO SIGNAL", {}, &kNoSignal, &kLargeReadoutFont},

    // Signal strength of the satellites, a numbered bar each.
    {ctl<&F::Frame1>, nullptr, 5040, 5280, 9120, 2640, "SATELLITES", {}, &kPanel, &kCaptionFont},
    {ctl<&F::SatelliteStrength, 0>, ctl<&F::Frame1>, barLeft(0), 360, 480, 1680},
    {ctl<&F::SatelliteNumber, 0>, ctl<&F::Frame1>, barLeft(0) - 80, 2100, 640, 255, {}, {}, &kCaption, &kCaptionFont},
    {ctl<&F::SatelliteStrength, 1>, ctl<&F::Frame1>, barLeft(1), 360, 480, 1680},
    {ctl<&F::SatelliteNumber, 1>, ctl<&F::Frame1>, barLeft(1) - 80, 2100, 640, 255, {}, {}, &kCaption, &kCaptionFont},
    {ctl<&F::SatelliteStrength, 2>, ctl<&F::Frame1>, barLeft(2), 360, 480, 1680},
    {ctl<&F::SatelliteNumber, 2>, ctl<&F::Frame1>, barLeft(2) - 80, 2100, 640, 255, {}, {}, &kCaption, &kCaptionFont},
    {ctl<&F::SatelliteStrength, 3>, ctl<&F::Frame1>, barLeft(3), 360, 480, 1680},
    {ctl<&F::SatelliteNumber, 3>, ctl<&F::Frame1>, barLeft(3) - 80, 2100, 640, 255, {}, {}, &kCaption, &kCaptionFont},
    {ctl<&F::SatelliteStrength, 4>, ctl<&F::Frame1>, barLeft(4), 360, 480, 1680},
    {ctl<&F::SatelliteNumber, 4>, ctl<&F::Frame1>, barLeft(4) - 80, 2100, 640, 255, {}, {}, &kCaption, &kCaptionFont},
    {ctl<&F::SatelliteStrength, 5>, ctl<&F::Frame1>, barLeft(5), 360, 480, 1680},
    {ctl<&F::SatelliteNumber, 5>, ctl<&F::Frame1>, barLeft(5) - 80, 2100, 640, 255, {}, {}, &kCaption, &kCaptionFont},
    {ctl<&F::SatelliteStrength, 6>, ctl<&F::Frame1>, barLeft(6), 360, 480, 1680},
    {ctl<&F::SatelliteNumber, 6>, ctl<&F::Frame1>, barLeft(6) - 80, 2100, 640, 255, {}, {}, &kCaption, &kCaptionFont},
    {ctl<&F::SatelliteStrength, 7>, ctl<&F::Frame1>, barLeft(7), 360, 480, 1680},
    {ctl<&F::SatelliteNumber, 7>, ctl<&F::Frame1>, barLeft(7) - 80, 2100, 640, 255, {}, {}, &kCaption, &kCaptionFont},
    {ctl<&F::SatelliteStrength, 8>, ctl<&F::Frame1>, barLeft(8), 360, 480, 1680},
    {ctl<&F::SatelliteNumber, 8>, ctl<&F::Frame1>, barLeft(8) - 80, 2100, 640, 255, {}, {}, &kCaption, &kCaptionFont},
    {ctl<&F::SatelliteStrength, 9>, ctl<&F::Frame1>, barLeft(9), 360, 480, 1680},
    {ctl<&F::SatelliteNumber, 9>, ctl<&F::Frame1>, barLeft(9) - 80, 2100, 640, 255, {}, {}, &kCaption, &kCaptionFont},
    {ctl<&F::SatelliteStrength, 10>, ctl<&F::Frame1>, barLeft(10), 360, 480, 1680},
    {ctl<&F::SatelliteNumber, 10>, ctl<&F::Frame1>, barLeft(10) - 80, 2100, 640, 255, {}, {}, &kCaption, &kCaptionFont},
    {ctl<&F::SatelliteStrength, 11>, ctl<&F::Frame1>, barLeft(11), 360, 480, 1680},
    {ctl<&F::SatelliteNumber, 11>, ctl<&F::Frame1>, barLeft(11) - 80, 2100, 640, 255, {}, {}, &kCaption, &kCaptionFont},
};
// clang-format on

}  // namespace

// The scheduler is unused. The screen is 14400 by 8940, and the button row below sits at top 8160.
Form9::Form9(platform::Scheduler& /*scheduler*/) : platform::Screen("Form9", "GPS FLIGHT INSTRUMENT") {
  setSize(14400, 8940);
  setBackColor(platform::color::Black);
  platform::applyLayout(*this, kLayout);
  // Buttons start at 1200 with a pitch of 2040. HIDE, at the sixth place, starts at 1200 + 5 ×
  // 2040 = 11400 and ends at 13200, inside the screen width.
  layoutScreenButtons(*this, 1200, 8160);

  // A 240 scale with Vne at 210 holds until the set-up reads the limits.
  AirspeedGuage.setIndicatorMax(240);
  AirspeedGuage.setVne(210);
  // Knots and feet until the first sentence brings the chosen units.
  AirspeedLabel.setUnitsText(" Kts");
  AltitudeLabel.setUnitsText(" Ft");
  HeadingLabel.setUnitsText(" Deg");
  // Hidden from the start; the supervisor shows it only while data are stale or there is no fix.
  GPSNoSignal.setVisible(false);

  // Signal strength reads as a bar alone, without graduations.
  for (platform::LinearGauge& bar : SatelliteStrength) {
    // No colours and no band ends are passed, so scale sets a section count of 0 and the bar gets
    // no coloured bands.
    style::scale(bar, 0, 60);
    // Drawn as a bright green colour bar whose fill height is the signal strength.
    bar.setPointerStyle(platform::PointerStyle::ColorBar);
    bar.setPointerColor(platform::color::BrightGreen);
    bar.setTickMajorCount(0);
    bar.setShowTickLabels(false);
  }
}

}  // namespace screens
