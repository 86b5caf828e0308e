/*
 * Counts paint events per top-level window and in total through an application-wide event filter,
 * and writes them to the file when destroyed. An update request to a window, or any wake of the
 * event loop, closes that window's pass; the next paint of any of its widgets opens and counts a
 * new one.
 */
#include "platform/qt/paint_counts.h"

#include <cstdlib>
#include <fstream>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace platform::qt {

PaintCounts::PaintCounts(std::string path) : path_(std::move(path)) {
  QCoreApplication::instance()->installEventFilter(this);
  // A wake-up of the loop ends every pass under way.
  if (auto* dispatcher = QAbstractEventDispatcher::instance())
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] {
      for (auto& [name, w] : windows_) w.open = false;
    });
}

PaintCounts::~PaintCounts() {
  write();
}

std::unique_ptr<PaintCounts> PaintCounts::fromEnvironment() {
  const char* path = std::getenv("TALBREN_PAINT_COUNTS");
  if (!path || !*path) return nullptr;
  return std::make_unique<PaintCounts>(path);
}

bool PaintCounts::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Never consumes an event: each still reaches its target.
  if ((type != QEvent::Paint && type != QEvent::UpdateRequest) || !watched->isWidgetType()) return false;
  const QWidget* top = static_cast<QWidget*>(watched)->window();
  // Windows sharing an object name share one entry.
  Window& w = windows_[top->objectName().toStdString()];
  if (type == QEvent::UpdateRequest) {
    // Only the window's own update request closes its pass; a child widget's does not.
    if (watched == top) w.open = false;
    return false;
  }
  ++total_.widgets;
  ++w.counts.widgets;
  if (!w.open) {
    w.open = true;
    ++total_.passes;
    ++w.counts.passes;
  }
  return false;
}

void PaintCounts::write() const {
  std::ofstream out(path_, std::ios::binary | std::ios::trunc);
  out << "passes " << total_.passes << "\nwidgets " << total_.widgets << '\n';
  for (const auto& [name, w] : windows_)
    if (w.counts.widgets > 0)
      out << "window " << (name.empty() ? std::string("-") : name) << " passes " << w.counts.passes
          << " widgets " << w.counts.widgets << '\n';
}

}  // namespace platform::qt
