// Every screen the program can create, as the program creates it, written
// out whole and compared with a reviewed text per screen under
// tests/data/screens/layouts: the window itself and its menus, then for every
// control (each element of an array) its kind, container, geometry in twips,
// visibility, caption, tool tip, font, colours and the design properties of
// its kind (alignment, borders, lamp shapes, list entries, slider ranges,
// scales, bands and dial marks). A change to any screen's layout shows as a
// difference in its text.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/screen_id.h"
#include "platform/controls.h"
#include "platform/gauges.h"
#include "platform/list_controls.h"
#include "platform/number_format.h"
#include "platform/screen.h"
#include "support/screen_state.h"
#include "support/test_platform.h"

namespace {

using platform::Control;
using platform::ControlKind;
using testsupport::colour;
using testsupport::inQuotes;

// Every number in the layout text goes through numberText, so all the reviewed texts share one
// number format.
std::string num(double v) {
  return platform::numberText(v);
}

// Booleans are written as 1 and 0.
std::string flag(bool b) {
  return b ? "1" : "0";
}

// The switch handles each of the three alignments. A value outside them falls through to "?",
// which then shows up in the reviewed text.
const char* alignmentName(platform::Alignment a) {
  switch (a) {
    case platform::Alignment::Left:
      return "left";
    case platform::Alignment::Right:
      return "right";
    case platform::Alignment::Center:
      return "centre";
  }
  return "?";
}

// Writes the font as the quoted name and the size, then bold, italic and underline in that fixed
// order, and only the ones that are set.
std::string fontText(const platform::Font& f) {
  std::string out = inQuotes(f.name) + " " + num(f.size);
  if (f.bold) out += " bold";
  if (f.italic) out += " italic";
  if (f.underline) out += " underline";
  return out;
}

// Writes " key=value" pairs after a control's common properties.
class Properties {
 public:
  // Keeps a reference to the stream, so a Properties must not outlive the stream it writes to.
  explicit Properties(std::ostringstream& out) : out_(out) {}
  // Returns *this so that several pairs can be chained on one line, as in line("a", x)("b", y).
  Properties& operator()(const char* key, const std::string& value) {
    out_ << " " << key << "=" << value;
    return *this;
  }

 private:
  std::ostringstream& out_;
};

// Every design property of a scale: all five band colours whatever the
// number of bands, and the tick marks (a screen state holds only what the
// logic sets).
void scaled(Properties& line, const platform::ScaledGauge& g) {
  // Writes the current position, then the design range.
  line("position", num(g.position()))("min", num(g.positionMin()))("max", num(g.positionMax()));
  std::string colours, ends;
  // Always writes five colours and four ends, whatever sectionCount() is, so every scaled
  // control's line has the same shape, and a band colour or end that changes beyond the used
  // sections still shows as a difference in the text.
  for (int i = 1; i <= 5; ++i) colours += (i > 1 ? "," : "") + colour(g.sectionColor(i));
  for (int i = 1; i <= 4; ++i) ends += (i > 1 ? "," : "") + num(g.sectionEnd(i));
  line("sections", std::to_string(g.sectionCount()))("colours", colours)("ends", ends);
  line("reversed", flag(g.reverseScale()))("pointer", colour(g.pointerColor()));
  line("ticks", std::to_string(g.tickMajorCount()))("tickDecimals", std::to_string(g.tickLabelPrecision()));
  line("tickLabels", flag(g.showTickLabels()));
}

// Every value of a dial, whatever its mode (a screen state holds those of
// its mode).
void dial(Properties& line, const platform::AviationDial& d) {
  // kModes is indexed by the DialMode value, so this relies on the modes having the values 0 to 4
  // in this order; a mode outside that range would index past the array.
  static const char* const kModes[] = {"attitude", "airspeed", "altimeter", "heading", "climb"};
  line("mode", kModes[static_cast<int>(d.mode())]);
  line("pitch", num(d.pitch()))("roll", num(d.roll()))("value", num(d.value()))("airspeed",
                                                                                num(d.airspeed()));
  line("shown", num(d.shownValue()))("indicatorMax", num(d.indicatorMax()))("vne", num(d.vne()));
  line("vno", num(d.vno()))("vfe", num(d.vfe()))("vs1", num(d.vs1()))("altitude", num(d.altitude()));
  line("baro", num(d.baroSetting()))("further", num(d.further()))("display", colour(d.displayColor()));
  // Title and subtitle are written only when not empty, so dials without them get no key at all.
  if (!d.title().empty()) line("title", inQuotes(d.title()));
  if (!d.subtitle().empty()) line("subtitle", inQuotes(d.subtitle()));
}

// The properties of the control's own kind.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
void kindProperties(Properties& line, const Control& c) {
  // The static_casts rely on kind() matching the control's concrete class. A kind without a case
  // here adds nothing after the common properties.
  switch (c.kind()) {
    case ControlKind::Label: {
      const auto& l = static_cast<const platform::Label&>(c);
      line("align", alignmentName(l.alignment()))("transparent", flag(l.transparent()));
      line("border", flag(l.border()))("wordWrap", flag(l.wordWrap()));
      break;
    }
    case ControlKind::TextBox: {
      const auto& t = static_cast<const platform::TextBox&>(c);
      line("text", inQuotes(t.text()))("align", alignmentName(t.alignment()));
      line("locked", flag(t.locked()))("multiLine", flag(t.multiLine()));
      break;
    }
    case ControlKind::ComboBox: {
      const auto& b = static_cast<const platform::ComboBox&>(c);
      std::string items;
      // The list entries are joined with | in list order and quoted as one value.
      for (int i = 0; i < b.listCount(); ++i) items += (i > 0 ? "|" : "") + b.list(i);
      line("text", inQuotes(b.text()))("listIndex", std::to_string(b.listIndex()))("items", inQuotes(items));
      break;
    }
    case ControlKind::ListBox: {
      const auto& b = static_cast<const platform::ListBox&>(c);
      line("entries", std::to_string(b.listCount()))("listIndex", std::to_string(b.listIndex()));
      line("topIndex", std::to_string(b.topIndex()))("extent", std::to_string(b.horizontalExtent()));
      break;
    }
    case ControlKind::OptionButton:
      line("value", flag(static_cast<const platform::OptionButton&>(c).value()));
      break;
    case ControlKind::CheckBox:
      line("value", std::to_string(static_cast<const platform::CheckBox&>(c).value()));
      break;
    case ControlKind::CommandButton:
      line("graphical", flag(static_cast<const platform::CommandButton&>(c).graphical()));
      break;
    case ControlKind::Frame:
      line("border", flag(static_cast<const platform::Frame&>(c).border()));
      break;
    case ControlKind::Shape: {
      const auto& s = static_cast<const platform::Shape&>(c);
      line("shape", std::to_string(static_cast<int>(s.shape())))("fill", colour(s.fillColor()));
      line("fillStyle", std::to_string(s.fillStyle()))("opaque", flag(s.opaque()));
      line("borderColour", colour(s.borderColor()));
      break;
    }
    case ControlKind::Line: {
      const auto& l = static_cast<const platform::Line&>(c);
      // A line is written by its two end points, as x1,y1-x2,y2.
      line("points", std::to_string(l.x1()) + "," + std::to_string(l.y1()) + "-" + std::to_string(l.x2()) +
                         "," + std::to_string(l.y2()));
      line("borderColour", colour(l.borderColor()));
      break;
    }
    case ControlKind::Image: {
      const auto& i = static_cast<const platform::Image&>(c);
      line("picture", inQuotes(i.picture()))("stretch", flag(i.stretch()));
      break;
    }
    case ControlKind::Slider: {
      const auto& s = static_cast<const platform::Slider&>(c);
      line("min", std::to_string(s.min()))("max", std::to_string(s.max()))("value",
                                                                           std::to_string(s.value()));
      line("largeChange", std::to_string(s.largeChange()))("smallChange", std::to_string(s.smallChange()));
      break;
    }
    case ControlKind::ProgressBar: {
      const auto& p = static_cast<const platform::ProgressBar&>(c);
      line("min", num(p.min()))("max", num(p.max()))("value", num(p.value()));
      break;
    }
    case ControlKind::TabStrip: {
      const auto& t = static_cast<const platform::TabStrip&>(c);
      std::string tabs;
      // The tab captions are joined with | in order.
      for (const std::string& tab : t.tabs()) tabs += (tabs.empty() ? "" : "|") + tab;
      line("tabs", inQuotes(tabs))("selected", std::to_string(t.selectedTab()));
      break;
    }
    case ControlKind::ListView: {
      const auto& v = static_cast<const platform::ListView&>(c);
      std::string columns;
      // Each column is written as text:width, then :numeric if it is numeric, then :colour, with
      // columns separated by |.
      for (const auto& col : v.columns())
        columns += (columns.empty() ? "" : "|") + col.text + ":" + std::to_string(col.width) +
                   (col.numeric ? ":numeric" : "") + ":" + colour(col.foreColor);
      line("columns", inQuotes(columns))("items", std::to_string(v.itemCount()))("sorted", flag(v.sorted()));
      line("sortKey", std::to_string(v.sortKey()))("sortOrder", std::to_string(v.sortOrder()));
      break;
    }
    case ControlKind::LinearGauge: {
      const auto& g = static_cast<const platform::LinearGauge&>(c);
      scaled(line, g);
      line("orientation", g.orientation() == platform::Orientation::Vertical ? "vertical" : "horizontal");
      line("pointerStyle", g.pointerStyle() == platform::PointerStyle::Marker ? "marker" : "bar");
      line("moving", flag(g.movingScale()));
      // Both extra pointers are written as position, colour and visibility, so pointers that are
      // hidden still appear in the text.
      for (int n = 1; n <= 2; ++n)
        line(n == 1 ? "pointer1" : "pointer2", num(g.additionalPointerPosition(n)) + " " +
                                                   colour(g.additionalPointerColor(n)) + " " +
                                                   flag(g.additionalPointerVisible(n)));
      break;
    }
    case ControlKind::AngularGauge: {
      const auto& g = static_cast<const platform::AngularGauge&>(c);
      scaled(line, g);
      // The arc is written as start,sweep.
      line("arc", num(g.arcStart()) + "," + num(g.arcSweep()));
      break;
    }
    case ControlKind::AnalogDisplay: {
      const auto& d = static_cast<const platform::AnalogDisplay&>(c);
      line("value", num(d.value()))("precision", std::to_string(d.precision()));
      line("units", inQuotes(d.unitsText()))("display", colour(d.displayColor()));
      break;
    }
    case ControlKind::GaugeLabel: {
      const auto& g = static_cast<const platform::GaugeLabel&>(c);
      line("display", colour(g.displayColor()))("align", alignmentName(g.alignment()));
      break;
    }
    case ControlKind::SlidingCompass:
      line("heading", num(static_cast<const platform::SlidingCompass&>(c).heading()));
      break;
    case ControlKind::AviationDial:
      dial(line, static_cast<const platform::AviationDial&>(c));
      break;
  }
}

// Writes one line per menu, indented two spaces for each level of depth, then recurses into its
// entries, so submenus follow their parent in order.
void menu(std::ostringstream& out, const platform::Menu& m, int depth) {
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << "menu " << m.name()
      << " caption=" << inQuotes(m.caption()) << " visible=" << flag(m.visible())
      << " enabled=" << flag(m.enabled()) << " checked=" << flag(m.checked()) << "\n";
  for (const platform::Menu* entry : m.entries()) menu(out, *entry, depth + 1);
}

// The whole screen: its window, its menus, then one line per control in the
// screen's order.
std::string layoutText(const platform::Screen& s) {
  std::ostringstream out;
  // The window line comes first: caption, position, size, background, icon, fixed-size flag,
  // window state as an integer, and visibility.
  out << "screen " << s.name() << " caption=" << inQuotes(s.caption()) << " at=" << s.left() << "," << s.top()
      << " size=" << s.width() << "x" << s.height() << " back=" << colour(s.backColor())
      << " icon=" << inQuotes(s.icon()) << " fixed=" << flag(s.fixedSize())
      << " state=" << static_cast<int>(s.windowState()) << " visible=" << flag(s.visible()) << "\n";
  for (const platform::Menu* m : s.menuBar()) menu(out, *m, 0);
  // Controls are written in the order controls() returns them, so reordering controls also changes
  // the text.
  for (const Control* c : s.controls()) {
    // Top-level controls are written as in=- because they have no container.
    out << c->objectName() << " " << platform::controlKindName(c->kind())
        << " in=" << (c->container() ? c->container()->objectName() : "-") << " at=" << c->left() << ","
        << c->top() << " size=" << c->width() << "x" << c->height() << " visible=" << flag(c->visible())
        << " enabled=" << flag(c->enabled());
    Properties line(out);
    // Caption and tip are written only when not empty, while font and colours are always written.
    if (!c->caption().empty()) line("caption", inQuotes(c->caption()));
    if (!c->toolTip().empty()) line("tip", inQuotes(c->toolTip()));
    line("font", fontText(c->font()))("fore", colour(c->foreColor()))("back", colour(c->backColor()));
    // The properties of the control's own kind are added to the same line, after the common
    // properties.
    kindProperties(line, *c);
    out << "\n";
  }
  return out.str();
}

// Parameterised over ScreenId. AppTest supplies app and takeEscapes().
class ScreenLayouts : public testsupport::AppTest, public ::testing::WithParamInterface<ScreenId> {};

// Compares the screen's whole layout text with its reviewed file, which is named by screenName().
// The test also expects takeEscapes() to return no entries once the screen has been obtained.
TEST_P(ScreenLayouts, AsTheProgramCreatesTheScreen) {
  const platform::Screen& s = app->screen(GetParam());
  testsupport::expectGolden(std::string("screens/layouts/") + screenName(GetParam()) + ".txt", layoutText(s));
  EXPECT_EQ(takeEscapes(), std::vector<std::string>{});
}

// Runs one test for each entry of kAllScreens. The test is named by screenName, so a failure names
// the screen and its reviewed file, and the name must be made only of letters, digits and
// underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenLayouts, ::testing::ValuesIn(kAllScreens),
                         [](const ::testing::TestParamInfo<ScreenId>& p) {
                           return std::string(screenName(p.param));
                         });

}  // namespace
