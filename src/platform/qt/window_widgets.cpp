/*
 * Turns key presses into virtual-key numbers and a modifier mask for the screen model, fills the
 * client area's background only where no canvas control covers it, and paces the top-level
 * window's paints. An update request passes through event() only when paintNow() allows it.
 * Otherwise a single-shot timer runs to the frame's end, and its timeout clears the last-paint
 * clock and sends the request again, which then passes. Close requests and window-state changes go
 * to the owning ScreenWindow until detach() clears it.
 */
#include "platform/qt/window_widgets.h"

#include <QBrush>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRect>
#include <QScreen>

#include "platform/qt/screen_window.h"

namespace platform::qt {

namespace {

// Virtual-key numbers of the keys the screens look at; -1 for keys without one.
int virtualKey(int key) {
  // F1 gives 112 and F12 gives 123.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return 112 + (key - Qt::Key_F1);
  // Qt's codes for letters and digits already equal these numbers.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;  // 65..90
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;  // 48..57
  switch (key) {
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    default:
      return -1;
  }
}

int shiftMask(Qt::KeyboardModifiers m) {
  // Shift is 1, Control 2 and Alt 4, so Ctrl+Shift gives 3.
  return (m.testFlag(Qt::ShiftModifier) ? 1 : 0) | (m.testFlag(Qt::ControlModifier) ? 2 : 0) |
         (m.testFlag(Qt::AltModifier) ? 4 : 0);
}

}  // namespace

// ---- KeyPreview

bool KeyPreview::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const int code = virtualKey(key->key());
    if (code >= 0) keyDown_(code, shiftMask(key->modifiers()));
  }
  // Returns false so every key still reaches the focused control.
  return false;
}

// ---- ClientWidget

ClientWidget::ClientWidget(QWidget* parent) : QWidget(parent), canvas_(*this) {
  // The paint event fills the background itself, and only where no
  // control of the canvas covers it.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientWidget::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const QBrush back = palette().brush(backgroundRole());
  // Only the uncovered rectangles are filled, because the widget is marked opaque and the canvas
  // paints its controls over the rest.
  for (const QRect& r : canvas_.uncovered(e->region())) p.fillRect(r, back);
  canvas_.paint(p, e->region());
}

// ---- WindowWidget

WindowWidget::WindowWidget(ScreenWindow* owner) : owner_(owner) {
  frameTimer_.setSingleShot(true);
  frameTimer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&frameTimer_, &QTimer::timeout, this, [this] {
    // With the clock cleared, paintNow() treats a whole frame as passed, so the resent request
    // paints at once.
    lastPaint_.invalidate();
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(this, &request);
  });
}

bool WindowWidget::event(QEvent* e) {
  // A request held back is swallowed; the timer's tick sends it again.
  if (e->type() == QEvent::UpdateRequest && !paintNow()) return true;
  return QWidget::event(e);
}

void WindowWidget::closeEvent(QCloseEvent* e) {
  // With no owner, or while the program quits, the close goes ahead unasked.
  if (!owner_ || owner_->quitting()) {
    e->accept();
    return;
  }
  // The model decides: it hides or unloads the screen, or keeps it.
  e->ignore();
  owner_->userClose();
}

void WindowWidget::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange && owner_) owner_->userStateChanged(windowState());
}

bool WindowWidget::paintNow() {
  // A paint already waiting for the frame's end takes any further requests with it.
  if (frameTimer_.isActive()) return false;
  const qint64 frame = frameNs();
  // Before the first paint, the window counts as a full frame since its last paint and may paint
  // at once.
  const qint64 since = lastPaint_.isValid() ? lastPaint_.nsecsElapsed() : frame;
  if (since < frame) {
    // Waits out the rest of the frame, rounded up to whole milliseconds: 16,666,666 ns minus
    // 5,000,000 leaves 11,666,666, so 12 ms.
    frameTimer_.start(static_cast<int>((frame - since + 999'999) / 1'000'000));
    return false;
  }
  lastPaint_.start();
  return true;
}

qint64 WindowWidget::frameNs() const {
  const QScreen* s = screen();
  const qreal rate = s ? s->refreshRate() : 0;
  // A rate below 10 or above 1000, or no screen at all, uses 60 a second. A 144 Hz screen gives a
  // frame of 6,944,444 ns.
  return static_cast<qint64>(1e9 / (rate >= 10 && rate <= 1000 ? rate : 60));
}

}  // namespace platform::qt
