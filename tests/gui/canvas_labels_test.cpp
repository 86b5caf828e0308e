// Plain labels painted by their container's canvas: the same pixels as a
// label's own paint, what changed painted in one paint of the container, and
// clicks, double clicks and tool tips on them reaching their models.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QEvent>
#include <QGroupBox>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include "gui/gui_fixture.h"
#include "platform/control_array.h"
#include "platform/gauges.h"
#include "platform/qt/canvas.h"
#include "platform/qt/screen_window.h"
#include "platform/screen.h"

using namespace platform;
using guitest::PaintCounter;

namespace {

// Readouts in a frame, as the main window holds them, and one in the client
// area over a gauge.
class ReadoutScreen : public Screen {
 public:
  ReadoutScreen() : Screen("ReadoutScreen", "Readouts") {
    setSize(9000, 4500);
    Panel.setGeometry(150, 150, 6000, 3000);
    Panel.setCaption("EFIS DATA");
    for (auto& l : Data) {
      l.setContainer(&Panel);
      l.setGeometry(1500 + 2100 * (l.index() % 2), 300 + 450 * (l.index() / 2), 1800, 285);
      l.setBorder(true);
      l.setBackColor(color::White);
      l.onClick = [this, i = l.index()] { clicks.push_back(i); };
      l.onDblClick = [this, i = l.index()] { doubleClicks.push_back(i); };
    }
    Name.setContainer(&Panel);
    Name.setGeometry(150, 300, 1200, 285);
    Name.setCaption("Pitch");
    Name.setTransparent(true);
    Panel.onClick = [this] { ++panelClicks; };
    Bar.setGeometry(6450, 150, 900, 3000);
    Over.setGeometry(6300, 1500, 1500, 300);
    Over.setCaption("12.5");
  }

  Frame Panel{this, "Panel"};
  ControlArray<Label> Data{this, "Data", 0, 7};
  Label Name{this, "Name"};
  LinearGauge Bar{this, "Bar"};
  Label Over{this, "Over"};
  std::vector<int> clicks, doubleClicks;
  int panelClicks = 0;
};

class CanvasLabels : public testing::Test {
 protected:
  void SetUp() override {
    top = window.widgetUpToDate();
    ASSERT_NE(top, nullptr);
    panel = top->findChild<QGroupBox*>(QStringLiteral("Panel"));
    ASSERT_NE(panel, nullptr);
  }
  QLabel* label(const Control& c) { return top->findChild<QLabel*>(QString::fromStdString(c.objectName())); }
  QPoint centreOf(const Control& c) {
    return QRect(qt::px(c.left()), qt::px(c.top()), qt::px(c.width()), qt::px(c.height())).center();
  }
  ReadoutScreen screen;
  qt::ScreenWindow window{screen};
  QWidget* top = nullptr;
  QGroupBox* panel = nullptr;
};

// Each label is painted as its own paint would paint it: readings (whose
// digits are placed from their glyphs) and other texts, long texts that
// wrap, in every alignment, framed or not, opaque or not, in other fonts and
// colours, and disabled.
TEST_F(CanvasLabels, ACanvasPaintsALabelAsItsOwnPaintDoes) {
  Label& l = screen.Data[0];
  struct Look {
    const char* what;
    std::function<void()> set;
  };
  const std::vector<Look> looks = {
      {"plain", [] {}},
      {"centred", [&] { l.setAlignment(Alignment::Center); }},
      {"right", [&] { l.setAlignment(Alignment::Right); }},
      {"no frame", [&] { l.setBorder(false); }},
      {"transparent", [&] { l.setTransparent(true); }},
      {"bold 12",
       [&] {
         l.setFont({"Arial", 12, true});
       }},
      {"centred, 10",
       [&] {
         l.setAlignment(Alignment::Center);
         l.setFont({"Courier New", 10});
       }},
      {"coloured",
       [&] {
         l.setForeColor(color::Red);
         l.setBackColor(color::Black);
       }},
      {"disabled", [&] { l.setEnabled(false); }},
  };
  const char* const texts[] = {"12.5",
                               "-0.25",
                               "1405:09.03",
                               "4500.0",
                               "0",
                               " 12",
                               "12 ",
                               "+7",
                               "NONE",
                               "COM3",
                               "115200,N,8,1",
                               "12 kt",
                               "",
                               "123456789012345678901234567890",
                               "A caption far too long for the box it has"};
  for (const Look& look : looks) {
    l.setAlignment(Alignment::Left);
    l.setBorder(true);
    l.setTransparent(false);
    l.setFont({});
    l.setForeColor(color::ControlText);
    l.setBackColor(color::White);
    l.setEnabled(true);
    look.set();
    for (const char* text : texts) {
      l.setCaption(text);
      window.widgetUpToDate();
      QLabel* w = label(l);
      ASSERT_NE(w, nullptr);
      auto* item = dynamic_cast<qt::PaintedItem*>(w);
      ASSERT_NE(item, nullptr);
      ASSERT_NE(item->canvas(), nullptr) << "the label is not on its frame's canvas";
      QImage own(w->size(), QImage::Format_RGB32);
      own.fill(qRgb(10, 120, 30));
      w->render(&own, QPoint(), QRegion(), QWidget::DrawChildren);
      QImage canvas(w->size(), QImage::Format_RGB32);
      canvas.fill(qRgb(10, 120, 30));
      {
        QPainter p(&canvas);
        item->paintItem(p, w->rect());
      }
      EXPECT_TRUE(own == canvas) << look.what << ": \"" << text << "\"";
    }
  }
}

// On view, what changes is painted by the frame (or the client area) in one
// paint, never by a label's own widget: after each paint the window holds
// the picture of a whole paint of it, a changed reading repainted no more
// than its label, and a label moved, hidden or shown again leaves nothing
// behind. The label over the bar lies over it.
TEST_F(CanvasLabels, WhatChangesIsPaintedByTheContainerAsAWholePaintWould) {
  QWidget* client = top->findChild<QWidget*>(QStringLiteral("client"));
  ASSERT_NE(client, nullptr);
  PaintCounter framePaints(panel), clientPaints(client);
  std::vector<std::unique_ptr<PaintCounter>> own;
  for (Control* c : screen.controls())
    if (c->kind() == ControlKind::Label) own.push_back(std::make_unique<PaintCounter>(label(*c)));
  screen.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
  ASSERT_TRUE(guitest::processUntil([&] { return framePaints.paints > 0 && clientPaints.paints > 0; }));

  struct Step {
    std::string what;
    std::function<void()> change;
    PaintCounter* painter;
    const Control* only;  // the label whose box alone is repainted, or null
  };
  auto& d = screen.Data;
  const std::vector<Step> steps = {
      {"reading", [&] { d[0].setCaption("12.5"); }, &framePaints, &d[0]},
      {"shorter", [&] { d[0].setCaption("3"); }, &framePaints, &d[0]},
      {"readings",
       [&] {
         for (auto& l : d) l.setCaption(std::to_string(l.index() * 1.25));
       },
       &framePaints, nullptr},
      {"wrapped", [&] { d[3].setCaption("A caption far too long for the box it has"); }, &framePaints, &d[3]},
      {"colours", [&] { d[4].setBackColor(color::Yellow); }, &framePaints, &d[4]},
      {"transparent", [&] { d[4].setTransparent(true); }, &framePaints, &d[4]},
      {"disabled", [&] { d[5].setEnabled(false); }, &framePaints, &d[5]},
      {"moved", [&] { d[6].setLeft(d[6].left() + 600); }, &framePaints, nullptr},
      {"hidden", [&] { d[7].setVisible(false); }, &framePaints, nullptr},
      {"shown", [&] { d[7].setVisible(true); }, &framePaints, nullptr},
      {"name", [&] { screen.Name.setCaption("Roll"); }, &framePaints, &screen.Name},
      {"over the bar", [&] { screen.Over.setCaption("-7.25"); }, &clientPaints, &screen.Over},
      {"bar under it", [&] { screen.Bar.setPosition(50); }, &clientPaints, nullptr},
  };
  for (const Step& s : steps) {
    const int before = s.painter->paints;
    s.change();
    ASSERT_TRUE(guitest::processUntil([&] { return s.painter->paints > before; }))
        << s.what << " was not painted";
    if (s.only) {
      const QRect box(qt::px(s.only->left()), qt::px(s.only->top()), qt::px(s.only->width()),
                      qt::px(s.only->height()));
      EXPECT_TRUE(box.contains(s.painter->last.boundingRect())) << s.what;
    }
    const QImage shown =
        top->screen()->grabWindow(top->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage whole = top->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), whole.size());
    EXPECT_TRUE(shown == whole) << s.what;
  }
  for (const auto& p : own) EXPECT_EQ(p->paints, 0) << "a label painted itself";

  // The frame's caption and border, copied from the picture it keeps of
  // them, look as a group box's own paint draws them.
  for (auto& l : d) l.setVisible(false);
  screen.Name.setVisible(false);
  guitest::processPending();
  QGroupBox plain(panel->title());
  plain.setFont(panel->font());
  plain.setPalette(panel->palette());
  plain.setAutoFillBackground(true);
  plain.resize(panel->size());
  EXPECT_TRUE(panel->grab().toImage() == plain.grab().toImage());
}

// A press on a label is its Click, a double click its DblClick, a tool tip
// request shows its tip; a disabled label passes the press to its frame, as
// a label's own widget did, and a label without a tip shows the frame's.
TEST_F(CanvasLabels, ClicksAndToolTipsOnALabelReachItsModel) {
  screen.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
  screen.Data[2].setToolTip("Pitch in degrees");
  panel->setToolTip(QStringLiteral("the frame"));
  guitest::processPending();

  QTest::mouseClick(panel, Qt::LeftButton, {}, centreOf(screen.Data[2]));
  guitest::processPending();
  EXPECT_EQ(screen.clicks, std::vector<int>{2});
  QTest::mouseDClick(panel, Qt::LeftButton, {}, centreOf(screen.Data[5]));
  guitest::processPending();
  EXPECT_EQ(screen.doubleClicks, std::vector<int>{5});

  screen.Data[1].setEnabled(false);
  guitest::processPending();
  QTest::mouseClick(panel, Qt::LeftButton, {}, centreOf(screen.Data[1]));
  guitest::processPending();
  EXPECT_EQ(screen.clicks, std::vector<int>{2});
  EXPECT_EQ(screen.panelClicks, 1);

  const auto tipAt = [&](const Control& c) {
    const QPoint at = centreOf(c);
    QHelpEvent request(QEvent::ToolTip, at, panel->mapToGlobal(at));
    QCoreApplication::sendEvent(panel, &request);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  EXPECT_EQ(tipAt(screen.Data[2]), QStringLiteral("Pitch in degrees"));
  QToolTip::hideText();
  EXPECT_EQ(tipAt(screen.Data[3]), QStringLiteral("the frame"));
  QToolTip::hideText();
}

}  // namespace
