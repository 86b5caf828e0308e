// The altimeter (AviationDial, altimeter mode): digits 0 to 9 round the dial,
// each 100 feet for the long hand, 1,000 for the short one and 10,000 for the
// thin hand with the wide tip; the pressure setting in a window at 3 o'clock.

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "platform/number_format.h"
#include "platform/qt/dial_widget.h"

namespace platform::qt {

namespace {

class AltimeterWidget : public DialWidget {
 public:
  using DialWidget::DialWidget;

  void pull(const AviationDial& d) {
    const double baro = finite(d.baroSetting());
    // The cached static layer prints the pressure setting, so a changed setting must invalidate
    // that layer before the new value is stored; otherwise the window would keep showing the old
    // figure.
    if (baro != baro_) invalidateStatic();
    baro_ = baro;
    DialWidget::pull(d);
  }

 protected:
  void paintStatic(QPainter& p) override {
    const QPointF c = centre();
    const double r = radius();
    paintFace(p, c, r);
    const QColor ink = markings();
    // Fifty ticks 7.2 degrees apart make one turn, and every fifth one lands on a digit 36 degrees
    // apart. The angle counts from 12 o'clock (90) clockwise, so k = 5 gives 54 degrees, the place
    // of digit 1.
    for (int k = 0; k < 50; ++k) {
      const double a = 90 - k * 7.2;
      const bool major = k % 5 == 0;
      p.setPen(QPen(ink, major ? std::max(1.0, r * 0.03) : std::max(1.0, r * 0.012)));
      tick(p, c, major ? r * 0.76 : r * 0.84, r * 0.92, a);
    }
    p.setPen(ink);
    p.setFont(pixelFont(font(), std::clamp(r * 0.18, 6.0, 22.0)));
    for (int k = 0; k < 10; ++k) drawTextAt(p, polar(c, r * 0.63, 90 - k * 36), QString::number(k));
    // Pressure setting window at 3 o'clock.
    const QRectF window(c.x() + r * 0.30, c.y() - r * 0.11, r * 0.44, r * 0.22);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(QColor(0, 0, 0));
    p.drawRect(window);
    const QString baro = toQString(formatNumber(baro_, "00.00"));
    QFont f = pixelFont(font(), window.height() * 0.8);
    const double tw = QFontMetricsF(f).horizontalAdvance(baro);
    // When the text is wider than the window less a pixel each side, the font shrinks in
    // proportion. For a window 44 px wide and text 60 px wide, the height is scaled by 42/60.
    if (tw > window.width() - 2) f = pixelFont(f, window.height() * 0.8 * (window.width() - 2) / tw);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(window, Qt::AlignCenter, baro);
    paintBezel(p, c, r);
    paintTitles(p, c, r);
  }

  // The side points l and rr lie half a width either side of the centre, and the tail reaches one
  // width behind it. The wide-tip hand has its triangle base at 80 percent of the length and 5
  // widths across.
  void hand(QPainter& p, QPointF c, double angle, double length, double width, bool tipTriangle) {
    const QPointF tip = polar(c, length, angle);
    const QPointF l = polar(c, width / 2, angle + 90), rr = polar(c, width / 2, angle - 90);
    const QPointF tail = polar(c, -width, angle);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(markings());
    if (tipTriangle) {
      // The ten-thousand-foot hand: a thin shaft with a wide triangle tip.
      const QPointF base = polar(c, length * 0.8, angle);
      const QPointF tri[3] = {tip, polar(base, width * 2.5, angle + 90),
                              polar(base, width * 2.5, angle - 90)};
      const QPointF shaft[4] = {l, polar(l, length * 0.8, angle), polar(rr, length * 0.8, angle), rr};
      p.drawPolygon(shaft, 4);
      p.drawPolygon(tri, 3);
    } else {
      const QPointF shape[6] = {tail, l, polar(l, length * 0.85, angle), tip, polar(rr, length * 0.85, angle),
                                rr};
      p.drawPolygon(shape, 6);
    }
  }

  void paintOver(QPainter& p) override {
    const QPointF c = centre();
    const double r = radius();
    const double alt = value();
    // The angle is the share of one turn that the altitude has covered, clockwise from 12 o'clock.
    // At 12,345 ft the thin hand turns 44.4 degrees, the short one 84.4 and the long one 124.2. A
    // negative altitude keeps its sign through fmod, so those hands turn the other way.
    auto turn = [alt](double feetPerTurn) { return 90 - std::fmod(alt, feetPerTurn) / feetPerTurn * 360; };
    // The hands are drawn thin, then short, then long, so the long hand lies on top, and the hub
    // drawn last covers the roots of all three.
    hand(p, c, turn(100000), r * 0.88, std::max(1.5, r * 0.025), true);
    hand(p, c, turn(10000), r * 0.52, std::max(3.0, r * 0.11), false);
    hand(p, c, turn(1000), r * 0.84, std::max(2.0, r * 0.06), false);
    drawHub(p, c, r);
  }

 private:
  double baro_ = 0;
};

}  // namespace

std::unique_ptr<ControlView> makeAltimeterView(Control& model, QWidget* parent) {
  return makeGaugeView<AviationDial, AltimeterWidget>(model, parent);
}

}  // namespace platform::qt
