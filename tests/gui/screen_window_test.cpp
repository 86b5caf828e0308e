// The generic window of a screen model: views built on first show, coalesced
// refreshes, user input through the models, keys, close box and window state.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QTreeView>
#include <QWindow>

#include "gui/gui_fixture.h"
#include "platform/control_array.h"
#include "platform/gauges.h"
#include "platform/list_controls.h"
#include "platform/qt/list_box_view.h"
#include "platform/qt/screen_window.h"
#include "platform/qt/window_widgets.h"
#include "platform/screen.h"

using namespace platform;
using platform::qt::ScreenWindow;

namespace {

class TestScreen : public Screen {
 public:
  TestScreen() : Screen("TestScreen", "Test window") {
    // At 15 twips to the pixel this is a 400 by 300 pixel client area: 6000 / 15 = 400 and 4500 /
    // 15 = 300.
    setSize(6000, 4500);
    // Becomes the pixel rectangle (8, 8, 200, 20) that the first test checks, with each twip value
    // divided by 15.
    Caption.setGeometry(120, 120, 3000, 300);
    Group.setGeometry(120, 600, 3000, 1500);
    Group.setCaption("Source");
    // Once setContainer puts the option in Group, this is measured from the frame, not the screen:
    // (150, 300) twips is (10, 20) pixels inside the group box.
    OptA.setGeometry(150, 300, 2000, 300);
    OptA.setCaption("EFIS");
    OptB.setGeometry(150, 750, 2000, 300);
    OptB.setCaption("GPS");
    // Both options share Group as their container, so they form one set: selecting OptB from code
    // clears OptA in the widgets.
    OptA.setContainer(&Group);
    OptB.setContainer(&Group);
    Capture.setGeometry(120, 2250, 3000, 300);
    Capture.setCaption("Capture");
    // Each element sits 300 twips right of the one before: x is 3300, 3600 and 3900 for indices 0,
    // 1 and 2.
    for (auto& l : Lamp) l.setGeometry(3300 + 300 * l.index(), 120, 240, 240);
    Port.setGeometry(3300, 600, 1500, 315);
    Port.addItem("COM1");
    Port.addItem("COM2");
    Folder.setGeometry(3300, 1050, 2400, 285);
    Exit.setGeometry(3300, 3600, 1200, 400);
    Exit.setCaption("Exit");
    // Each handler only bumps a counter, so a count of one means exactly one event reached the
    // model.
    OptA.onClick = [this] { ++optAClicks; };
    OptB.onClick = [this] { ++optBClicks; };
    Capture.onClick = [this] { ++captureClicks; };
    Folder.onChange = [this] { ++folderChanges; };
    // Records each key as a (code, shift) pair in arrival order, so a modifier's own press comes
    // before the key it modifies.
    onKeyDown = [this](int code, int shift) { keys.emplace_back(code, shift); };
    // While this handler is set, the close box only asks and the window stays shown, as the close
    // box test checks before clearing it.
    onQueryUnload = [this] { ++closeRequests; };
    mnuFile.onClick = [this] { ++fileMenuClicks; };
    mnuRefresh.onClick = [this] { ++refreshClicks; };
  }

  Label Caption{this, "Caption"};
  // Declared after its options: the window still builds the frame first.
  OptionButton OptA{this, "OptA"};
  OptionButton OptB{this, "OptB"};
  Frame Group{this, "Group"};
  CheckBox Capture{this, "Capture"};
  // Widgets of an array are named after the element index, so the element with index 2 is found as
  // Lamp_2.
  ControlArray<Shape> Lamp{this, "Lamp", 0, 2};
  ComboBox Port{this, "Port"};
  TextBox Folder{this, "Folder"};
  CommandButton Exit{this, "Exit"};
  Menu mnuFile{this, "mnuFile", "&File"};
  // Nested under mnuFile, so hiding mnuFile leaves the bar with no visible menu, and the bar
  // itself is then hidden.
  Menu mnuRefresh{this, "mnuRefresh", "Refresh", &mnuFile};

  // The tests read these counters directly; each starts at zero because the fixture builds a fresh
  // screen for every test.
  int optAClicks = 0, optBClicks = 0, captureClicks = 0, folderChanges = 0, closeRequests = 0;
  int fileMenuClicks = 0, refreshClicks = 0;
  std::vector<std::pair<int, int>> keys;
};

// Each test gets a new screen and a window bound to it; the window builds no widgets until the
// screen is shown.
class ScreenWindowTest : public testing::Test {
 protected:
  template <class W>
  W* find(const char* name) {
    // builtWidget is null before the first show and again after unload, so find returns null then
    // instead of dereferencing it.
    QWidget* top = window.builtWidget();
    return top ? top->findChild<W*>(QString::fromLatin1(name)) : nullptr;
  }
  // Declared before the window, so the screen is constructed first and destroyed last, outliving
  // the window built from it.
  TestScreen screen;
  ScreenWindow window{screen};
};

TEST_F(ScreenWindowTest, HiddenScreenBuildsNothingAndShowsItsLatestStateOnShow) {
  screen.Caption.setCaption("changed while hidden");
  // A change made before the first show builds nothing; the model just keeps the new caption.
  EXPECT_EQ(window.builtWidget(), nullptr);

  screen.show();
  QWidget* top = window.builtWidget();
  ASSERT_NE(top, nullptr);
  EXPECT_TRUE(top->isVisible());
  EXPECT_EQ(top->windowTitle(), QStringLiteral("Test window"));
  auto* label = find<QLabel>("Caption");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QStringLiteral("changed while hidden"));
  // 15 twips to the pixel; a frame's controls sit in the frame.
  EXPECT_EQ(label->geometry(), QRect(8, 8, 200, 20));
  auto* optA = find<QRadioButton>("OptA");
  ASSERT_NE(optA, nullptr);
  EXPECT_EQ(optA->parentWidget(), find<QGroupBox>("Group"));
  // The option's (150, 300) twips inside the frame, divided by 15, gives (10, 20).
  EXPECT_EQ(optA->pos(), QPoint(10, 20));
  EXPECT_EQ(find<QGroupBox>("Group")->title(), QStringLiteral("Source"));
  // Array elements are found as Name_i.
  EXPECT_NE(find<QWidget>("Lamp_2"), nullptr);
  guitest::saveShot(screen, QStringLiteral("test_screen"));
}

TEST_F(ScreenWindowTest, ChangesWhileShownAreAppliedOnTheNextTurnOfTheLoop) {
  screen.show();
  auto* label = find<QLabel>("Caption");
  ASSERT_NE(label, nullptr);
  // Only the second of these two captions is expected after the pending work runs; the first is
  // never required to reach the widget.
  screen.Caption.setCaption("first");
  screen.Caption.setCaption("second");
  screen.Caption.setToolTip("tip");
  screen.Capture.setVisible(false);
  // Runs the queued refresh; before this the label may still show its old text.
  guitest::processPending();
  EXPECT_EQ(label->text(), QStringLiteral("second"));
  EXPECT_EQ(label->toolTip(), QStringLiteral("tip"));
  EXPECT_TRUE(find<QCheckBox>("Capture")->isHidden());

  // Hidden again: changes wait for the next show.
  screen.hide();
  // Hiding keeps the built widgets and only makes the top widget invisible, so the label pointer
  // stays valid.
  EXPECT_FALSE(window.builtWidget()->isVisible());
  screen.Caption.setCaption("third");
  guitest::processPending();
  // While the window is hidden, it does not apply the change even after pending work runs.
  EXPECT_EQ(label->text(), QStringLiteral("second"));
  screen.show();
  // Showing applies what changed while hidden at once, with no extra turn of the loop.
  EXPECT_EQ(label->text(), QStringLiteral("third"));
}

// What a label showed at each paint of it: at each paint of the widget that
// paints it (its container, which paints its labels itself, or the label's
// own widget where it paints itself) that covers it.
struct PaintWatch {
  // Hooks the widget that actually paints the label and records the label's text whenever a
  // painted region touches the label's rectangle.
  explicit PaintWatch(QLabel* label)
      : counter(guitest::painterOf(label), [this, label](const QRegion& painted) {
          if (painted.intersects(label->geometry())) shown.push_back(label->text());
        }) {}
  std::vector<QString> shown;
  guitest::PaintCounter counter;
};

TEST_F(ScreenWindowTest, TheWindowPaintsAtMostOncePerDisplayFrameAndPaintsTheLatestState) {
  screen.show();
  auto* label = find<QLabel>("Caption");
  ASSERT_NE(label, nullptr);
  PaintWatch watch(label);
  // Waits for the paint of the first show, so that paint is not counted among the paints the
  // changes cause.
  ASSERT_TRUE(guitest::processUntil([&] { return !watch.shown.empty(); })) << "the first paint";

  // A paint that comes within a frame of the last waits for the window's
  // frame timer; one that comes later goes through at once. Either way two
  // paints stand at least a frame apart, so the paints are bounded by the
  // frames the changes took. A slow or busy machine only widens the bound;
  // nothing here waits for time to pass or asks for speed.
  const qreal rate = window.builtWidget()->screen()->refreshRate();
  // A refresh rate outside 10 to 1000 Hz falls back to 60 Hz, giving about 16.7 ms a frame; 144 Hz
  // would give about 6.9 ms.
  const double frameMs = 1000.0 / (rate >= 10 && rate <= 1000 ? rate : 60);
  QElapsedTimer clock;
  clock.start();
  const std::size_t before = watch.shown.size();
  // Every change is in the widget on the next turn of the loop; only the
  // painting waits for the frame.
  for (int i = 1; i <= 200; ++i) {
    screen.Caption.setCaption("value " + std::to_string(i));
    guitest::processPending();
    // Each caption reaches the widget after one turn of the loop, even though the paint for it may
    // be held back.
    ASSERT_EQ(label->text(), QString::fromStdString("value " + std::to_string(i)));
  }
  // The last value must still be painted, so holding paints back never loses the final state.
  EXPECT_TRUE(guitest::processUntil([&] { return watch.shown.back() == QStringLiteral("value 200"); }))
      << "a paint of the last value";
  const auto paints = static_cast<double>(watch.shown.size() - before);
  // For example, 500 ms of changes at 60 Hz allows 500 / 16.7 + 2 = 32 paints for the 200 changes.
  EXPECT_LE(paints, static_cast<double>(clock.elapsed()) / frameMs + 2)
      << "paints in " << clock.elapsed() << " ms";
}

TEST_F(ScreenWindowTest, ClicksOnTheWidgetsGoThroughTheModels) {
  screen.show();
  auto* optA = find<QRadioButton>("OptA");
  auto* optB = find<QRadioButton>("OptB");
  auto* capture = find<QCheckBox>("Capture");
  ASSERT_TRUE(optA && optB && capture);

  // A mouse click goes through the model at once: value, Click handler and widget state all match
  // without processPending.
  QTest::mouseClick(optA, Qt::LeftButton);
  EXPECT_TRUE(screen.OptA.value());
  EXPECT_EQ(screen.optAClicks, 1);
  EXPECT_TRUE(optA->isChecked());
  // A selected option fires Click again and stays selected.
  QTest::mouseClick(optA, Qt::LeftButton);
  EXPECT_EQ(screen.optAClicks, 2);
  EXPECT_TRUE(screen.OptA.value());
  EXPECT_TRUE(optA->isChecked());

  // Selecting the other option from code clears the first, in the widgets too.
  screen.OptB.setValue(true);
  EXPECT_EQ(screen.optBClicks, 1);
  guitest::processPending();
  EXPECT_FALSE(optA->isChecked());
  EXPECT_TRUE(optB->isChecked());

  QTest::mouseClick(capture, Qt::LeftButton);
  EXPECT_EQ(screen.Capture.value(), 1);
  EXPECT_EQ(capture->checkState(), Qt::Checked);
  // A click on the widget made from code is routed through the model just like the mouse click
  // before it.
  capture->click();
  EXPECT_EQ(screen.Capture.value(), 0);
  EXPECT_EQ(capture->checkState(), Qt::Unchecked);
  EXPECT_EQ(screen.captureClicks, 2);
  // The model's value 2 shows as the partial check state, where 0 and 1 showed as unchecked and
  // checked.
  screen.Capture.setValue(2);
  guitest::processPending();
  EXPECT_EQ(capture->checkState(), Qt::PartiallyChecked);

  // A disabled control takes no clicks.
  screen.OptB.setEnabled(false);
  guitest::processPending();
  // With the widget disabled the click never reaches the model, so the count stays at the one from
  // setValue.
  QTest::mouseClick(optB, Qt::LeftButton);
  EXPECT_EQ(screen.optBClicks, 1);
}

TEST_F(ScreenWindowTest, TypingAndPickingUpdateTheModels) {
  screen.show();
  auto* folder = find<QLineEdit>("Folder");
  auto* port = find<QComboBox>("Port");
  ASSERT_TRUE(folder && port);
  // Typing four characters (C, colon, backslash and A) gives four Change events, one per
  // keystroke.
  QTest::keyClicks(folder, "C:\\A");
  EXPECT_EQ(screen.Folder.text(), "C:\\A");
  EXPECT_EQ(screen.folderChanges, 4);

  // Emitting activated imitates a user pick; the model's index and text follow within the same
  // call.
  emit port->activated(1);
  EXPECT_EQ(screen.Port.listIndex(), 1);
  EXPECT_EQ(screen.Port.text(), "COM2");
  // Text that is in no entry is kept as typed.
  screen.Port.setText("COM9");
  guitest::processPending();
  EXPECT_EQ(port->currentText(), QStringLiteral("COM9"));
}

TEST_F(ScreenWindowTest, KeysReachTheScreenWhateverHasTheFocus) {
  screen.show();
  // Focus sits in a text box, yet keys sent to the window still reach the screen's key handler.
  find<QLineEdit>("Folder")->setFocus();
  QWindow* handle = window.builtWidget()->windowHandle();
  ASSERT_NE(handle, nullptr);
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int code, shift;
  };
  // F1, F8 and F12 give 112, 119 and 123, a letter gives its capital's character code and a digit
  // its character code; Shift gives a shift of 1, and Control with Alt gives 6.
  const Case cases[] = {
      {Qt::Key_F1, Qt::NoModifier, 112, 0},
      {Qt::Key_F8, Qt::NoModifier, 119, 0},
      {Qt::Key_F12, Qt::ShiftModifier, 123, 1},
      {Qt::Key_A, Qt::ShiftModifier, 65, 1},
      {Qt::Key_5, Qt::ControlModifier | Qt::AltModifier, 53, 6},
      {Qt::Key_Escape, Qt::NoModifier, 27, 0},
      {Qt::Key_Return, Qt::NoModifier, 13, 0},
  };
  screen.keys.clear();
  QTest::keyClick(handle, Qt::Key_A, Qt::ShiftModifier);
  // Shift+A gives two events: Shift's own press as code 16, then A, both with shift 1.
  EXPECT_EQ(screen.keys, (std::vector<std::pair<int, int>>{{16, 1}, {65, 1}}));
  for (const auto& c : cases) {
    screen.keys.clear();
    QTest::keyClick(handle, c.key, c.mods);
    // Modifier keys arrive as key presses of their own first.
    ASSERT_FALSE(screen.keys.empty()) << c.code;
    // Only the last event is compared, since any modifier presses arrive before it.
    EXPECT_EQ(screen.keys.back(), std::make_pair(c.code, c.shift));
  }
}

TEST_F(ScreenWindowTest, CloseBoxAsksTheModelAndWindowStateFollowsBothWays) {
  screen.show();
  QWidget* top = window.builtWidget();
  // With onQueryUnload set, closing fires the handler once and the window stays open.
  top->close();
  EXPECT_EQ(screen.closeRequests, 1);
  EXPECT_TRUE(top->isVisible());  // the model keeps it
  EXPECT_TRUE(screen.visible());

  // A state change on the widget reaches the model at once, with no turn of the loop.
  top->setWindowState(Qt::WindowMinimized);
  EXPECT_EQ(screen.windowState(), WindowState::Minimized);
  // The other direction is immediate too, and going to Maximized clears the minimized flag.
  screen.setWindowState(WindowState::Maximized);
  EXPECT_TRUE(top->windowState().testFlag(Qt::WindowMaximized));
  EXPECT_FALSE(top->windowState().testFlag(Qt::WindowMinimized));
  screen.setWindowState(WindowState::Normal);
  EXPECT_FALSE(top->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));

  // With no handler set, close hides both the widget and the model.
  screen.onQueryUnload = nullptr;  // without a handler the close box hides
  top->close();
  EXPECT_FALSE(screen.visible());
  EXPECT_FALSE(top->isVisible());
}

TEST_F(ScreenWindowTest, MenuBarEntriesFollowTheModel) {
  screen.show();
  // Menus become QAction objects named after the model's menu entries.
  auto* refresh = find<QAction>("mnuRefresh");
  ASSERT_NE(refresh, nullptr);
  EXPECT_EQ(refresh->text(), QStringLiteral("Refresh"));
  refresh->trigger();
  EXPECT_EQ(screen.refreshClicks, 1);
  screen.mnuRefresh.setEnabled(false);
  screen.mnuRefresh.setChecked(true);
  screen.mnuRefresh.setCaption("Refresh now");
  // Menu changes reach the action at once, unlike control changes, which wait for pending work.
  EXPECT_FALSE(refresh->isEnabled());
  EXPECT_TRUE(refresh->isChecked());
  EXPECT_EQ(refresh->text(), QStringLiteral("Refresh now"));
  refresh->trigger();  // disabled: nothing
  EXPECT_EQ(screen.refreshClicks, 1);
  // A bar whose menus are all hidden takes no room.
  screen.mnuFile.setVisible(false);
  EXPECT_TRUE(find<QMenuBar>("menuBar")->isHidden());
}

TEST_F(ScreenWindowTest, UnloadFromTheScreensOwnButtonAndShowAgain) {
  // The handler unloads the screen from inside a click on one of its own widgets.
  screen.Exit.onClick = [this] { screen.unload(); };
  screen.show();
  auto* exit = find<QPushButton>("Exit");
  ASSERT_NE(exit, nullptr);
  const QPointer<QWidget> oldTop = window.builtWidget();
  QTest::mouseClick(exit, Qt::LeftButton);
  // After unload the window offers no widgets, even while the click is still being delivered.
  EXPECT_EQ(window.builtWidget(), nullptr);
  ASSERT_FALSE(oldTop.isNull());  // still delivering the click
  EXPECT_FALSE(oldTop->isVisible());
  // Back in the event loop, the old widgets go.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Deferred deletion has now destroyed the old top widget, which QPointer reports as null.
  EXPECT_TRUE(oldTop.isNull());

  screen.Caption.setCaption("reloaded");
  // Showing after unload builds new widgets from the model's current state.
  screen.show();
  auto* label = find<QLabel>("Caption");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QStringLiteral("reloaded"));
}

// A screen with a single list box whose Click handler counts selections.
class ListScreen : public Screen {
 public:
  ListScreen() : Screen("ListScreen", "List") {
    Records.setGeometry(120, 120, 4500, 3000);
    Records.onClick = [this] { ++clicks; };
  }
  ListBox Records{this, "Records"};
  int clicks = 0;
};

TEST(ScreenWindowList, MillionEntriesShowWithoutCopyAndUserSelectionReachesTheModel) {
  ListScreen screen;
  ScreenWindow window{screen};
  screen.Records.reserve(1000000);
  for (int i = 0; i < 1000000; ++i) screen.Records.addItem("record " + std::to_string(i));
  screen.show();
  // The list box is shown as a VirtualList found under the model's name, whose row count and row
  // text reflect all million entries.
  auto* list = window.builtWidget()->findChild<platform::qt::VirtualList*>(QStringLiteral("Records"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->rowCount(), 1000000);
  EXPECT_EQ(list->rowText(999999), QStringLiteral("record 999999"));

  // Selecting from code fires Click like a user selection does; the widget's current row follows
  // only after pending work runs.
  screen.Records.setListIndex(500000);
  EXPECT_EQ(screen.clicks, 1);
  guitest::processPending();
  EXPECT_EQ(list->currentRow(), 500000);

  // Scrolls first so the row is on screen and its rectangle is a valid place to click.
  list->scrollToRow(500001);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(500001).center());
  // The user's click sets the model's index and fires Click a second time.
  EXPECT_EQ(screen.Records.listIndex(), 500001);
  EXPECT_EQ(screen.clicks, 2);

  // Clearing the model empties the view once the pending work runs.
  screen.Records.clear();
  guitest::processPending();
  EXPECT_EQ(list->rowCount(), 0);
}

// A screen with a tab strip, a slider, a two-column list view and a linear gauge, whose handlers
// record events for the test below.
class KindsScreen : public Screen {
 public:
  KindsScreen() : Screen("KindsScreen", "Kinds") {
    setSize(9000, 6000);
    Tabs.setGeometry(120, 120, 6000, 2400);
    // Model tabs count from 1 while the widget counts from 0: widget tab 1 is model tab 2, and
    // model tab 3 is widget index 2.
    for (const char* t : {"EFIS COM", "EMS COM", "GPS COM"}) Tabs.addTab(t);
    Tabs.onClick = [this] { ++tabClicks; };
    Position.setGeometry(120, 2700, 3000, 450);
    Position.setMax(100);
    Position.onMouseDown = [this] { events.push_back("down"); };
    Position.onMouseUp = [this] { events.push_back("up"); };
    Files.setGeometry(3300, 2700, 4500, 2000);
    // 2400 twips is a 160 pixel column, the width the test reads back from the header.
    Files.addColumn("Name", 2400);
    Files.addColumn("Size", 1200);
    Files.addItem("A.TXT", {"10"});
    Files.addItem("B.TXT", {"20"});
    // Columns arrive numbered from 1 and items from 0: a click on header section 1 reports 2, and
    // a click on the second row reports 1.
    Files.onColumnClick = [this](int c) { columns.push_back(c); };
    Files.onItemClick = [this](int i) { items.push_back(i); };
    // (120, 3300, 600, 2400) twips becomes the pixel rectangle (8, 220, 40, 160).
    Fuel.setGeometry(120, 3300, 600, 2400);
    Fuel.setToolTip("Fuel flow");
  }
  TabStrip Tabs{this, "TabStrip1"};
  Slider Position{this, "Position"};
  ListView Files{this, "Files"};
  LinearGauge Fuel{this, "FuelFlowGuage"};
  int tabClicks = 0;
  std::vector<std::string> events;
  std::vector<int> columns, items;
};

TEST(ScreenWindowKinds, TabsSlidersListViewsAndGaugesFollowTheirModels) {
  KindsScreen screen;
  ScreenWindow window{screen};
  screen.show();
  QWidget* top = window.builtWidget();

  auto* tabs = top->findChild<QTabBar*>(QStringLiteral("TabStrip1"));
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(2), QStringLiteral("GPS COM"));
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  EXPECT_EQ(screen.Tabs.selectedTab(), 2);
  EXPECT_EQ(screen.tabClicks, 1);
  // Selecting a tab from code also fires Click, which makes the second count.
  screen.Tabs.selectTab(3);
  guitest::processPending();
  EXPECT_EQ(tabs->currentIndex(), 2);
  EXPECT_EQ(screen.tabClicks, 2);

  auto* slider = top->findChild<QSlider*>(QStringLiteral("Position"));
  ASSERT_NE(slider, nullptr);
  screen.Position.setValue(40);
  guitest::processPending();
  EXPECT_EQ(slider->value(), 40);
  // One Right key steps the slider by 1, from 40 to 41, and the model has the new value at once.
  QTest::keyClick(slider, Qt::Key_Right);
  EXPECT_EQ(screen.Position.value(), 41);
  // A press then a release gives onMouseDown then onMouseUp, in that order.
  QTest::mousePress(slider, Qt::LeftButton);
  QTest::mouseRelease(slider, Qt::LeftButton);
  EXPECT_EQ(screen.events, (std::vector<std::string>{"down", "up"}));

  auto* files = top->findChild<QTreeView*>(QStringLiteral("Files"));
  ASSERT_NE(files, nullptr);
  EXPECT_EQ(files->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Size"));
  EXPECT_EQ(files->header()->sectionSize(0), 160);
  EXPECT_EQ(files->model()->index(1, 1).data().toString(), QStringLiteral("20"));
  QHeaderView* header = files->header();
  // Clicks 5 pixels into the second section, halfway down the header.
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
  EXPECT_EQ(screen.columns, std::vector<int>{2});
  const QModelIndex second = files->model()->index(1, 0);
  QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualRect(second).center());
  EXPECT_EQ(screen.items, std::vector<int>{1});
  EXPECT_EQ(screen.Files.selectedItem(), 1);

  // Gauges get the same geometry, tool tip and visibility as every control.
  QWidget* fuel = top->findChild<QWidget*>(QStringLiteral("FuelFlowGuage"));
  ASSERT_NE(fuel, nullptr);
  EXPECT_EQ(fuel->geometry(), QRect(8, 220, 40, 160));
  EXPECT_EQ(fuel->toolTip(), QStringLiteral("Fuel flow"));
  // The position and the visibility change in the same batch; only the hidden state is checked
  // afterwards.
  screen.Fuel.setPosition(12.5);
  screen.Fuel.setVisible(false);
  guitest::processPending();
  EXPECT_TRUE(fuel->isHidden());
  guitest::saveShot(screen, QStringLiteral("kinds_screen"));
}

}  // namespace
