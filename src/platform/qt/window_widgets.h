#pragma once
// The widgets a screen's window is made of: the top-level widget, which
// paints at most once per display frame and hands its close box and window
// state to its ScreenWindow; the client area, which paints the controls of
// its canvas; and the key preview, which hands every key press to the screen
// model.

#include <functional>
#include <utility>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include "platform/qt/canvas.h"

namespace platform::qt {

class ScreenWindow;

// Sees every key press of the window before the focused control does, as a
// form previewing its keys, and hands it to the screen model.
class KeyPreview : public QObject {
 public:
  explicit KeyPreview(std::function<void(int, int)> keyDown) : keyDown_(std::move(keyDown)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override;

 private:
  std::function<void(int, int)> keyDown_;
};

// The window's client area: the screen's background, with the controls of
// its canvas painted on it.
class ClientWidget : public QWidget, public CanvasSurface {
 public:
  explicit ClientWidget(QWidget* parent);
  Canvas& canvas() override { return canvas_; }

 protected:
  bool event(QEvent* e) override { return canvas_.event(e) || QWidget::event(e); }
  void paintEvent(QPaintEvent* e) override;

 private:
  Canvas canvas_;
};

// Paints the window at most once per display frame. Qt asks a window to
// paint (an update request) as soon as the first of its widgets changes after
// a paint; a request that comes within a frame of the last paint waits for
// the frame to end, and every widget that changes meanwhile is painted with
// it. The widgets themselves are up to date at once: only the painting waits.
class WindowWidget : public QWidget {
 public:
  explicit WindowWidget(ScreenWindow* owner);
  void detach() { owner_ = nullptr; }
  // Holds a paint back to the end of the frame; each tick lets the paint
  // through (tests count the ticks).
  const QTimer& frameTimer() const { return frameTimer_; }

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  // True when the window may paint now; otherwise the paint waits for the
  // end of the frame.
  bool paintNow();
  // One frame of the screen the window is on (60 a second when the screen
  // does not say).
  qint64 frameNs() const;

  ScreenWindow* owner_;
  QTimer frameTimer_;
  QElapsedTimer lastPaint_;
};

}  // namespace platform::qt
