/*
 * Builds the standard NMEA sentence screen: five titled sentence frames in columns A and B, each
 * with a dark green activity lamp. Column C holds a satellites frame with a sky plot, counts and a
 * three-way display option, and the buttons sit below that frame. kLayout places the frames, plot
 * shapes, labels and buttons. The constructor then fills each sentence frame from its field table,
 * sets the cross lines' end points, and parks the satellite marker images and number labels hidden
 * at the plot centre. Ring sizes use the same centre and scale as the marker formula, so these
 * must change together.
 */
#include "screens/form21.h"

#include "platform/number_format.h"
#include "screens/data_screen_layout.h"

namespace screens {

namespace {

using platform::ctl;
using platform::kDarkGreenLamp;
using platform::kLampSize;
using namespace layout;

using F = form21;

// Frame2 and Frame5, the lower frame in columns A and B, both stretch down to this line, and the
// screen height of 5880 leaves 120 below it.
constexpr int kBottom = 5760;
constexpr int kW = kSentenceFrameWidth;
// Follows Frame1, whose 8-row height matches the 8 entries of kGgaFields, with a 120 gap above and
// below.
constexpr int kRmcTop = 120 + sentenceFrameHeight(8) + 120;
// Column B's first frame has 6 rows, one per entry of kGsaFields.
constexpr int kVtgTop = 120 + sentenceFrameHeight(6) + 120;
// Follows the 4-row VTG frame (kVtgFields has 4 entries); the BOD frame then fills down to
// kBottom.
constexpr int kBodTop = kVtgTop + sentenceFrameHeight(4) + 120;

// Sky plot within the satellites frame. The GPS decoder places a marker's
// corner at 1515 + 14.17 r cos(a) - 120, 1635 + 14.17 r sin(a) - 120 (r the
// zenith distance in degrees), so the plot centre is (1515, 1635) and the
// horizon lies 90 x 14.17 = 1275.3 twips from it. The rings are drawn at the
// same scale.
constexpr int kPlotCentreX = 1515, kPlotCentreY = 1635;
// This is the scale the marker formula above uses; changing it here alone would put the rings and
// markers out of step.
constexpr double kTwipsPerDegree = 14.17;
// Worked values: 90 gives 1275.3 + 0.5 = 1275.8, truncated to 1275; 60 gives 850.2 + 0.5, so 850;
// 30 gives 425.1 + 0.5, so 425.
constexpr int ringRadius(int zenithDegrees) {
  // Zenith distances are never negative, so adding a half rounds.
  return static_cast<int>(zenithDegrees * kTwipsPerDegree + 0.5);  // NOLINT(bugprone-incorrect-roundings)
}
// With kHorizon at 1275, the disc's box runs from (240, 360) to (2790, 2910). That keeps it left
// of the panel at 3120 and within the frame's 3240 height.
constexpr int kHorizon = ringRadius(90);
constexpr int kRing60 = ringRadius(60), kRing30 = ringRadius(30);
// Each value is the centre minus 120, half of a 240 marker, matching the formula's - 120 at r = 0:
// 1515 - 120 = 1395 and 1635 - 120 = 1515.
constexpr int kZenithLeft = 1395, kZenithTop = 1515;  // a marker's corner at the plot centre

// The plot: a black disc inside the horizon ring, the elevation rings and
// the cross drawn in dark green over it, white compass points.
constexpr platform::Look kPlotDisc{.shape = platform::ShapeType::Circle,
                                   .fillStyle = 0,
                                   .opaque = true,
                                   .fillColor = platform::color::Black,
                                   .borderColor = platform::color::Green};
// Same circle shape and green border as the disc, but with fillStyle 1, opaque off and no fill
// colour.
constexpr platform::Look kPlotRing{.shape = platform::ShapeType::Circle,
                                   .fillStyle = 1,
                                   .opaque = false,
                                   .borderColor = platform::color::Green};
// Only the colour is set here; the cross lines take their box from kLayout and their end points
// from setPoints in the constructor.
constexpr platform::Look kPlotLine{.borderColor = platform::color::Green};
// The four letters sit just inside the horizon ring; N, for example, is 60 right of the centre and
// 60 below the ring's top.
constexpr platform::Look kCompassPoint{
    .foreColor = platform::color::White, .alignment = platform::Alignment::Center, .transparent = true};
// The satellite numbers shown in place of the markers.
constexpr platform::Look kSatelliteNumber{
    .foreColor = 0x808000, .alignment = platform::Alignment::Center, .transparent = true};

// The satellites frame's panel at the right of the plot.
constexpr int kPanel = 3120, kPanelWidth = 1680;

// The sentence frames with their activity lights, the satellites frame and the doors.
// clang-format off
constexpr platform::LayoutRow<form21> kLayout[] = {
    {ctl<&F::Frame1>, nullptr, kColA, 120, kW, sentenceFrameHeight(8), "$GPGGA - Essential Fix Data Sentance"},
    {ctl<&F::ComOK_GPGGA>, ctl<&F::Frame1>, kLightLeft, kLightTop, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::Frame2>, nullptr, kColA, kRmcTop, kW, kBottom - kRmcTop, "$GPRMC - Essential Fix Data Sentance"},
    {ctl<&F::ComOK_GPRMC>, ctl<&F::Frame2>, kLightLeft, kLightTop, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::Frame3>, nullptr, kColB, 120, kW, sentenceFrameHeight(6), "$GPGSA - DOP and Active Satellites"},
    {ctl<&F::ComOK_GPGSA>, ctl<&F::Frame3>, kLightLeft, kLightTop, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::Frame4>, nullptr, kColB, kVtgTop, kW, sentenceFrameHeight(4), "$GPVTG - Velocity Made Good"},
    {ctl<&F::ComOK_GPVTG>, ctl<&F::Frame4>, kLightLeft, kLightTop, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::Frame5>, nullptr, kColB, kBodTop, kW, kBottom - kBodTop, "$GPBOD - Bearing - Origin to Destination"},
    {ctl<&F::ComOK_GPBOD>, ctl<&F::Frame5>, kLightLeft, kLightTop, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},

    // Column C: satellites in view with the sky plot, then the doors. The
    // plot's background comes first, so the markers lie on top of it.
    {ctl<&F::GPSSVFrame>, nullptr, kColC, 120, 4920, 3240, "$GPGSV - Vehicle Status"},
    {ctl<&F::Shape1>, ctl<&F::GPSSVFrame>, kPlotCentreX - kHorizon, kPlotCentreY - kHorizon, 2 * kHorizon, 2 * kHorizon, {}, {}, &kPlotDisc},
    {ctl<&F::Shape2>, ctl<&F::GPSSVFrame>, kPlotCentreX - kRing60, kPlotCentreY - kRing60, 2 * kRing60, 2 * kRing60, {}, {}, &kPlotRing},
    {ctl<&F::Shape3>, ctl<&F::GPSSVFrame>, kPlotCentreX - kRing30, kPlotCentreY - kRing30, 2 * kRing30, 2 * kRing30, {}, {}, &kPlotRing},
    {ctl<&F::Line1>, ctl<&F::GPSSVFrame>, kPlotCentreX, kPlotCentreY - kHorizon, 15, 2 * kHorizon, {}, {}, &kPlotLine},
    {ctl<&F::Line2>, ctl<&F::GPSSVFrame>, kPlotCentreX - kHorizon, kPlotCentreY, 2 * kHorizon, 15, {}, {}, &kPlotLine},
    {ctl<&F::Label34>, ctl<&F::GPSSVFrame>, kPlotCentreX + 60, kPlotCentreY - kHorizon + 60, 195, kLabelHeight, "N", {}, &kCompassPoint},
    {ctl<&F::Label35>, ctl<&F::GPSSVFrame>, kPlotCentreX + kHorizon - 270, kPlotCentreY + 30, 195, kLabelHeight, "E", {}, &kCompassPoint},
    {ctl<&F::Label36>, ctl<&F::GPSSVFrame>, kPlotCentreX + 60, kPlotCentreY + kHorizon - 315, 195, kLabelHeight, "S", {}, &kCompassPoint},
    {ctl<&F::Label37>, ctl<&F::GPSSVFrame>, kPlotCentreX - kHorizon + 75, kPlotCentreY + 30, 195, kLabelHeight, "W", {}, &kCompassPoint},
    {ctl<&F::Label15>, ctl<&F::GPSSVFrame>, kPanel, 300, kPanelWidth, kLabelHeight, "Satellites in View", {}, &kLeftHeading},
    {ctl<&F::GPGSVNumberSatellites>, ctl<&F::GPSSVFrame>, kPanel, 570, 840, kValueHeight, {}, "Number of satellites in view", &kValue},
    {ctl<&F::ComOK_GPGSV>, ctl<&F::GPSSVFrame>, kPanel + 960, 615, kLampSize, kLampSize, {}, {}, &kDarkGreenLamp},
    {ctl<&F::Label16>, ctl<&F::GPSSVFrame>, kPanel, 960, kPanelWidth, kLabelHeight, "Sentences", {}, &kLeftHeading},
    {ctl<&F::GPGSVSentenances>, ctl<&F::GPSSVFrame>, kPanel, 1230, 840, kValueHeight, {}, "Number of sentences in the cycle", &kValue},
    {ctl<&F::Label17>, ctl<&F::GPSSVFrame>, kPanel, 1620, kPanelWidth, kLabelHeight, "Display", {}, &kLeftHeading},
    // The only option group of the screen, alone in the satellites frame.
    {ctl<&F::SatDisplay, 0>, ctl<&F::GPSSVFrame>, kPanel, 1890, kPanelWidth, kLabelHeight, "SNR #", "Satellites coloured by signal to noise ratio"},
    {ctl<&F::SatDisplay, 1>, ctl<&F::GPSSVFrame>, kPanel, 2190, kPanelWidth, kLabelHeight, "SAT #", "Satellites shown by their numbers"},
    {ctl<&F::SatDisplay, 2>, ctl<&F::GPSSVFrame>, kPanel, 2490, kPanelWidth, kLabelHeight, "FIX", "Satellites used for the fix shown by their numbers"},

    {ctl<&F::Command1>, nullptr, kColC, 3480, 2400, kButtonHeight, "GARMIN SENTENCE"},
    {ctl<&F::ShowGPSInstrumentsScreen>, nullptr, kColC + 2520, 3480, 2400, kButtonHeight, "GPS INSTRUMENTS"},
    {ctl<&F::ReturnButton>, nullptr, kColC + 2520, 4080, 2400, kButtonHeight, "RETURN", "Return to main unit"},
};
// clang-format on

// The fields of each sentence frame, row by row.
// clang-format off
// Column A: GGA and RMC fix data.
constexpr SentenceField<form21> kGgaFields[] = {
    {ctl<&F::Label18>, "Fix Time (UTC)", ctl<&F::GPGGAFixTime>, "UTC time of the fix hhmm:ss"},
    {ctl<&F::Label19>, "Latitude", ctl<&F::GPGGALatitude>, "Latitude dd:mm.mmmm"},
    {ctl<&F::Label20>, "Longitude", ctl<&F::GPGGALongitude>, "Longitude ddd:mm.mmmm"},
    {ctl<&F::Label21>, "Fix Quality", ctl<&F::GPGGAFixType>, "0 = No fix  1 = SPS  2 = DGPS  3 = PPS  4 = Real time kinematic  5 = Float  6 = Estimated  7 = Manual  8 = Simulated"},
    {ctl<&F::Label22>, "Satellites Tracked", ctl<&F::GPGGASatelliteTracked>, "Number of satellites tracked"},
    {ctl<&F::Label23>, "Horizontal Dilution", ctl<&F::GPGGAHorizonDilution>, "Horizontal dilution of position"},
    {ctl<&F::Label24>, "Altitude (Meters)", ctl<&F::GPGGAAltitude>, "Altitude above mean sea level, meters"},
    {ctl<&F::Label25>, "Geoid Height", ctl<&F::GPGGAGeoidHeight>, "Height of the geoid above the WGS84 ellipsoid, meters"},
};

// Eight rows; the RMC frame takes its height from kBottom, not from this count.
constexpr SentenceField<form21> kRmcFields[] = {
    {ctl<&F::Label7>, "Fix Time (UTC)", ctl<&F::GPRMCFixTime>, "UTC time of the fix hhmm:ss"},
    {ctl<&F::Label8>, "Status", ctl<&F::GPRMCStatus>, "A = Active  V = Void"},
    {ctl<&F::Label9>, "Latitude", ctl<&F::GPRMCLatitude>, "Latitude dd:mm.mmmm"},
    {ctl<&F::Label10>, "Longitude", ctl<&F::GPRMCLongitude>, "Longitude ddd:mm.mmmm"},
    {ctl<&F::Label11>, "Speed (Knots)", ctl<&F::GPRMCSpeed>, "Speed over the ground in knots"},
    {ctl<&F::Label12>, "Track (True)", ctl<&F::GPRMCTrack>, "Track angle, degrees true"},
    {ctl<&F::Label13>, "Fix Date", ctl<&F::GPRMCFixDate>, "Date of the fix dd/mm/yy"},
    {ctl<&F::Label14>, "Mag Variation", ctl<&F::GPRMCMagVariation>, "Magnetic variation, degrees"},
};

// Column B: GSA, VTG and BOD.
constexpr SentenceField<form21> kGsaFields[] = {
    {ctl<&F::Label2>, "Selection", ctl<&F::GPGSA_Selection>, "A = Auto  M = Manual"},
    {ctl<&F::Label3>, "Fix", ctl<&F::GPGSA_Fix>, "1 = No fix  2 = 2D fix  3 = 3D fix"},
    {ctl<&F::Label1>, "SV # Used", ctl<&F::GPSPRNUsed>, "Satellites used for the fix"},
    {ctl<&F::Label4>, "PDOP", ctl<&F::GPSPDOP>, "Dilution of precision"},
    {ctl<&F::Label5>, "HDOP", ctl<&F::GPSHorizonDilution_GPGSA>, "Horizontal dilution of precision"},
    {ctl<&F::Label6>, "VDOP", ctl<&F::GPSVerticalDilution_GPGSA>, "Vertical dilution of precision"},
};

// Four rows, matching sentenceFrameHeight(4) in both Frame4's height and kBodTop.
constexpr SentenceField<form21> kVtgFields[] = {
    {ctl<&F::Label26>, "True Track", ctl<&F::GPVTG_TrueTrack>, "Track made good, degrees true"},
    {ctl<&F::Label27>, "Magnetic Track", ctl<&F::GPVTG_MagneticTrack>, "Track made good, degrees magnetic"},
    {ctl<&F::Label28>, "Speed (Knots)", ctl<&F::GPVTG_SpeedKnots>, "Ground speed in knots"},
    {ctl<&F::Label29>, "Speed (KPH)", ctl<&F::GPVTG_SpeedKPH>, "Ground speed in kilometers per hour"},
};

// Fills the BOD frame, which stretches to kBottom.
constexpr SentenceField<form21> kBodFields[] = {
    {ctl<&F::Label30>, "Bearing (True)", ctl<&F::GPBODTrue>, "Bearing origin to destination, degrees true"},
    {ctl<&F::Label31>, "Bearing (Mag)", ctl<&F::GPBODMagnetic>, "Bearing origin to destination, degrees magnetic"},
    {ctl<&F::Label32>, "Start Waypoint", ctl<&F::GPBODStartWaypoint>, "Start waypoint"},
    {ctl<&F::Label33>, "Dest Waypoint", ctl<&F::GPBODDestWaypoint>, "Destination waypoint"},
};
// clang-format on

}  // namespace

// The Scheduler argument is not used.
form21::form21(platform::Scheduler& /*scheduler*/)
    : platform::Screen("form21", "GPS STANDARD NMEA SENTENCE") {
  setSize(13080, 5880);
  // Placement comes first, so every frame, shape and line already has its box before the steps
  // below work on it.
  platform::applyLayout(*this, kLayout);
  // Each sentence frame gets the table of its own sentence. GSV has no table, since its counts sit
  // in kLayout beside the plot.
  layoutFields(*this, Frame1, kGgaFields);
  layoutFields(*this, Frame2, kRmcFields);
  layoutFields(*this, Frame3, kGsaFields);
  layoutFields(*this, Frame4, kVtgFields);
  layoutFields(*this, Frame5, kBodFields);
  // The vertical line runs through the centre from the top of the horizon ring to its bottom; the
  // next call draws the horizontal line across the same ring.
  Line1.setPoints(kPlotCentreX, kPlotCentreY - kHorizon, kPlotCentreX, kPlotCentreY + kHorizon);
  Line2.setPoints(kPlotCentreX - kHorizon, kPlotCentreY, kPlotCentreX + kHorizon, kPlotCentreY);

  // Markers and numbers rest hidden at the zenith until the decoder places them.
  for (platform::Image& marker : Sat_Green) {
    // All markers share one 240 by 240 box at the zenith; the decoder later moves each corner
    // according to the formula above.
    platform::placeControl(marker, &GPSSVFrame, kZenithLeft, kZenithTop, 240, 240, {}, {}, nullptr, nullptr);
    marker.setPicture("photo\\GPS_GREEN_Small.bmp");
    marker.setStretch(true);
    marker.setVisible(false);
  }
  for (platform::Label& number : GPS_SV_Number) {
    // Each label's text is its own element index passed through formatNumber with "00", so the
    // label names its satellite slot before it is ever shown. The box is 220 wide and 240 tall.
    platform::placeControl(number, &GPSSVFrame, kZenithLeft, kZenithTop, 220, 240,
                           platform::formatNumber(static_cast<double>(number.index()), "00"), {},
                           &kSatelliteNumber, nullptr);
    number.setVisible(false);
  }

  // Selects the first option, "SNR #", as the starting display mode of the screen's only option
  // group.
  SatDisplay[0].setValue(true);
}

}  // namespace screens
