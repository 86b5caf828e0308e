// Layout tables: what one row sets on its control, how rows pick controls out
// of a screen or a group, and that a look which does not fit its control
// fails instead of being dropped.

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/gauges.h"
#include "platform/layout.h"
#include "platform/list_controls.h"
#include "platform/screen.h"

namespace {

using namespace platform;

class Panel : public Screen {
 public:
  Panel() : Screen("Panel", "Panel") {}
  Frame Box{this, "Box"};
  Label Caption{this, "Caption"};
  TextBox Field{this, "Field"};
  ComboBox Choice{this, "Choice"};
  ControlArray<Label> Heads{this, "Heads", 0, 2};
  Shape Lamp{this, "Lamp"};
  Line Rule{this, "Rule"};
  GaugeLabel Readout{this, "Readout"};
};

// Two groups of one panel laid out alike by one table.
struct Pair {
  Label* head;
  Control* value;
};

const Font kBig{"Arial", 14, true, false, false};
constexpr Look kBoxed{.foreColor = color::Red,
                      .backColor = color::WindowBackground,
                      .alignment = Alignment::Center,
                      .border = true,
                      .transparent = true};

constexpr LayoutRow<Panel> kPanel[] = {
    {ctl<&Panel::Box>, nullptr, 120, 240, 4000, 2000, "FRAME"},
    {ctl<&Panel::Caption>, ctl<&Panel::Box>, 100, 300, 900, 255, "Name:", "the name", &kBoxed, &kBig},
    {ctl<&Panel::Field>, ctl<&Panel::Box>, 1100, 300, 900, 315, "typed", "a field"},
    {ctl<&Panel::Choice>, ctl<&Panel::Box>, 1100, 700, 900, 315, "NONE"},
    {ctl<&Panel::Heads, 2>, nullptr, 50, 60, 70, 80, "third"},
    {ctl<&Panel::Lamp>, ctl<&Panel::Box>, 2000, 300, kLampSize, kLampSize, {}, {}, &kBackLamp},
};

constexpr LayoutRow<Pair> kPair[] = {
    {ctl<&Pair::head>, nullptr, 0, 0, 600, 255, "HEAD"},
    {ctl<&Pair::value>, nullptr, 0, 300, 600, 285},
};

TEST(LayoutTables, EveryColumnOfARowReachesItsControl) {
  Panel p;
  applyLayout(p, kPanel);

  EXPECT_EQ(p.Box.container(), nullptr);
  EXPECT_EQ(p.Box.caption(), "FRAME");
  const Label& c = p.Caption;
  EXPECT_EQ(c.container(), &p.Box);
  EXPECT_EQ((std::array{c.left(), c.top(), c.width(), c.height()}), (std::array{100, 300, 900, 255}));
  EXPECT_EQ(c.caption(), "Name:");
  EXPECT_EQ(c.toolTip(), "the name");
  EXPECT_EQ(c.font(), kBig);
  EXPECT_EQ(c.foreColor(), color::Red);
  EXPECT_EQ(c.backColor(), color::WindowBackground);
  EXPECT_EQ(c.alignment(), Alignment::Center);
  EXPECT_TRUE(c.border());
  EXPECT_TRUE(c.transparent());

  // A text box and a combo box show the caption column as their text.
  EXPECT_EQ(p.Field.text(), "typed");
  EXPECT_EQ(p.Field.caption(), "");
  EXPECT_EQ(p.Field.toolTip(), "a field");
  EXPECT_EQ(p.Choice.text(), "NONE");

  // An array element by its index; its neighbours stay as they were.
  EXPECT_EQ(p.Heads[2].caption(), "third");
  EXPECT_EQ(p.Heads[2].left(), 50);
  EXPECT_EQ(p.Heads[1].caption(), "");
  EXPECT_EQ(p.Heads[1].left(), 0);

  // No font keeps the default one; the lamp look makes a round back-lit lamp.
  EXPECT_EQ(p.Field.font(), Font{});
  EXPECT_EQ(p.Lamp.shape(), ShapeType::Circle);
  EXPECT_EQ(p.Lamp.fillStyle(), 1);
  EXPECT_TRUE(p.Lamp.opaque());
  EXPECT_EQ(p.Lamp.backColor(), color::Green);
}

TEST(LayoutTables, AGroupTableServesEachGroupAtItsOwnCorner) {
  Panel p;
  Pair first{&p.Heads[0], &p.Caption};
  Pair second{&p.Heads[1], &p.Readout};
  applyLayout(first, kPair, 120, 600);
  applyLayout(second, kPair, 840, 600);
  EXPECT_EQ(p.Heads[0].left(), 120);
  EXPECT_EQ(p.Heads[0].top(), 600);
  EXPECT_EQ(p.Caption.left(), 120);
  EXPECT_EQ(p.Caption.top(), 900);
  EXPECT_EQ(p.Heads[1].left(), 840);
  EXPECT_EQ(p.Readout.top(), 900);
  EXPECT_EQ(p.Readout.height(), 285);
  EXPECT_EQ(p.Heads[1].caption(), "HEAD");
}

TEST(LayoutTables, ALookTheControlCannotTakeFailsNamingTheControl) {
  struct Case {
    Look look;
    const char* control;
  };
  const Case cases[] = {
      {{.alignment = Alignment::Right}, "Box"},   // frames have no alignment
      {{.border = true}, "Lamp"},                 // shapes have no border switch
      {{.transparent = true}, "Readout"},         // only labels are transparent
      {{.shape = ShapeType::Circle}, "Caption"},  // only shapes have a shape
      {{.fillColor = color::Red}, "Rule"},        // lines have no fill
      {{.borderColor = color::Red}, "Field"},     // text boxes have no border colour
  };
  for (const Case& c : cases) {
    Panel p;
    Control* target = p.findControl(c.control);
    ASSERT_NE(target, nullptr) << c.control;
    try {
      applyLook(*target, c.look);
      ADD_FAILURE() << c.control << " took a look it cannot have";
    } catch (const std::logic_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.control), std::string::npos) << e.what();
    }
  }
  // What a kind has is taken: alignment of gauge labels and text boxes,
  // border colour of lines.
  Panel p;
  applyLook(p.Readout, {.alignment = Alignment::Left});
  applyLook(p.Field, {.alignment = Alignment::Right});
  applyLook(p.Rule, {.borderColor = color::Red});
  EXPECT_EQ(p.Readout.alignment(), Alignment::Left);
  EXPECT_EQ(p.Field.alignment(), Alignment::Right);
  EXPECT_EQ(p.Rule.borderColor(), color::Red);
}

}  // namespace
