// The views of the kinds that frame other controls: a frame, which paints the
// controls of its canvas, and a tab strip.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QEvent>
#include <QGroupBox>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>

#include "platform/qt/canvas.h"
#include "platform/qt/control_parts.h"

namespace platform::qt {

namespace {

// ---- Frame: the container of other controls, with its caption.

// It paints the controls of its canvas (the gauges and labels it holds) over
// its background, caption and border. Those are painted once into a picture
// of the frame, which a paint copies from where it repaints anything under
// its controls; the style's group box is not drawn anew each time a reading
// in it changes.
class FrameWidget : public Clickable<QGroupBox>, public CanvasSurface {
 public:
  explicit FrameWidget(QWidget* parent) : Clickable(parent), canvas_(*this) {
    // The paint event fills the background itself, and only where no
    // control of the canvas covers it.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  Canvas& canvas() override { return canvas_; }
  bool border() const { return border_; }
  void setBorder(bool b) {
    border_ = b;
    invalidateGround();
  }
  void setCaption(const QString& title) {
    setTitle(title);
    invalidateGround();
  }

 protected:
  bool event(QEvent* e) override { return canvas_.event(e) || Clickable::event(e); }
  void changeEvent(QEvent* e) override {
    switch (e->type()) {
      case QEvent::PaletteChange:
      case QEvent::FontChange:
      case QEvent::EnabledChange:
      case QEvent::StyleChange:
      case QEvent::LayoutDirectionChange:
        invalidateGround();
        break;
      default:
        break;
    }
    Clickable::changeEvent(e);
  }
  void resizeEvent(QResizeEvent* e) override {
    invalidateGround();
    Clickable::resizeEvent(e);
  }
  void paintEvent(QPaintEvent* e) override {
    if (canvas_.empty()) {
      {
        QPainter p(this);
        const QBrush back = palette().brush(backgroundRole());
        for (const QRect& r : e->region()) p.fillRect(r, back);
      }
      if (border_) QGroupBox::paintEvent(e);
      return;
    }
    const qreal ratio = devicePixelRatioF();
    if (ground_.isNull() || ground_.devicePixelRatio() != ratio) paintGround(ratio);
    QPainter p(this);
    for (const QRect& r : canvas_.uncovered(e->region()))
      p.drawImage(r.topLeft(), ground_, QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
    // The controls lie over the caption and border, as child widgets did.
    canvas_.paint(p, e->region());
  }

 private:
  // The frame's own look into its picture: its background and, with a
  // border, the group box with its caption, drawn as the group box's own
  // paint draws it, by a painter begun in its font and colours (and, as the
  // painter of a widget's own paint does, smoothing the style's pictures
  // where it stretches them).
  void paintGround(qreal ratio) {
    ground_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    ground_.setDevicePixelRatio(ratio);
    QPainter p(&ground_);
    p.fillRect(rect(), palette().brush(backgroundRole()));
    if (!border_) return;
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    p.setBrush(palette().brush(backgroundRole()));
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &p, this);
  }
  void invalidateGround() {
    ground_ = QImage();
    update();
  }

  Canvas canvas_;
  bool border_ = true;
  QImage ground_;
};

class FrameView : public ViewBase<Frame, QGroupBox> {
 public:
  FrameView(Frame& m, QWidget* parent, ViewHost& host) : ViewBase(m, new FrameWidget(parent), host) {
    auto* w = static_cast<FrameWidget*>(w_.data());
    w->onPress = [this] { input([this] { m_.click(); }); };
    w->onDouble = [this] { input([this] { m_.dblClick(); }); };
  }
  void refresh() override {
    auto* w = static_cast<FrameWidget*>(w_.data());
    if (!w) return;
    const QString title = m_.border() ? literalCaption(m_.caption()) : QString();
    if (w->title() != title) w->setCaption(title);
    if (w->border() != m_.border()) w->setBorder(m_.border());
    setForeground(w, QPalette::WindowText, toQColor(m_.foreColor()));
    setFill(w, true);
    setBackground(w, QPalette::Window, toQColor(m_.backColor()));
  }
};

// ---- TabStrip: the tabs along the top of a framed area. The frames a tab
// shows are the screen's own controls laid over it.

class TabStripWidget : public QTabBar {
 public:
  explicit TabStripWidget(QWidget* parent) : QTabBar(parent) {
    setDrawBase(false);
    setExpanding(false);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QTabBar::paintEvent(e);
    // The framed area below the tabs, drawn over whatever the style left
    // under the selected tab.
    int tabsHeight = 0;
    for (int i = 0; i < count(); ++i) tabsHeight = std::max(tabsHeight, tabRect(i).bottom() + 1);
    QPainter p(this);
    const QRect frame(0, tabsHeight, width(), height() - tabsHeight);
    p.fillRect(frame, palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(frame.adjusted(0, -1, -1, -1));
    if (currentIndex() >= 0) {
      // The selected tab opens into the area.
      const QRect tab = tabRect(currentIndex());
      p.setPen(palette().color(QPalette::Window));
      p.drawLine(tab.left() + 1, tabsHeight - 1, tab.right() - 1, tabsHeight - 1);
    }
  }
};

class TabStripView : public ViewBase<TabStrip, QTabBar> {
 public:
  TabStripView(TabStrip& m, QWidget* parent, ViewHost& host) : ViewBase(m, new TabStripWidget(parent), host) {
    QObject::connect(w_.data(), &QTabBar::currentChanged, w_.data(), [this](int i) {
      if (i >= 0) input([this, i] { m_.selectTab(i + 1); });
    });
  }
  void refresh() override {
    QTabBar* w = w_.data();
    if (!w) return;
    const QSignalBlocker block(w);
    if (shown_ != m_.tabs()) {
      shown_ = m_.tabs();
      while (w->count() > 0) w->removeTab(w->count() - 1);
      for (const auto& caption : shown_) w->addTab(literalCaption(caption));
    }
    if (w->currentIndex() != m_.selectedTab() - 1) w->setCurrentIndex(m_.selectedTab() - 1);
  }

 private:
  std::vector<std::string> shown_;
};

}  // namespace

std::unique_ptr<ControlView> makeFrameView(Control& model, QWidget* parent, ViewHost& host) {
  return makeView<FrameView, Frame>(model, parent, host);
}

std::unique_ptr<ControlView> makeTabStripView(Control& model, QWidget* parent, ViewHost& host) {
  return makeView<TabStripView, TabStrip>(model, parent, host);
}

}  // namespace platform::qt
