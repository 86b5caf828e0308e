#include "screens/form8.h"

#include "screens/instrument_style.h"

namespace screens {

namespace {

using namespace style;
using platform::ctl;
using F = Form8;

// Tapes and the horizon share one band of the screen; the readouts stand below it.
constexpr int kTapeTop = 1560;
constexpr int kTapeHeight = 5400;
constexpr int kReadoutTop = 7200;
// Coordinates inside the altitude panel are measured from its top.
constexpr int kPanelTop = 1020;

// Top of a 255-high scale label centred on the scale point num/den of the way
// down a tape, whose scale runs kBarScaleInset pixels inside its ends.
constexpr int scaleLabelTop(int num, int den) {
  constexpr int inset = platform::kBarScaleInset * 15;
  return kTapeTop + inset + num * (kTapeHeight - 2 * inset) / den - 127;
}

constexpr int buttonLeft(int i) {
  return 1350 + i * kButtonPitch;
}

// A banner across the horizon for file playback or a terrain alert.
constexpr platform::Look kAlert{.backColor = platform::color::Red};

// clang-format off
constexpr platform::LayoutRow<Form8> kLayout[] = {
    // Heading: the compass band across the top and its number.
    {ctl<&F::iSlidingCompassX1>, nullptr, 3600, 120, 5400, 840},
    {ctl<&F::HeadingLabel>, nullptr, 5700, 1020, 1200, 435, "000", {}, nullptr, &kReadoutFont},
    {ctl<&F::Air1>, nullptr, 3600, kTapeTop, 5400, kTapeHeight},

    // Airspeed: knots until the unit set-up runs.
    {ctl<&F::AirspeedUnits>, nullptr, 240, 1020, 1560, 315, "Knots", "Knots - Nautical miles per hour", nullptr, &kCaptionFont},
    {ctl<&F::AirspeedGuage>, nullptr, 360, kTapeTop, 1320, kTapeHeight},
    {ctl<&F::AirspeedLabel>, nullptr, 240, kReadoutTop, 1560, 495, "0", {}, nullptr, &kReadoutFont},

    // G meter: one scale label per G from -2 to 5, bottom to top.
    {ctl<&F::Label1>, nullptr, 2040, 1020, 1260, 315, "G", {}, &kCaption, &kCaptionFont},
    {ctl<&F::VerticalGs>, nullptr, 2040, kTapeTop, 600, kTapeHeight},
    {ctl<&F::VertSpeedLabel, 0>, nullptr, 2700, scaleLabelTop(7, 7), 600, 255, "-2", {}, nullptr, &kScaleMarkFont},
    {ctl<&F::VertSpeedLabel, 1>, nullptr, 2700, scaleLabelTop(6, 7), 600, 255, "-1", {}, nullptr, &kScaleMarkFont},
    {ctl<&F::VertSpeedLabel, 2>, nullptr, 2700, scaleLabelTop(5, 7), 600, 255, "0", {}, nullptr, &kScaleMarkFont},
    {ctl<&F::VertSpeedLabel, 3>, nullptr, 2700, scaleLabelTop(4, 7), 600, 255, "1", {}, nullptr, &kScaleMarkFont},
    {ctl<&F::VertSpeedLabel, 4>, nullptr, 2700, scaleLabelTop(3, 7), 600, 255, "2", {}, nullptr, &kScaleMarkFont},
    {ctl<&F::VertSpeedLabel, 5>, nullptr, 2700, scaleLabelTop(2, 7), 600, 255, "3", {}, nullptr, &kScaleMarkFont},
    {ctl<&F::VertSpeedLabel, 6>, nullptr, 2700, scaleLabelTop(1, 7), 600, 255, "4", {}, nullptr, &kScaleMarkFont},
    {ctl<&F::VertSpeedLabel, 7>, nullptr, 2700, scaleLabelTop(0, 7), 600, 255, "5", {}, nullptr, &kScaleMarkFont},
    {ctl<&F::VerticalGs_Label>, nullptr, 1920, kReadoutTop, 1560, 495, {}, {}, nullptr, &kReadoutFont},

    // Angle of attack.
    {ctl<&F::Label2>, nullptr, 9060, 1020, 1440, 315, "AOA", {}, &kCaption, &kCaptionFont},
    {ctl<&F::AOAGuage>, nullptr, 9480, kTapeTop, 600, kTapeHeight},
    {ctl<&F::AOAGuage_Label>, nullptr, 9060, kReadoutTop, 1440, 495, {}, {}, nullptr, &kReadoutFont},

    // Altitude: feet until the unit set-up runs, in a panel of its own.
    {ctl<&F::Frame1>, nullptr, 10560, kPanelTop, 2040, 6675, {}, {}, &kBorderlessPanel, &kCaptionFont},
    {ctl<&F::AltitudeUnits>, ctl<&F::Frame1>, 240, 0, 1560, 315, "Feet", "Feet", nullptr, &kCaptionFont},
    {ctl<&F::AltitudeGuage>, ctl<&F::Frame1>, 360, kTapeTop - kPanelTop, 1320, kTapeHeight},
    {ctl<&F::AltitudeLabel>, ctl<&F::Frame1>, 480, kReadoutTop - kPanelTop, 1440, 495, "0", {}, nullptr, &kReadoutFont},

    // Vertical speed: marks at full and half scale; the widest readout, up to
    // five digits, a decimal and the units.
    {ctl<&F::Label3>, nullptr, 12720, 1020, 1440, 315, "VSI", {}, &kCaption, &kCaptionFont},
    {ctl<&F::VerticalSpeedGuage>, nullptr, 12840, kTapeTop, 600, kTapeHeight},
    {ctl<&F::VertSpdMax, 0>, nullptr, 13500, scaleLabelTop(0, 4), 720, 255, "2000", {}, nullptr, &kScaleMarkFont},
    {ctl<&F::VertSpdMid, 0>, nullptr, 13500, scaleLabelTop(1, 4), 720, 255, "1000", {}, nullptr, &kScaleMarkFont},
    {ctl<&F::VertSpdMid, 1>, nullptr, 13500, scaleLabelTop(3, 4), 720, 255, "1000", {}, nullptr, &kScaleMarkFont},
    {ctl<&F::VertSpdMax, 1>, nullptr, 13500, scaleLabelTop(4, 4), 720, 255, "2000", {}, nullptr, &kScaleMarkFont},
    {ctl<&F::VerticalSpeedGuage_Label>, nullptr, 12660, kReadoutTop, 1920, 495, {}, {}, nullptr, &kMediumReadoutFont},

    {ctl<&F::FilePlaybackMode>, nullptr, 3600, 7860, 5400, 555, "CHECK ALTITUDE", {}, &kAlert, &kMediumReadoutFont},

    {ctl<&F::Command1>, nullptr, buttonLeft(0), 8580, kButtonWidth, kButtonHeight, "MAIN", {}, nullptr, &kCaptionFont},
    {ctl<&F::Command2>, nullptr, buttonLeft(1), 8580, kButtonWidth, kButtonHeight, "GPS", {}, nullptr, &kCaptionFont},
    {ctl<&F::Command3>, nullptr, buttonLeft(2), 8580, kButtonWidth, kButtonHeight, "ENGINE", {}, nullptr, &kCaptionFont},
    {ctl<&F::Command4>, nullptr, buttonLeft(3), 8580, kButtonWidth, kButtonHeight, "EFIS", {}, nullptr, &kCaptionFont},
    {ctl<&F::Command5>, nullptr, buttonLeft(4), 8580, kButtonWidth, kButtonHeight, "ADC", {}, nullptr, &kCaptionFont},
    {ctl<&F::Command6>, nullptr, buttonLeft(5), 8580, kButtonWidth, kButtonHeight, "HIDE", {}, nullptr, &kCaptionFont},
};
// clang-format on

}  // namespace

Form8::Form8(platform::Scheduler& /*scheduler*/) : platform::Screen("Form8", "ARTIFICIAL HORIZON") {
  setSize(14700, 9360);
  setBackColor(platform::color::Black);
  platform::applyLayout(*this, kLayout);

  Air1.setDisplayColor(platform::color::LightAqua);

  // Airspeed: five bands drawn at their speeds while the tape scrolls around
  // the current airspeed; they carry no colour until the set-up applies the
  // typed colour words.
  AirspeedGuage.setMovingScale(true);
  style::scale(AirspeedGuage, -15, 15, {0, 0, 0, 0, 0}, {60, 80, 140, 210});
  AirspeedGuage.setTickMajorCount(7);

  // G meter: a 7 G span from -2 to 5, labelled beside the bar.
  style::scale(VerticalGs, -2, 5);
  VerticalGs.setTickMajorCount(8);
  VerticalGs.setShowTickLabels(false);
  VerticalGs_Label.setPrecision(1);

  // Angle of attack: a bar filled up to the angle in its warning colour.
  style::scale(AOAGuage, 15, 40);
  AOAGuage.setPointerStyle(platform::PointerStyle::ColorBar);
  AOAGuage.setPointerColor(platform::color::Green);
  AOAGuage_Label.setPrecision(1);

  AltitudeGuage.setMovingScale(true);
  style::scale(AltitudeGuage, -1000, 1000);
  AltitudeGuage.setTickMajorCount(5);

  // Vertical speed: +-2000.
  style::scale(VerticalSpeedGuage, -2000, 2000);
  VerticalSpeedGuage.setTickMajorCount(5);
  VerticalSpeedGuage.setShowTickLabels(false);
  VerticalSpeedGuage_Label.setUnitsText("Ft/m");
  VerticalSpeedGuage_Label.setPrecision(1);

  FilePlaybackMode.setVisible(false);
}

}  // namespace screens
