#pragma once
// The GUI tests' fixtures: screenshots into the build's screenshot folder,
// running the event loop for a while, the program on its real windows over a
// temporary program folder, and the settings walk, which starts it with a
// ports folder of its own to go through the two settings screens: open them
// the way the user does, click their tabs, choose from their lists, and read
// what the configuration file holds.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QComboBox>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QObject>
#include <QPaintEvent>
#include <QPoint>
#include <QPushButton>
#include <QRegion>
#include <QString>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "app/app.h"
#include "config/config.h"
#include "platform/files.h"
#include "platform/qt/canvas.h"
#include "platform/qt/qt_scheduler.h"
#include "platform/qt/qt_serial.h"
#include "platform/qt/tray.h"
#include "platform/qt/ui_host.h"
#include "platform/system_clock.h"
#include "settings/form2.h"
#include "shell/form1.h"

namespace platform {
class Screen;
}

namespace guitest {

// The path of a screenshot file in TALBREN_SCREENSHOT_DIR (created if missing).
QString screenshotPath(const QString& name);
// Saves the picture as <name>.png there; false when it could not be written.
bool saveShot(const QImage& image, const QString& name);
bool saveShot(QWidget* widget, const QString& name);
bool saveShot(platform::Screen& screen, const QString& name);

// Processes events until done() holds or the time runs out; returns done().
// The time is a safety net for a wait that never ends, not a bound.
bool processUntil(const std::function<bool()>& done, int timeoutMs = 30000);
// Processes the events that are pending now (and the zero-time timers they start).
void processPending();

// Counts the paint events of a widget and keeps the area of the last; `seen`,
// when given, is called with the area of each.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget, std::function<void(const QRegion&)> seen = {})
      : seen_(std::move(seen)) {
    widget->installEventFilter(this);
  }
  int paints = 0;
  QRegion last;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      ++paints;
      last = static_cast<QPaintEvent*>(e)->region();
      if (seen_) seen_(last);
    }
    return false;
  }

 private:
  std::function<void(const QRegion&)> seen_;
};

// The widget that paints a control's widget: the surface of the canvas that
// paints it (its container's), or the widget itself where it paints itself.
inline QWidget* painterOf(QWidget* widget) {
  auto* item = dynamic_cast<platform::qt::PaintedItem*>(widget);
  return item && item->canvas() ? &item->canvas()->surface() : widget;
}

// Makes COMn of the ports folder a link to the device, in place of the link
// there in one step: whoever opens COMn meanwhile finds the old link or the
// new one, never none.
void mapPort(const QString& folder, int n, const std::string& device);

// Message boxes are answered in the test, never shown.
class RecordedBoxes : public platform::MessageBoxes {
 public:
  int show(std::string_view text, int buttons, std::string_view) override {
    texts.emplace_back(text);
    return (buttons & 7) == platform::msg::YesNo ? platform::msg::ResultYes : platform::msg::ResultOk;
  }
  void beep() override {}
  std::vector<std::string> texts;
};

class NoDialogs : public platform::FileDialogs {
 public:
  std::optional<std::string> openFile(const platform::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> saveFile(const platform::FileDialogRequest&) override { return std::nullopt; }
};

// What the program folder holds as its window icon.
enum class IconFile { Valid, Unreadable, Missing };

// The Qt services over a temporary program folder.
class ProgramFolder : public testing::Test {
 protected:
  // The home folder is the program folder too, so a recorder folder "C:\..."
  // never lands in the real one.
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    setenv("TALBREN_PROGRAM_DIR", folder.path().toLocal8Bit().constData(), 1);
    if (const char* home = getenv("HOME")) oldHome_ = home;
    setenv("HOME", folder.path().toLocal8Bit().constData(), 1);
  }
  void TearDown() override {
    unsetenv("TALBREN_PROGRAM_DIR");
    if (oldHome_)
      setenv("HOME", oldHome_->c_str(), 1);
    else
      unsetenv("HOME");
  }
  void writeIcon(IconFile kind);
  // Starts the program and waits until its start sequence (1.5 s on) has
  // run, so that it changes no screen's visibility in the middle of a test.
  void startProgram(App& app);
  Services services() { return Services{scheduler, clock, boxes, dialogs, tray, serial, ui}; }

  QTemporaryDir folder;
  platform::qt::QtScheduler scheduler;
  platform::SystemClock clock;
  RecordedBoxes boxes;
  NoDialogs dialogs;
  platform::qt::QtTray tray;
  platform::qt::QtSerialFactory serial;
  platform::qt::QtUiHost ui;

 private:
  std::optional<std::string> oldHome_;
};

// A test that drives the program's own windows: widgets are found by object
// name and clicked with the mouse, and screens are saved as screenshots.
class WindowTest : public ProgramFolder {
 protected:
  // The window built for the screen, null before it was first shown.
  QWidget* top(platform::Screen& s);
  bool onView(platform::Screen& s);
  template <class W>
  W* find(platform::Screen& s, const char* name) {
    QWidget* w = top(s);
    return w ? w->findChild<W*>(QString::fromLatin1(name)) : nullptr;
  }
  // A press and release of the left button on the widget (at its centre, or
  // at the point given), then the events it started.
  void click(QWidget* w, std::optional<QPoint> at = std::nullopt);
  void shot(platform::Screen& s, const char* name);
};

// The program started on its real windows with a ports folder of its own, for
// walking the two settings screens.
class SettingsWalk : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(ports.isValid());
    ::setenv("TALBREN_PORTS_DIR", ports.path().toLocal8Bit().constData(), 1);
  }
  void TearDown() override {
    app.reset();
    ::unsetenv("TALBREN_PORTS_DIR");
    WindowTest::TearDown();
  }

  // The program with its main window on view. The links stay closed until an
  // ACCEPT opens them.
  void startOnMainWindow() {
    app = std::make_unique<App>(services());
    app->start();
    app->form1().StartupDelay.setEnabled(false);
    processPending();
    ASSERT_TRUE(onView(app->form1()));
  }

  // CONFIGURATION on the main window, then a click on the tab numbered from 1.
  void openSettings(int tab = 0) {
    click(find<QPushButton>(app->form1(), "ConfigCommPorts"));
    ASSERT_TRUE(onView(app->form2()));
    if (tab > 0) clickTab(app->form2(), tab);
  }

  void clickTab(platform::Screen& s, int tab) {
    auto* bar = find<QTabBar>(s, "TabStrip1");
    ASSERT_NE(bar, nullptr);
    click(bar, bar->tabRect(tab - 1).center());
    ASSERT_EQ(bar->currentIndex(), tab - 1);
  }

  // A choice from a list as the user makes it: the list's own activation.
  void choose(platform::Screen& s, const char* list, const std::string& text) {
    auto* box = find<QComboBox>(s, list);
    ASSERT_NE(box, nullptr) << list;
    const int i = box->findText(QString::fromStdString(text));
    ASSERT_GE(i, 0) << list << " lists no " << text;
    emit box->activated(i);
    processPending();
  }

  // Typed over the whole text of a text box, key by key.
  void type(platform::Screen& s, const char* box, const QString& text) {
    auto* edit = find<QLineEdit>(s, box);
    ASSERT_NE(edit, nullptr) << box;
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    processPending();
  }

  std::string configFile() {
    try {
      return platform::readBytes(config::Config::configurationPath());
    } catch (const std::exception&) {
      return {};
    }
  }

  // The line of one element as the file holds it, "" when it is missing.
  std::string configElement(const std::string& name) {
    const std::string file = configFile();
    const std::string open = "      <" + name + ">";
    const std::size_t at = file.find(open);
    if (at == std::string::npos) return {};
    return file.substr(at, file.find("\r\n", at) - at);
  }

  // Every screen put away and the main window on view, as after a start.
  void backToMainWindow() {
    for (ScreenId id : kAllScreens)
      if (app->screenExists(id)) app->screen(id).hide();
    app->form1().show();
    processPending();
  }

  // The names of the screens whose windows are on view, in table order.
  std::vector<std::string> screensOnView() {
    std::vector<std::string> names;
    for (ScreenId id : kAllScreens)
      if (app->screenExists(id) && onView(app->screen(id))) names.emplace_back(screenName(id));
    return names;
  }

  // The screens whose came-from flag is set, in table order.
  std::vector<std::string> cameFrom() {
    std::vector<std::string> names;
    for (ScreenId id : kAllScreens)
      if (app->CameFromForm[idx(id)]) names.emplace_back(screenName(id));
    return names;
  }

  QTemporaryDir ports;
  std::unique_ptr<App> app;
};

}  // namespace guitest
