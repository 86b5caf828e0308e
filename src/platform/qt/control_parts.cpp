/*
 * Helpers that set palette colours, background fill, alignment and caption text on a view's
 * widget; each compares first, so a widget that already holds the value gets no new palette or
 * fill.
 */
#include "platform/qt/control_parts.h"

#include <QLatin1Char>
#include <QLatin1String>

#include "platform/qt/qt_text.h"

namespace platform::qt {

void setBackground(QWidget* w, QPalette::ColorRole role, const QColor& c) {
  // The background counts as already set only when both the active and the disabled groups hold
  // it; setColor without a group then sets every group.
  if (w->palette().color(QPalette::Active, role) == c && w->palette().color(QPalette::Disabled, role) == c)
    return;
  QPalette p = w->palette();
  p.setColor(role, c);
  w->setPalette(p);
}

void setForeground(QWidget* w, QPalette::ColorRole role, const QColor& c) {
  if (w->palette().color(QPalette::Active, role) == c && w->palette().color(QPalette::Inactive, role) == c)
    return;
  QPalette p = w->palette();
  p.setColor(QPalette::Active, role, c);
  p.setColor(QPalette::Inactive, role, c);
  w->setPalette(p);
}

void setFill(QWidget* w, bool fill) {
  if (w->autoFillBackground() != fill) w->setAutoFillBackground(fill);
}

Qt::Alignment horizontal(Alignment a) {
  switch (a) {
    case Alignment::Right:
      return Qt::AlignRight;
    case Alignment::Center:
      return Qt::AlignHCenter;
    case Alignment::Left:
      break;
  }
  return Qt::AlignLeft;
}

QString literalCaption(const std::string& caption) {
  QString text = toQString(caption);
  text.replace(QLatin1Char('&'), QLatin1String("&&"));
  return text;
}

}  // namespace platform::qt
