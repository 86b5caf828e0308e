#include "platform/qt/canvas.h"

#include <algorithm>

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace platform::qt {

PaintedItem::~PaintedItem() {
  if (canvas_) canvas_->remove(*this);
}

void PaintedItem::repaintItem(const QRect& area) {
  if (canvas_) {
    canvas_->changed(*this, area);
    return;
  }
  QWidget* w = shell();
  if (!w) return;
  if (area.isNull())
    w->update();
  else
    w->update(area);
}

Canvas::Canvas(QWidget& surface) : surface_(surface), holder_(new QWidget(&surface)) {
  holder_->setObjectName(QStringLiteral("paintedControls"));
  // Never shown: the shells in it are painted by the canvas alone.
  holder_->hide();
}

Canvas::~Canvas() {
  for (const Entry& e : items_) e.item->canvas_ = nullptr;
}

void Canvas::add(PaintedItem& item, int order) {
  if (item.canvas_ == this) return;
  if (item.canvas_) item.canvas_->remove(item);
  item.canvas_ = this;
  auto at = std::upper_bound(items_.begin(), items_.end(), order,
                             [](int o, const Entry& e) { return o < e.order; });
  QWidget* s = item.shell();
  items_.insert(at, Entry{&item, s, order});
  // Reparenting hides a widget; the window shows it again as its model says.
  s->setParent(holder_);
}

void Canvas::remove(PaintedItem& item) {
  auto it = std::find_if(items_.begin(), items_.end(), [&](const Entry& e) { return e.item == &item; });
  if (it == items_.end()) return;
  if (!it->shell->isHidden()) surface_.update(it->shell->geometry());
  items_.erase(it);
  item.canvas_ = nullptr;
}

void Canvas::changed(PaintedItem& item, const QRect& area) {
  const QWidget* s = item.shell();
  if (!s || s->isHidden()) return;
  const QRect r = s->geometry();
  if (area.isNull())
    surface_.update(r);
  else
    surface_.update(area.translated(r.topLeft()) & r);
}

void Canvas::moved(PaintedItem& item, const QRect& before) {
  if (!before.isNull()) surface_.update(before);
  changed(item, QRect());
}

void Canvas::paint(QPainter& p, const QRegion& region) const {
  const QRect bounds = region.boundingRect();
  for (const Entry& e : items_) {
    const QWidget* s = e.shell;
    if (s->isHidden()) continue;
    const QRect r = s->geometry();
    if (!r.intersects(bounds)) continue;
    // The part of the control the region covers: its bounds' part, or for a
    // control that asks, the parts of the region itself (a control whose
    // inside alone changed is not asked to paint its edges).
    QRect area;
    if (e.item->tightArea()) {
      for (const QRect& part : region) area |= part & r;
      if (area.isEmpty()) continue;
    } else {
      if (!region.intersects(r)) continue;
      area = bounds & r;
    }
    area.translate(-r.topLeft());
    if (p.testRenderHint(QPainter::Antialiasing) != e.item->antialiased())
      p.setRenderHint(QPainter::Antialiasing, e.item->antialiased());
    p.save();
    p.translate(r.topLeft());
    p.setClipRect(area);
    e.item->paintItem(p, area);
    p.restore();
  }
}

QRegion Canvas::uncovered(const QRegion& region) const {
  QRegion out;
  for (const QRect& part : region) {
    const bool covered = std::any_of(items_.begin(), items_.end(), [&](const Entry& e) {
      return !e.shell->isHidden() && e.item->opaqueItem() && e.shell->geometry().contains(part);
    });
    if (!covered) out += part;
  }
  return out;
}

PaintedItem* Canvas::itemAt(const QPoint& at) const {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it)
    if (!it->shell->isHidden() && it->shell->geometry().contains(at)) return it->item;
  return nullptr;
}

bool Canvas::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::ToolTip: {
      auto* help = static_cast<QHelpEvent*>(e);
      PaintedItem* item = itemAt(help->pos());
      if (!item) return false;
      const QWidget* s = item->shell();
      // A control without a tip shows its container's, as a widget of its
      // own would have passed the request on.
      if (s->toolTip().isEmpty()) return false;
      QToolTip::showText(help->globalPos(), s->toolTip(), &surface_, s->geometry());
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* mouse = static_cast<QMouseEvent*>(e);
      PaintedItem* item = itemAt(mouse->position().toPoint());
      // A disabled control passes the press on to its container.
      if (!item || !item->shell()->isEnabled()) return false;
      return e->type() == QEvent::MouseButtonPress ? item->pressItem(*mouse) : item->doubleClickItem(*mouse);
    }
    default:
      return false;
  }
}

}  // namespace platform::qt
