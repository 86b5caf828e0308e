// The views of the graphic kinds: a shape, a line and an image.

#include <algorithm>
#include <memory>
#include <string>

#include <QBrush>
#include <QColor>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QWidget>

#include "platform/qt/control_parts.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace {

// ---- Shape: a lamp painted in its fill, back and border colours.

class ShapeWidget : public QWidget {
 public:
  using QWidget::QWidget;
  // Copied in by ShapeView::refresh; painting reads only these fields and never the model.
  ShapeType type = ShapeType::Circle;
  QBrush brush;
  QColor border;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so that the 1-pixel border lands on whole pixels inside the widget
    // instead of being cut at its edges.
    QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Square, Circle and RoundedSquare keep equal sides, using the shorter side of the inset
    // rectangle, centred: a 40x20 widget gives a 19x19 box around its middle.
    const bool squared =
        type == ShapeType::Square || type == ShapeType::Circle || type == ShapeType::RoundedSquare;
    if (squared) {
      const qreal side = std::min(r.width(), r.height());
      r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    p.setPen(QPen(border, 1));
    p.setBrush(brush);
    switch (type) {
      case ShapeType::Rectangle:
      case ShapeType::Square:
        p.drawRect(r);
        break;
      case ShapeType::Oval:
      case ShapeType::Circle:
        p.drawEllipse(r);
        break;
      case ShapeType::RoundedRectangle:
      case ShapeType::RoundedSquare: {
        // The corner radius is a sixth of the shorter side, so a 36-wide square gets corners of
        // radius 6.
        const qreal radius = std::min(r.width(), r.height()) / 6;
        p.drawRoundedRect(r, radius, radius);
        break;
      }
    }
  }
};

class ShapeView : public ViewBase<Shape, ShapeWidget> {
 public:
  ShapeView(Shape& m, QWidget* parent, ViewHost& host) : ViewBase(m, new ShapeWidget(parent), host) {
    // The lamp takes no mouse input, so presses reach whatever lies beneath it.
    w_->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  void refresh() override {
    ShapeWidget* w = w_.data();
    if (!w) return;
    // A solid fill shows the fill colour; a transparent fill shows the back
    // colour when the shape is opaque, else nothing.
    QBrush brush = Qt::NoBrush;
    // A fillStyle of 0 takes the fill colour; any other value falls back to the back colour when
    // opaque, and to no brush otherwise.
    if (m_.fillStyle() == 0)
      brush = QBrush(toQColor(m_.fillColor()));
    else if (m_.opaque())
      brush = QBrush(toQColor(m_.backColor()));
    const QColor border = toQColor(m_.borderColor());
    // Compares before writing, so a refresh with nothing changed asks for no repaint.
    if (w->type != m_.shape() || w->brush != brush || w->border != border) {
      w->type = m_.shape();
      w->brush = brush;
      w->border = border;
      w->update();
    }
  }
};

// ---- Line: places itself on the bounding box of its points.

class LineWidget : public QWidget {
 public:
  using QWidget::QWidget;
  QPoint from, to;
  QColor color;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(color, 1));
    p.drawLine(from, to);
  }
};

class LineView : public ViewBase<Line, LineWidget> {
 public:
  LineView(Line& m, QWidget* parent, ViewHost& host) : ViewBase(m, new LineWidget(parent), host) {
    // Like the shape, the line lets mouse input pass through to whatever lies beneath it.
    w_->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  void refresh() override {
    LineWidget* w = w_.data();
    if (!w) return;
    const QPoint a(px(m_.x1()), px(m_.y1())), b(px(m_.x2()), px(m_.y2()));
    // QRect(a, b) already includes both ends, and the geometry adds one more to each side: (10,5)
    // to (30,5) gives a box 21 wide and 1 high, and a widget of 22 by 2.
    const QRect box = QRect(a, b).normalized();
    const QRect geometry(box.topLeft(), QSize(box.width() + 1, box.height() + 1));
    // setGeometry is skipped when nothing moved, which avoids a needless move or resize on every
    // refresh.
    if (w->geometry() != geometry) w->setGeometry(geometry);
    // The ends are made relative to the widget, so the drawing follows wherever setGeometry placed
    // it.
    const QPoint from = a - geometry.topLeft(), to = b - geometry.topLeft();
    const QColor color = toQColor(m_.borderColor());
    if (w->from != from || w->to != to || w->color != color) {
      w->from = from;
      w->to = to;
      w->color = color;
      w->update();
    }
  }
};

// ---- Image: the picture of a file (BMP and whatever else Qt reads).

class ImageView : public ViewBase<Image, QLabel> {
 public:
  ImageView(Image& m, QWidget* parent, ViewHost& host) : ViewBase(m, new Clickable<QLabel>(parent), host) {
    auto* w = static_cast<Clickable<QLabel>*>(w_.data());
    w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Presses and double clicks reach the model's click and dblClick only through input.
    w->onPress = [this] { input([this] { m_.click(); }); };
    w->onDouble = [this] { input([this] { m_.dblClick(); }); };
  }
  void refresh() override {
    QLabel* w = w_.data();
    if (!w) return;
    // Stretch is applied on every refresh, even when the picture itself has not changed.
    if (w->hasScaledContents() != m_.stretch()) w->setScaledContents(m_.stretch());
    // shown_ forces the first refresh through, whatever the picture's name; after that, an
    // unchanged name returns early without touching the label.
    if (shownPicture_ == m_.picture() && shown_) return;
    shownPicture_ = m_.picture();
    shown_ = true;
    // The markers of a sky plot switch among a few pictures many times a
    // second: loaded pictures are cached.
    const QString file = toQString(shownPicture_);
    QPixmap pm;
    // An empty name loads nothing; a file that fails to load is not cached, so it is tried again
    // the next time the picture changes.
    if (!file.isEmpty() && !QPixmapCache::find(file, &pm)) {
      if (pm.load(file)) QPixmapCache::insert(file, pm);
    }
    // A null pixmap, from no file or a failed load, clears the label instead of leaving the last
    // picture showing.
    if (pm.isNull())
      w->clear();
    else
      w->setPixmap(pm);
  }

 private:
  std::string shownPicture_;
  bool shown_ = false;
};

}  // namespace

// Each maker hands makeView the view class and the model's concrete type.
std::unique_ptr<ControlView> makeShapeView(Control& model, QWidget* parent, ViewHost& host) {
  return makeView<ShapeView, Shape>(model, parent, host);
}

std::unique_ptr<ControlView> makeLineView(Control& model, QWidget* parent, ViewHost& host) {
  return makeView<LineView, Line>(model, parent, host);
}

std::unique_ptr<ControlView> makeImageView(Control& model, QWidget* parent, ViewHost& host) {
  return makeView<ImageView, Image>(model, parent, host);
}

}  // namespace platform::qt
