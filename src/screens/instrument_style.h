#pragma once
// Look shared by the instrument screens: black panels, large readouts in bold
// Arial, plain white captions, one row of screen buttons along the bottom,
// and the scales and bars of their gauges.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/gauges.h"
#include "platform/layout.h"
#include "screens/data_screen_layout.h"
#include "screens/setup_support.h"

namespace screens::style {

// Readouts by size, captions (also the screen buttons and the smallest
// readouts), the marks beside a scale and the scale of a cylinder bar.
inline const platform::Font kLargeReadoutFont{"Arial", 16, true, false, false};
inline const platform::Font kReadoutFont{"Arial", 14, true, false, false};
inline const platform::Font kMediumReadoutFont{"Arial", 12, true, false, false};
inline const platform::Font kSmallReadoutFont{"Arial", 11, true, false, false};
inline const platform::Font kCaptionFont{"Arial", 9.75, true, false, false};
inline const platform::Font kScaleMarkFont{"Arial", 8.25, true, false, false};
inline const platform::Font kCylinderScaleFont{"Arial", 6.75, true, false, false};

// A plain white caption label on the black panel, centred or from the left.
inline constexpr platform::Look kCaption{.foreColor = platform::color::White,
                                         .backColor = platform::color::Black,
                                         .alignment = platform::Alignment::Center};
inline constexpr platform::Look kLeftCaption{.foreColor = platform::color::White,
                                             .backColor = platform::color::Black,
                                             .alignment = platform::Alignment::Left};
// A frame that groups gauges on the black panel, with or without its border.
inline constexpr platform::Look kPanel{
    .foreColor = platform::color::White, .backColor = platform::color::Black, .border = true};
inline constexpr platform::Look kBorderlessPanel{
    .foreColor = platform::color::White, .backColor = platform::color::Black, .border = false};
// Gauge labels standing from one side.
inline constexpr platform::Look kLeftAligned{.alignment = platform::Alignment::Left};
using platform::kRightAligned;

// The screen buttons along the bottom: all of one size (a command button's
// height), a gap between them.
using layout::kButtonHeight;
inline constexpr int kButtonWidth = 1800, kButtonPitch = kButtonWidth + 240;

// The row of screen buttons, relative to its left end: the same five on
// every screen that has the row, with ADC at the fifth place, or on the
// Grand Rapids screens a second MAIN there and ADC last.
// clang-format off
template <class S>
inline constexpr platform::LayoutRow<S> kScreenButtons[] = {
    {platform::ctl<&S::Command1>, nullptr, 0, 0, kButtonWidth, kButtonHeight, "MAIN", {}, nullptr, &kCaptionFont},
    {platform::ctl<&S::Command2>, nullptr, kButtonPitch, 0, kButtonWidth, kButtonHeight, "EFIS", {}, nullptr, &kCaptionFont},
    {platform::ctl<&S::Command3>, nullptr, 2 * kButtonPitch, 0, kButtonWidth, kButtonHeight, "GPS", {}, nullptr, &kCaptionFont},
    {platform::ctl<&S::Command4>, nullptr, 3 * kButtonPitch, 0, kButtonWidth, kButtonHeight, "ENGINE", {}, nullptr, &kCaptionFont},
    {platform::ctl<&S::Command6>, nullptr, 5 * kButtonPitch, 0, kButtonWidth, kButtonHeight, "HIDE", {}, nullptr, &kCaptionFont},
};
template <class S>
inline constexpr platform::LayoutRow<S> kAdcButton[] = {
    {platform::ctl<&S::Command5>, nullptr, 4 * kButtonPitch, 0, kButtonWidth, kButtonHeight, "ADC", {}, nullptr, &kCaptionFont},
};
template <class S>
inline constexpr platform::LayoutRow<S> kGrandRapidsButtons[] = {
    {platform::ctl<&S::Command5>, nullptr, 4 * kButtonPitch, 0, kButtonWidth, kButtonHeight, "MAIN", "Return to MAIN screen", nullptr, &kCaptionFont},
    {platform::ctl<&S::Command7>, nullptr, 6 * kButtonPitch, 0, kButtonWidth, kButtonHeight, "ADC", {}, nullptr, &kCaptionFont},
};
// clang-format on

// The row of screen buttons, from its left end at top.
template <class S>
void layoutScreenButtons(S& s, int left, int top) {
  platform::applyLayout(s, kScreenButtons<S>, left, top);
  platform::applyLayout(s, kAdcButton<S>, left, top);
}
template <class S>
void layoutGrandRapidsButtons(S& s, int left, int top) {
  platform::applyLayout(s, kScreenButtons<S>, left, top);
  platform::applyLayout(s, kGrandRapidsButtons<S>, left, top);
}

// The airspeed dial and altimeter that the Grand Rapids engine monitor feeds,
// side by side at the top left, each over its readout; both readouts show
// the text given as readout until data arrive. Until their set-up runs, the
// airspeed dial shows the instrument settings' default marks.
inline constexpr std::string_view kGrandRapidsAltitudeTip = "Altitude and Berometer setting from GR";
template <class S>
void layoutGrandRapidsFlightDials(S& s, std::string_view readout) {
  // clang-format off
  const platform::LayoutRow<S> rows[] = {
      {platform::ctl<&S::AirspeedGuage>, nullptr, 240, 120, 3600, 3600, {}, "Airspeed from GR"},
      {platform::ctl<&S::AirspeedLabel>, nullptr, 840, 3780, 2400, 435, readout, {}, nullptr, &kReadoutFont},
      {platform::ctl<&S::AltitudeGuage>, nullptr, 4080, 120, 3600, 3600, {}, kGrandRapidsAltitudeTip},
      {platform::ctl<&S::AltitudeLabel>, nullptr, 4680, 3780, 2400, 435, readout, {}, nullptr, &kReadoutFont},
  };
  // clang-format on
  platform::applyLayout(s, rows);
  setSpeedMarks(s.AirspeedGuage, kDefaultSpeedMarks);
}

// Scale and coloured bands of a dial or bar: colours low to high, one more
// colour than band ends (the last band runs to the maximum).
inline void scale(platform::ScaledGauge& g, double min, double max,
                  std::span<const platform::OleColor> colors, std::span<const double> ends) {
  g.setPositionMin(min);
  g.setPositionMax(max);
  g.setSectionCount(static_cast<int>(colors.size()));
  int i = 1;
  for (platform::OleColor c : colors) g.setSectionColor(i++, c);
  i = 1;
  for (double e : ends) g.setSectionEnd(i++, e);
}
inline void scale(platform::ScaledGauge& g, double min, double max,
                  std::initializer_list<platform::OleColor> colors = {},
                  std::initializer_list<double> ends = {}) {
  scale(g, min, max, std::span<const platform::OleColor>(colors), std::span<const double>(ends));
}

// A scale with its N coloured bands, kept as one constant where several
// screens show the same gauge.
template <std::size_t N>
struct Bands {
  double min, max;
  std::array<platform::OleColor, N> colors;
  std::array<double, N - 1> ends;
};
template <std::size_t N>
void scale(platform::ScaledGauge& g, const Bands<N>& b) {
  scale(g, b.min, b.max, b.colors, b.ends);
}

// The "same value" marker (pointer 1) of an engine or climb bar: a neutral
// colour, so that it never reads as a caution on a bar in its green band.
inline constexpr platform::OleColor kSameValueMarker = 0xC0C0C0;

// A horizontal engine bar with its same-value marker.
inline void engineBar(platform::LinearGauge& bar) {
  bar.setOrientation(platform::Orientation::Horizontal);
  bar.setAdditionalPointerColor(1, kSameValueMarker);
}

// A cylinder bar: a 0 to 100 scale without bands, filled up to the CHT in
// its limit colour, the EGT on pointers 1 and 2; its scale is labelled in
// kCylinderScaleFont.
inline void cylinderBar(platform::LinearGauge& bar) {
  scale(bar, 0, 100);
  bar.setPointerStyle(platform::PointerStyle::ColorBar);
  bar.setPointerColor(platform::color::Green);
}

// &H408000, the first band of the manifold pressure and tachometer dials.
inline constexpr platform::OleColor kSeaGreen = 0x408000;

// The engine gauges that the Dynon and Grand Rapids screens both show, with
// the same scale and bands wherever they stand: tachometer, oil pressure and
// oil temperature dials, voltage and fuel flow bars, and the fuel quantity
// bar of the Grand Rapids screens.
// clang-format off
inline constexpr Bands<5> kTachBands{
    0, 3000,
    {kSeaGreen, platform::color::Yellow, platform::color::Green, platform::color::Yellow, platform::color::Red},
    {2100, 2200, 2650, 2700}};
inline constexpr Bands<5> kOilPresBands{
    0, 100,
    {platform::color::Red, platform::color::Yellow, platform::color::Green, platform::color::Yellow, platform::color::Red},
    {15, 25, 80, 99}};
inline constexpr Bands<5> kOilTempBands{
    0, 300,
    {platform::color::Red, platform::color::Yellow, platform::color::Green, platform::color::Yellow, platform::color::Red},
    {60, 120, 260, 280}};
inline constexpr Bands<5> kVoltageBands{
    0, 20,
    {platform::color::Red, platform::color::Yellow, platform::color::Green, platform::color::Yellow, platform::color::Red},
    {9, 12, 16, 18}};
inline constexpr Bands<5> kFuelFlowBands{
    0, 15,
    {platform::color::Red, platform::color::Yellow, platform::color::Green, platform::color::Yellow, platform::color::Red},
    {1, 2, 14, 14}};
inline constexpr Bands<3> kGrandRapidsFuelQtyBands{
    0, 15, {platform::color::Red, platform::color::Yellow, platform::color::Green}, {1, 2}};
// clang-format on

}  // namespace screens::style
