/*
 * Helpers for the GUI tests. They save screenshots of an image, a widget or a screen as PNG files
 * in the screenshot folder, and run the Qt event loop until a condition holds or until only what
 * is pending has run. They also point a ports-folder COMn name at a device. The fixture methods
 * write the program folder's icon, start the program and wait for its start timer, and find, click
 * and photograph a screen's built widget. Both click and shot run pending events, so callers see
 * the results of that work.
 */
#include "gui/gui_fixture.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include <QPainter>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTest>
#include <QThread>
#include <QWidget>

#include "platform/qt/screenshot.h"
#include "shell/form1.h"

namespace guitest {

// mkpath also succeeds when the folder already exists, so this can run before every shot.
QString screenshotPath(const QString& name) {
  const QString dir = QStringLiteral(TALBREN_SCREENSHOT_DIR);
  QDir().mkpath(dir);
  return dir + QLatin1Char('/') + name + QStringLiteral(".png");
}

// The isNull check short-circuits, so a failed grab writes no file and returns false.
bool saveShot(const QImage& image, const QString& name) {
  return !image.isNull() && image.save(screenshotPath(name));
}

// A null widget returns false without grabbing anything.
bool saveShot(QWidget* widget, const QString& name) {
  return widget && saveShot(widget->grab().toImage(), name);
}

bool saveShot(platform::Screen& screen, const QString& name) {
  return saveShot(platform::qt::grabScreen(screen), name);
}

// Each round processes events for up to 20 ms and then sleeps 1 ms. On timeout, done() is asked
// once more, so a condition met during the last round still counts.
bool processUntil(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return done();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(1);
  }
  return true;
}

// There are three passes, so events posted by handlers in one pass also run in the next.
void processPending() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// For folder "/tmp/p" and n 3, the link is "/tmp/p/COM3" and the link is built as
// "/tmp/p/COM3.new". Removing a stale .new first keeps symlink from failing. rename then swaps the
// link in place.
void mapPort(const QString& folder, int n, const std::string& device) {
  const std::string link = folder.toStdString() + "/COM" + std::to_string(n);
  const std::string made = link + ".new";
  std::remove(made.c_str());
  ASSERT_EQ(::symlink(device.c_str(), made.c_str()), 0) << made;
  ASSERT_EQ(::rename(made.c_str(), link.c_str()), 0) << link;
}

}  // namespace guitest

namespace guitest {

// Valid saves a 32x32 dark blue circle on a transparent background in ICO format. Unreadable
// writes plain text under the icon's name. Missing writes nothing.
void ProgramFolder::writeIcon(IconFile kind) {
  const QString ico = folder.filePath(QStringLiteral("Recorder.ico"));
  if (kind == IconFile::Valid) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setBrush(Qt::darkBlue);
    p.drawEllipse(2, 2, 28, 28);
    p.end();
    ASSERT_TRUE(image.save(ico, "ICO"));
  } else if (kind == IconFile::Unreadable) {
    std::ofstream(ico.toStdString()) << "not a picture";
  }
}

// The wait ends only when StartupDelay is both disabled and not running. processPending then runs
// what its handler posted.
void ProgramFolder::startProgram(App& app) {
  app.start();
  const platform::Timer& delay = app.form1().StartupDelay;
  ASSERT_TRUE(processUntil([&] { return !delay.enabled() && !delay.running(); }))
      << "the start sequence did not run";
  processPending();
}

// Returns null when the screen has no window or its widget is not built.
QWidget* WindowTest::top(platform::Screen& s) {
  platform::qt::ScreenWindow* w = ui.windowOf(s);
  return w ? w->builtWidget() : nullptr;
}

bool WindowTest::onView(platform::Screen& s) {
  QWidget* w = top(s);
  return w && w->isVisible();
}

// A null QPoint makes QTest click at the widget's centre.
void WindowTest::click(QWidget* w, std::optional<QPoint> at) {
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(w, Qt::LeftButton, {}, at.value_or(QPoint()));
  processPending();
}

// Pending events run first, so layout and paints are finished before the grab.
void WindowTest::shot(platform::Screen& s, const char* name) {
  processPending();
  EXPECT_TRUE(saveShot(s, QString::fromLatin1(name))) << name;
}

}  // namespace guitest
