// Structure of the instrument screens: names, layout and design-time values of
// the EFIS, GPS, Dynon, Grand Rapids and combined instrument screens.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/gauges.h"
#include "platform/virtual_scheduler.h"
#include "screens/form10.h"
#include "screens/form11.h"
#include "screens/form12.h"
#include "screens/form8.h"
#include "screens/form9.h"
#include "support/control_geometry.h"

namespace {

using platform::Control;
using platform::ControlKind;
using platform::OleColor;
using platform::Screen;
using testsupport::boxOf;
using testsupport::overlap;
using testsupport::shown;
namespace color = platform::color;

// Fixture that builds all five instrument screens around one VirtualScheduler and looks up screens
// and controls by name, throwing instead of returning null so that a missing name fails the test
// and names what was missing. gtest builds a fresh fixture for each test, so a test that moves a
// control cannot affect another test.
class InstrumentScreens : public ::testing::Test {
 protected:
  // scheduler_ is declared before screens_, so it is constructed before any screen receives it and
  // destroyed only after every screen in screens_ has been destroyed.
  InstrumentScreens() {
    screens_.push_back(std::make_unique<screens::Form8>(scheduler_));
    screens_.push_back(std::make_unique<screens::Form9>(scheduler_));
    screens_.push_back(std::make_unique<screens::Form10>(scheduler_));
    screens_.push_back(std::make_unique<screens::Form11>(scheduler_));
    screens_.push_back(std::make_unique<screens::form12>(scheduler_));
  }

  // Linear search by name(); the first screen with a matching name wins, and a name no screen
  // reports throws runtime_error with that name in the message.
  Screen& screen(const std::string& name) {
    for (auto& s : screens_)
      if (s->name() == name) return *s;
    throw std::runtime_error("no screen " + name);
  }

  // findControl reports an absent control as null, and this turns that into a throw; tests that
  // expect a control to be absent call findControl directly.
  Control& control(const std::string& screenName, const std::string& objectName) {
    Control* c = screen(screenName).findControl(objectName);
    if (!c) throw std::runtime_error("no control " + screenName + "." + objectName);
    return *c;
  }

  // The control's dynamic type must be T or derive from it. For example,
  // as<platform::AviationDial>("Form9", "AirspeedLabel") finds the control but throws "wrong
  // kind", because the kind table below gives that control as an AnalogDisplay.
  template <class T>
  T& as(const std::string& screenName, const std::string& objectName) {
    auto* t = dynamic_cast<T*>(&control(screenName, objectName));
    if (!t) throw std::runtime_error("wrong kind: " + screenName + "." + objectName);
    return *t;
  }

  // One scheduler shared by every screen in the fixture.
  platform::VirtualScheduler scheduler_;
  // Owns the screens; the order of the push_back calls in the constructor is the order the
  // per-screen loops visit them.
  std::vector<std::unique_ptr<Screen>> screens_;
};

// Checks each screen's caption against the table, expects a black background, and expects the
// screen to start hidden; SCOPED_TRACE tags any failure with the screen name.
TEST_F(InstrumentScreens, ScreensHaveTheirCaptionsOnBlack) {
  const std::pair<const char*, const char*> captions[] = {{"Form8", "ARTIFICIAL HORIZON"},
                                                          {"Form9", "GPS FLIGHT INSTRUMENT"},
                                                          {"Form10", "DYNON ENGINE MONITOR"},
                                                          {"Form11", "GRAND RAPIDS ENGINE MONITOR"},
                                                          {"form12", "G Z FORMAT"}};
  for (const auto& [name, caption] : captions) {
    SCOPED_TRACE(name);
    EXPECT_EQ(screen(name).caption(), caption);
    EXPECT_EQ(screen(name).backColor(), color::Black);
    EXPECT_FALSE(screen(name).visible()) << "screens are created hidden";
  }
}

// A new set is made for each screen, so a name may repeat across screens (every screen has
// Command1) but not within one. Array elements carry suffixed names such as CHTGuage_5, so each
// element is checked separately; insert().second is false on the second occurrence of a name.
TEST_F(InstrumentScreens, ObjectNamesAreUnique) {
  for (auto& s : screens_) {
    std::set<std::string> names;
    for (const Control* c : s->controls())
      EXPECT_TRUE(names.insert(c->objectName()).second) << s->name() << " repeats " << c->objectName();
  }
}

// Two passes over each screen. The first checks that every shown control has a positive size and
// fits inside its container, or inside the screen when it has none. The second compares every pair
// of shown controls that share a container.
TEST_F(InstrumentScreens, ShownControlsLieInsideTheirContainerAndDoNotOverlap) {
  for (auto& s : screens_) {
    const auto& controls = s->controls();
    for (const Control* c : controls) {
      if (!shown(*c)) continue;
      SCOPED_TRACE(s->name() + "." + c->objectName());
      const Control* parent = c->container();
      // Coordinates are taken as relative to the container, so a control is measured against its
      // container's width and height, not the screen's, unless container() is null.
      const int width = parent ? parent->width() : s->width();
      const int height = parent ? parent->height() : s->height();
      EXPECT_GT(c->width(), 0);
      EXPECT_GT(c->height(), 0);
      EXPECT_GE(c->left(), 0);
      EXPECT_GE(c->top(), 0);
      // The right and bottom edges may equal the container's size exactly; only going past it
      // fails.
      EXPECT_LE(c->left() + c->width(), width);
      EXPECT_LE(c->top() + c->height(), height);
    }
    // j starts at i + 1, so each unordered pair is compared once and no control is compared with
    // itself.
    for (std::size_t i = 0; i < controls.size(); ++i) {
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        const Control& a = *controls[i];
        const Control& b = *controls[j];
        // Controls in different containers are skipped, so a frame and the controls inside it are
        // never reported as overlapping each other.
        if (a.container() != b.container() || !shown(a) || !shown(b)) continue;
        EXPECT_FALSE(overlap(boxOf(a), boxOf(b)))
            << s->name() << ": " << a.objectName() << " overlaps " << b.objectName();
      }
    }
  }
}

// Hidden controls are left out of the general overlap check, so this test checks the three hidden
// ones against every shown control in the same container.
TEST_F(InstrumentScreens, HiddenBannersHaveRoomOfTheirOwn) {
  // The banners and the no-signal warning are shown by the supervisor; when
  // they are, they must not cover a gauge.
  const std::pair<const char*, const char*> hidden[] = {
      {"Form8", "FilePlaybackMode"}, {"Form10", "FilePlaybackMode"}, {"Form9", "GPSNoSignal"}};
  for (const auto& [screenName, objectName] : hidden) {
    SCOPED_TRACE(std::string(screenName) + "." + objectName);
    Control& banner = control(screenName, objectName);
    EXPECT_FALSE(banner.visible());
    for (const Control* c : screen(screenName).controls()) {
      // The loop skips the banner itself, controls in other containers, and controls that are not
      // shown.
      if (c == &banner || c->container() != banner.container() || !shown(*c)) continue;
      EXPECT_FALSE(overlap(boxOf(banner), boxOf(*c))) << "covers " << c->objectName();
    }
  }
}

// Checks the two positions of the altitude readout inside Frame1: at design time its left is 480,
// and after setLeft(495) its right edge must still fit Frame1's width and it must not overlap any
// other control in Frame1.
TEST_F(InstrumentScreens, AltitudeReadoutStaysInItsPanelWhenShiftedRight) {
  // With the vertical speed display hidden the altitude readout moves from 480
  // to 495 inside its panel.
  auto& s = dynamic_cast<screens::Form8&>(screen("Form8"));
  EXPECT_EQ(s.AltitudeLabel.container(), &s.Frame1);
  EXPECT_EQ(s.AltitudeLabel.left(), 480);
  // The move only changes this fixture's copy of Form8; the next test builds a new one.
  s.AltitudeLabel.setLeft(495);
  EXPECT_LE(s.AltitudeLabel.left() + s.AltitudeLabel.width(), s.Frame1.width());
  for (const Control* c : s.controls()) {
    // Every control in Frame1 is compared whether or not it is shown, unlike the layout test
    // above.
    if (c == &s.AltitudeLabel || c->container() != &s.Frame1) continue;
    EXPECT_FALSE(overlap(boxOf(s.AltitudeLabel), boxOf(*c))) << c->objectName();
  }
}

// Checks design-time captions and tool tips. An empty string in the table means the control must
// have no caption or no tool tip, not that the value is left unchecked.
TEST_F(InstrumentScreens, DesignCaptionsAndToolTips) {
  struct Row {
    const char* screen;
    const char* object;
    const char* caption;
    const char* toolTip;
  };
  const Row rows[] = {
      {"Form8", "Command1", "MAIN", ""},
      {"Form8", "Command2", "GPS", ""},
      {"Form8", "Command3", "ENGINE", ""},
      {"Form8", "Command4", "EFIS", ""},
      {"Form8", "Command5", "ADC", ""},
      {"Form8", "Command6", "HIDE", ""},
      {"Form8", "FilePlaybackMode", "CHECK ALTITUDE", ""},
      {"Form8", "AirspeedUnits", "Knots", "Knots - Nautical miles per hour"},
      {"Form8", "AltitudeUnits", "Feet", "Feet"},
      {"Form8", "HeadingLabel", "000", ""},
      {"Form8", "VertSpdMax_0", "2000", ""},
      {"Form8", "VertSpdMax_1", "2000", ""},
      {"Form8", "VertSpdMid_0", "1000", ""},
      {"Form8", "VertSpdMid_1", "1000", ""},
      {"Form8", "VertSpeedLabel_0", "-2", ""},
      {"Form8", "VertSpeedLabel_2", "0", ""},
      {"Form8", "VertSpeedLabel_7", "5", ""},
      {"Form9", "Command1", "MAIN", ""},
      {"Form9", "Command2", "EFIS", ""},
      {"Form9", "Command3", "GPS", ""},
      {"Form9", "Command4", "ENGINE", ""},
      {"Form9", "Command5", "ADC", ""},
      {"Form9", "Command6", "HIDE", ""},
      {"Form9", "GPSNoSignal", "NO SIGNAL", ""},
      {"Form10", "Command1", "MAIN", ""},
      {"Form10", "Command2", "EFIS", ""},
      {"Form10", "Command3", "GPS", ""},
      {"Form10", "Command4", "ENGINE", ""},
      {"Form10", "Command5", "ADC", ""},
      {"Form10", "Command6", "HIDE", ""},
      {"Form10", "FilePlaybackMode", "FILE PLAYBACK MODE", ""},
      {"Form10", "iLabelX1", "in Hg", ""},
      {"Form10", "iLabelX2", "RPM", ""},
      {"Form10", "iLabelX3", "QUANTITY", "Fuel Quantity - Gallons"},
      {"Form10", "iLabelX4", "OIL PRES", "Oil Pressure - PSI"},
      {"Form10", "iLabelX7", "OIL TEMP", "Oil Temperature - Deg F"},
      {"Form10", "iLabelX8", "FUEL", ""},
      {"Form10", "iLabelX10", "CHT", "Cylinder Head Temperature - Deg F"},
      {"Form10", "iLabelX11", "EGT", "Exhaust Gas Temperature - Deg F"},
      {"Form10", "CHTLabel_6", "PRES", "Fuel Pressure - PSI"},
      {"Form10", "CHTLabel_7", "VOLTS", ""},
      {"Form10", "CHTLabel_8", "FLOW", "Fuel Flow - Gallons Per Hour"},
      {"Form10", "CHTLabel_9", "AMPS", ""},
      {"Form10", "CHTLabel_10", "LEFT", ""},
      {"Form10", "CHTLabel_11", "RIGHT", ""},
      {"Form10", "ManifoldPressureGuage", "", "Manifold Pressure - Inches of Mecury"},
      {"Form10", "TachGuage", "", ""},
      {"Form11", "Command1", "MAIN", ""},
      {"Form11", "Command2", "EFIS", ""},
      {"Form11", "Command3", "GPS", ""},
      {"Form11", "Command4", "ENGINE", ""},
      {"Form11", "Command5", "MAIN", "Return to MAIN screen"},
      {"Form11", "Command6", "HIDE", ""},
      {"Form11", "Command7", "ADC", ""},
      {"Form11", "AirspeedGuage", "", "Airspeed from GR"},
      {"Form11", "AltitudeGuage", "", "Altitude and Berometer setting from GR"},
      {"Form11", "VertLabel", "VERT", ""},
      {"Form11", "VertSpdMax_0", "2000", ""},
      {"Form11", "VertSpdMid_1", "1000", ""},
      {"Form11", "iLabelX2", "RPM", ""},
      {"Form11", "iLabelX3", "QUANTITY", ""},
      {"Form11", "iLabelX4", "OIL PRES", ""},
      {"Form11", "iLabelX7", "OIL TEMP", ""},
      {"Form11", "iLabelX8", "FUEL", ""},
      {"Form11", "iLabelX10", "CHT", ""},
      {"Form11", "iLabelX11", "EGT", ""},
      {"Form11", "CHTLabel_7", "VOLTS", ""},
      {"Form11", "CHTLabel_8", "FLOW", ""},
      {"form12", "Command1", "MAIN", ""},
      {"form12", "Command2", "EFIS", ""},
      {"form12", "Command3", "GPS", ""},
      {"form12", "Command4", "ENGINE", ""},
      {"form12", "Command5", "MAIN", "Return to MAIN screen"},
      {"form12", "Command6", "HIDE", ""},
      {"form12", "Command7", "ADC", ""},
      {"form12", "AirspeedGuage", "", "Airspeed from GR"},
      {"form12", "AltitudeGuage", "", "Altitude and Berometer setting from GR"},
      {"form12", "Air1", "", "Altitude and Berometer setting from GR"},
      {"form12", "iLabelX3", "QUANTITY", ""},
      {"form12", "iLabelX8", "FUEL", ""},
      {"form12", "CHTLabel_8", "FLOW", ""},
  };
  // Each row checks both caption and toolTip, so a row's empty tool tip fails if the control has
  // any tool tip set.
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.screen) + "." + r.object);
    const Control& c = control(r.screen, r.object);
    EXPECT_EQ(c.caption(), r.caption);
    EXPECT_EQ(c.toolTip(), r.toolTip);
  }
  // The CLIMB dial's text is held in the dial's own title and subtitle, not in the control
  // caption, so it is read through the AviationDial interface.
  const auto& climb = as<platform::AviationDial>("form12", "Air2");
  EXPECT_EQ(climb.title(), "CLIMB");
  EXPECT_EQ(climb.subtitle(), "100 ft/min");
}

// Checks each listed control's kind(), then checks that array elements past the design bounds are
// absent both by name and through the array itself.
TEST_F(InstrumentScreens, ControlKindsAndArrayBounds) {
  struct Row {
    const char* screen;
    const char* object;
    ControlKind kind;
  };
  const Row rows[] = {
      {"Form8", "Air1", ControlKind::AviationDial},
      {"Form8", "iSlidingCompassX1", ControlKind::SlidingCompass},
      {"Form8", "AirspeedLabel", ControlKind::GaugeLabel},
      {"Form8", "HeadingLabel", ControlKind::GaugeLabel},
      {"Form8", "AltitudeLabel", ControlKind::GaugeLabel},
      {"Form8", "VerticalGs_Label", ControlKind::AnalogDisplay},
      {"Form8", "AOAGuage_Label", ControlKind::AnalogDisplay},
      {"Form8", "VerticalSpeedGuage_Label", ControlKind::AnalogDisplay},
      {"Form8", "VerticalGs", ControlKind::LinearGauge},
      {"Form8", "AOAGuage", ControlKind::LinearGauge},
      {"Form8", "AirspeedGuage", ControlKind::LinearGauge},
      {"Form8", "AltitudeGuage", ControlKind::LinearGauge},
      {"Form8", "VerticalSpeedGuage", ControlKind::LinearGauge},
      {"Form8", "FilePlaybackMode", ControlKind::CommandButton},
      {"Form9", "AirspeedLabel", ControlKind::AnalogDisplay},
      {"Form9", "AltitudeLabel", ControlKind::AnalogDisplay},
      {"Form9", "HeadingLabel", ControlKind::AnalogDisplay},
      {"Form9", "AirspeedGuage", ControlKind::AviationDial},
      {"Form9", "AltitudeGuage", ControlKind::AviationDial},
      {"Form9", "HeadingGuage", ControlKind::AviationDial},
      {"Form9", "DataLatitude", ControlKind::Label},
      {"Form9", "DataLongitude", ControlKind::Label},
      {"Form9", "GPSFixMode", ControlKind::Label},
      {"Form9", "GPSSatsUsed", ControlKind::Label},
      {"Form9", "SatellitesInView", ControlKind::Label},
      {"Form9", "GPSTrackingLight", ControlKind::Shape},
      {"Form9", "SatelliteNumber_0", ControlKind::Label},
      {"Form9", "SatelliteNumber_11", ControlKind::Label},
      {"Form9", "SatelliteStrength_0", ControlKind::LinearGauge},
      {"Form9", "SatelliteStrength_11", ControlKind::LinearGauge},
      {"Form10", "ManifoldPressureGuage", ControlKind::AngularGauge},
      {"Form10", "FuelQtyRightGuage", ControlKind::AngularGauge},
      {"Form10", "AmpsGuage", ControlKind::LinearGauge},
      {"Form10", "CHTGuage_5", ControlKind::LinearGauge},
      {"Form10", "ManifoldPressureLabel", ControlKind::AnalogDisplay},
      {"Form10", "TachLabel", ControlKind::AnalogDisplay},
      {"Form10", "FuelQtyLeftLabel", ControlKind::GaugeLabel},
      {"Form10", "CHTLabel_11", ControlKind::GaugeLabel},
      {"Form10", "EGTLabel_5", ControlKind::GaugeLabel},
      {"Form11", "AirspeedGuage", ControlKind::AviationDial},
      {"Form11", "AltitudeGuage", ControlKind::AviationDial},
      {"Form11", "TachGuage", ControlKind::AngularGauge},
      {"Form11", "OilTempGuage", ControlKind::AngularGauge},
      {"Form11", "VerticalSpeedGuage", ControlKind::LinearGauge},
      {"Form11", "FuelQtyGuage", ControlKind::LinearGauge},
      {"Form11", "CHTGuage_0", ControlKind::LinearGauge},
      {"Form11", "TachLabel", ControlKind::AnalogDisplay},
      {"Form11", "VerticalSpeedLabel", ControlKind::GaugeLabel},
      {"Form11", "CHTLabel_5", ControlKind::GaugeLabel},
      {"Form11", "CHTLabel_8", ControlKind::GaugeLabel},
      {"Form11", "EGTLabel_5", ControlKind::GaugeLabel},
      {"form12", "AirspeedGuage", ControlKind::AviationDial},
      {"form12", "Air2", ControlKind::AviationDial},
      {"form12", "FuelFlowGuage", ControlKind::LinearGauge},
      {"form12", "FuelQtyGuage", ControlKind::LinearGauge},
      {"form12", "FuelFlowLabel", ControlKind::GaugeLabel},
      {"form12", "AltitudeLabel", ControlKind::GaugeLabel},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.screen) + "." + r.object);
    EXPECT_EQ(control(r.screen, r.object).kind(), r.kind);
  }
  // Elements outside the arrays' bounds do not exist.
  const std::pair<const char*, const char*> absent[] = {
      {"Form9", "SatelliteStrength_12"}, {"Form9", "SatelliteNumber_12"}, {"Form10", "CHTGuage_6"},
      {"Form10", "CHTLabel_12"},         {"Form10", "EGTLabel_6"},        {"Form11", "CHTLabel_6"},
      {"Form11", "CHTLabel_9"},          {"Form11", "iLabelX1"},          {"Form8", "VertSpeedLabel_8"},
      {"form12", "CHTLabel_7"}};
  // findControl is called directly because control() would throw on the absent names this loop
  // expects.
  for (const auto& [screenName, objectName] : absent)
    EXPECT_EQ(screen(screenName).findControl(objectName), nullptr) << screenName << "." << objectName;
  // In Form11, CHTLabel_5, _7 and _8 exist while _6 and _9 do not. The test expects indexing
  // element 6 to throw RunError and size() to report 8, so size() does not run to the highest
  // index and a gap can sit inside the index range.
  auto& grand = dynamic_cast<screens::Form11&>(screen("Form11"));
  EXPECT_THROW(grand.CHTLabel[6], platform::RunError);
  EXPECT_EQ(grand.CHTLabel.size(), 8u);
}

// Checks the mode of every listed dial. On form12, Air1 has the same Altimeter mode as
// AltitudeGuage, and Air2 is the only dial in Climb mode.
TEST_F(InstrumentScreens, DialModes) {
  using platform::DialMode;
  const std::tuple<const char*, const char*, DialMode> rows[] = {
      {"Form8", "Air1", DialMode::Attitude},           {"Form9", "AirspeedGuage", DialMode::Airspeed},
      {"Form9", "AltitudeGuage", DialMode::Altimeter}, {"Form9", "HeadingGuage", DialMode::Heading},
      {"Form11", "AirspeedGuage", DialMode::Airspeed}, {"Form11", "AltitudeGuage", DialMode::Altimeter},
      {"form12", "AirspeedGuage", DialMode::Airspeed}, {"form12", "AltitudeGuage", DialMode::Altimeter},
      {"form12", "Air1", DialMode::Altimeter},         {"form12", "Air2", DialMode::Climb}};
  // as<> throws if a listed control is not an AviationDial, so a change of kind fails here before
  // the mode is compared.
  for (const auto& [screenName, objectName, mode] : rows)
    EXPECT_EQ(as<platform::AviationDial>(screenName, objectName).mode(), mode)
        << screenName << "." << objectName;
  // The horizon's normal colour is the one the stale flash restores.
  EXPECT_EQ(as<platform::AviationDial>("Form8", "Air1").displayColor(), color::LightAqua);
}

// Checks each gauge's design range, scale direction and colour bands. S is written as a literal
// colour value because platform::color is not used for that entry.
TEST_F(InstrumentScreens, GaugeScalesAndBandsAsDesigned) {
  constexpr OleColor R = color::Red, Y = color::Yellow, G = color::Green, S = 0x408000;
  struct Row {
    const char* screen;
    const char* object;
    double min, max;
    std::vector<OleColor> colors;
    std::vector<double> ends;
    bool reversed;
  };
  // The length of colors is the expected section count. Section i (from 1) has colour colors[i-1]
  // and ends at ends[i-1]. For Form10's TachGuage there are five sections, so sectionColor(1) is S
  // and sectionEnd(4) is 2700; the last section's end is never checked.
  const Row rows[] = {
      // No colour until the set-up applies the typed colour words.
      {"Form8", "AirspeedGuage", -15, 15, {0, 0, 0, 0, 0}, {60, 80, 140, 210}, false},
      {"Form8", "AltitudeGuage", -1000, 1000, {}, {}, false},
      {"Form8", "VerticalSpeedGuage", -2000, 2000, {}, {}, false},
      {"Form8", "VerticalGs", -2, 5, {}, {}, false},
      {"Form8", "AOAGuage", 15, 40, {}, {}, false},
      {"Form10", "ManifoldPressureGuage", 0, 30, {S, Y, R}, {28, 29}, false},
      {"Form10", "TachGuage", 0, 3000, {S, Y, G, Y, R}, {2100, 2200, 2650, 2700}, false},
      {"Form10", "OilPresGuage", 0, 100, {R, Y, G, Y, R}, {15, 25, 80, 99}, false},
      {"Form10", "OilTempGuage", 0, 300, {R, Y, G, Y, R}, {60, 120, 260, 280}, true},
      {"Form10", "VoltageGuage", 0, 20, {R, Y, G, Y, R}, {9, 12, 16, 18}, false},
      {"Form10", "AmpsGuage", -60, 60, {R, Y, G, Y, R}, {-2, 2, 50, 55}, false},
      {"Form10", "FuelPresGuage", 0, 10, {R, Y, G, Y, R}, {2, 3, 9, 9}, false},
      {"Form10", "FuelFlowGuage", 0, 15, {R, Y, G, Y, R}, {1, 2, 14, 14}, false},
      {"Form10", "FuelQtyLeftGuage", 0, 25, {R, Y, G}, {4, 8}, false},
      {"Form10", "FuelQtyRightGuage", 0, 25, {R, Y, G}, {4, 8}, true},
      {"Form10", "CHTGuage_0", 0, 100, {}, {}, false},
      {"Form11", "VerticalSpeedGuage", -2000, 2000, {}, {}, false},
      {"Form11", "TachGuage", 0, 3000, {S, Y, G, Y, R}, {2100, 2200, 2650, 2700}, false},
      {"Form11", "OilPresGuage", 0, 100, {R, Y, G, Y, R}, {15, 25, 80, 99}, false},
      {"Form11", "OilTempGuage", 0, 300, {R, Y, G, Y, R}, {60, 120, 260, 280}, true},
      {"Form11", "VoltageGuage", 0, 20, {R, Y, G, Y, R}, {9, 12, 16, 18}, false},
      {"Form11", "FuelFlowGuage", 0, 15, {R, Y, G, Y, R}, {1, 2, 14, 14}, false},
      {"Form11", "FuelQtyGuage", 0, 15, {R, Y, G}, {1, 2}, false},
      {"Form11", "CHTGuage_5", 0, 100, {}, {}, false},
      {"form12", "FuelFlowGuage", 0, 15, {R, Y, G, Y, R}, {1, 2, 14, 14}, false},
      {"form12", "FuelQtyGuage", 0, 15, {R, Y, G}, {1, 2}, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.screen) + "." + r.object);
    // as<platform::ScaledGauge> accepts both the linear and the angular gauges in the table, so
    // the same checks cover both kinds.
    const auto& g = as<platform::ScaledGauge>(r.screen, r.object);
    EXPECT_EQ(g.positionMin(), r.min);
    EXPECT_EQ(g.positionMax(), r.max);
    EXPECT_EQ(g.reverseScale(), r.reversed);
    // ASSERT returns from the whole test body on failure, so a wrong section count stops the
    // remaining rows as well, and sections past the real count are never read.
    ASSERT_EQ(g.sectionCount(), static_cast<int>(r.colors.size()));
    // Sections are numbered from 1, so vector index i is passed as i + 1.
    for (std::size_t i = 0; i < r.colors.size(); ++i)
      EXPECT_EQ(g.sectionColor(static_cast<int>(i) + 1), r.colors[i]);
    for (std::size_t i = 0; i < r.ends.size(); ++i)
      EXPECT_EQ(g.sectionEnd(static_cast<int>(i) + 1), r.ends[i]);
  }
}

// Checks that the six cylinder bars (indices 0 to 5) on both engine screens draw as colour bars
// with both extra pointers hidden, then checks the digital readouts' decimals, units and colour.
TEST_F(InstrumentScreens, CylinderBarsFillWithColourAndReadoutsKeepTheirDecimals) {
  for (const char* name : {"Form10", "Form11"}) {
    for (int i = 0; i <= 5; ++i) {
      const auto& bar = as<platform::LinearGauge>(name, "CHTGuage_" + std::to_string(i));
      // The failure message gives the cylinder number from 1, so index 0 is reported as cylinder
      // 1.
      EXPECT_EQ(bar.pointerStyle(), platform::PointerStyle::ColorBar) << name << " cylinder " << i + 1;
      EXPECT_FALSE(bar.additionalPointerVisible(1));
      EXPECT_FALSE(bar.additionalPointerVisible(2));
    }
  }
  // Each row gives the screen, the readout, the number of decimals and the units text. An empty
  // units text means the readout must show no units.
  const std::tuple<const char*, const char*, int, const char*> readouts[] = {
      {"Form8", "VerticalGs_Label", 1, ""},
      {"Form8", "AOAGuage_Label", 1, ""},
      {"Form8", "VerticalSpeedGuage_Label", 1, "Ft/m"},
      {"Form9", "HeadingLabel", 0, " Deg"},
      {"Form10", "ManifoldPressureLabel", 2, ""},
      {"Form10", "TachLabel", 0, ""},
      {"Form11", "TachLabel", 0, ""}};
  for (const auto& [screenName, objectName, precision, units] : readouts) {
    SCOPED_TRACE(std::string(screenName) + "." + objectName);
    const auto& d = as<platform::AnalogDisplay>(screenName, objectName);
    EXPECT_EQ(d.precision(), precision);
    EXPECT_EQ(d.unitsText(), units);
    // All of the listed readouts are expected to draw in Aqua, whatever screen they are on.
    EXPECT_EQ(d.displayColor(), color::Aqua);
  }
}

// Checks that the twelve satellite bars and their numbers (indices 0 to 11) all sit in Frame1.
// Each bar's left must be strictly greater than the one before, so index order is left-to-right
// order on screen.
TEST_F(InstrumentScreens, SatelliteBarsSitInTheirFrameInOrder) {
  auto& gps = dynamic_cast<screens::Form9&>(screen("Form9"));
  for (int i = 0; i <= 11; ++i) {
    EXPECT_EQ(gps.SatelliteStrength[i].container(), &gps.Frame1);
    EXPECT_EQ(gps.SatelliteNumber[i].container(), &gps.Frame1);
    if (i > 0) {
      EXPECT_GT(gps.SatelliteStrength[i].left(), gps.SatelliteStrength[i - 1].left());
    }
  }
  // The tracking light must have the Circle shape.
  EXPECT_EQ(gps.GPSTrackingLight.shape(), platform::ShapeType::Circle);
}

}  // namespace
