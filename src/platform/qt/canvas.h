#pragma once
// The controls a container paints itself: the gauges of an instrument screen
// are drawn by the widget that holds them (the window's client area or a
// frame), all that changed in one paint event of that one widget, instead of
// one paint event, painter and clip set-up per gauge.
//
// Each such control keeps a widget of its own, its shell: it carries the
// object name, geometry (in its container's pixels), visibility, tool tip and
// font as any control's widget does, and paints the control when asked on
// its own (a grab of it). The shells sit in a hidden holder inside the
// container, so the window never paints them itself; the container's canvas
// paints every visible one in declaration order (later controls over earlier
// ones), under the container's ordinary child widgets, and takes the tool tip
// requests and mouse presses that fall on them.

#include <vector>

#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QWidget>

class QEvent;
class QMouseEvent;
class QPainter;

namespace platform::qt {

class Canvas;

// A control that a canvas can paint.
class PaintedItem {
 public:
  virtual ~PaintedItem();
  // The widget standing for the control.
  virtual QWidget* shell() = 0;
  // Paints the control with its top left at the painter's origin; `area` is
  // the part wanted, in the control's pixels (the painter is clipped to it).
  virtual void paintItem(QPainter& p, const QRect& area) = 0;
  // True when paintItem paints every pixel of the control.
  virtual bool opaqueItem() const { return true; }
  // True when the control paints less for an area that leaves out its edges
  // (a framed label's inside): the canvas then works out exactly which part
  // of it the region covers, not just the part its bounds cover.
  virtual bool tightArea() const { return false; }
  // Whether the control paints with smoothing on: the canvas hands it a
  // painter set so, changing the setting only between controls that differ.
  virtual bool antialiased() const { return true; }
  // A left-button press or double click on the control; true when taken.
  virtual bool pressItem(QMouseEvent&) { return false; }
  virtual bool doubleClickItem(QMouseEvent&) { return false; }

  Canvas* canvas() const { return canvas_; }

 protected:
  // Asks for a paint of the area (in the control's pixels; a null area is the
  // whole control): of the canvas that holds the control, or of its own
  // widget when none does.
  void repaintItem(const QRect& area = QRect());

 private:
  friend class Canvas;
  Canvas* canvas_ = nullptr;
};

class Canvas {
 public:
  // The surface is the container widget whose paint event calls paint().
  explicit Canvas(QWidget& surface);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  QWidget& surface() const { return surface_; }
  bool empty() const { return items_.empty(); }
  // The hidden widget the shells are children of.
  QWidget* holder() const { return holder_; }

  // Takes the control on: its shell moves into the holder. `order` places it
  // among the others (the lower, the further down).
  void add(PaintedItem& item, int order);
  void remove(PaintedItem& item);
  // The control asks for a paint of an area of its own (null: all of it).
  void changed(PaintedItem& item, const QRect& area);
  // The shell's geometry or visibility changed: what it covered before and
  // what it covers now are painted.
  void moved(PaintedItem& item, const QRect& before);

  // Paints every visible control that meets the region (in the surface's
  // pixels), each clipped to its own rectangle.
  void paint(QPainter& p, const QRegion& region) const;
  // The parts of the region that no opaque visible control covers: what the
  // surface still fills with its background.
  QRegion uncovered(const QRegion& region) const;
  // Tool tip requests, presses and double clicks on a control; true when
  // handled (the surface then does nothing more with the event).
  bool event(QEvent* e);

 private:
  struct Entry {
    PaintedItem* item;
    // The item's shell, kept so that an item going away (whose own virtual
    // functions are gone by then) can still be taken off.
    QWidget* shell;
    int order;
  };
  // The topmost visible control at the point (surface pixels), or null.
  PaintedItem* itemAt(const QPoint& at) const;

  QWidget& surface_;
  QPointer<QWidget> holder_;
  std::vector<Entry> items_;  // bottom to top
};

// A container widget that paints the controls of its canvas.
class CanvasSurface {
 public:
  virtual ~CanvasSurface() = default;
  virtual Canvas& canvas() = 0;
};

}  // namespace platform::qt
