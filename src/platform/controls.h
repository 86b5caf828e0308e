#pragma once
// Control models: the state of every control a screen holds (caption, text,
// value, colours, visibility, tool tip, geometry in twips) and its events.
// Models know nothing of widgets; a view observes its screen and repaints.
// Here the control every kind is made of and the simple kinds; the list
// controls are in list_controls.h, control arrays in control_array.h.
//
// Setters notify the screen's observer only when a value really changes, so a
// hidden or viewless screen costs one comparison per write.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vb.h"

namespace platform {

class Screen;

enum class ControlKind {
  Label,
  TextBox,
  ComboBox,
  ListBox,
  OptionButton,
  CheckBox,
  CommandButton,
  Frame,
  Shape,
  Line,
  Image,
  Slider,
  ProgressBar,
  TabStrip,
  ListView,
  LinearGauge,
  AngularGauge,
  AnalogDisplay,
  GaugeLabel,
  SlidingCompass,
  AviationDial,
};

const char* controlKindName(ControlKind kind);

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  friend bool operator==(const Font&, const Font&) = default;
};

// Text alignment of labels and text boxes (0 left, 1 right, 2 centre).
enum class Alignment { Left = 0, Right = 1, Center = 2 };

class Control {
 public:
  Control(Screen* screen, ControlKind kind, std::string name, int index = -1);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  // Element index within a control array, -1 for a single control.
  int index() const { return index_; }
  // "Name" or "Name_i" for array elements: the object name a test finds a view by.
  std::string objectName() const;
  Screen* screen() const { return screen_; }

  // Geometry in twips (15 twips per pixel), relative to the container.
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void setLeft(int v) { set(left_, v); }
  void setTop(int v) { set(top_, v); }
  void setWidth(int v) { set(width_, v); }
  void setHeight(int v) { set(height_, v); }
  void setGeometry(int left, int top, int width, int height);

  // Caption of labels, buttons, frames, options and check boxes.
  const std::string& caption() const { return caption_; }
  void setCaption(std::string_view v);

  OleColor foreColor() const { return foreColor_; }
  void setForeColor(OleColor v) { set(foreColor_, v); }
  OleColor backColor() const { return backColor_; }
  void setBackColor(OleColor v) { set(backColor_, v); }

  bool visible() const { return visible_; }
  void setVisible(bool v) { set(visible_, v); }
  bool enabled() const { return enabled_; }
  void setEnabled(bool v) { set(enabled_, v); }

  const std::string& toolTip() const { return toolTip_; }
  void setToolTip(std::string_view v);

  const Font& font() const { return font_; }
  void setFont(const Font& f);

  // The frame (or other container) this control sits in; null for the screen itself.
  Control* container() const { return container_; }
  void setContainer(Control* c);

  // Click and double click: code may assign any handler.
  std::function<void()> onClick;
  std::function<void()> onDblClick;

  // A user click: runs the kind's own click behaviour (an option selects itself,
  // a check box toggles), then the Click handler. Disabled controls ignore it.
  virtual void click();
  void dblClick();

  // Tells the observer that this control changed; setters call it.
  void changed();

  // Where the screen's observer keeps this control's view (an index of its
  // own, -1 for none yet), so that a change finds the view without a search.
  int observerSlot() const { return observerSlot_; }
  void setObserverSlot(int slot) { observerSlot_ = slot; }

 protected:
  template <class T>
  void set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    changed();
  }
  void fireClick();

 private:
  Screen* screen_;
  ControlKind kind_;
  std::string name_;
  int index_;
  int left_ = 0, top_ = 0, width_ = 1215, height_ = 255;
  std::string caption_;
  OleColor foreColor_ = color::ControlText;
  OleColor backColor_ = color::ButtonFace;
  bool visible_ = true;
  bool enabled_ = true;
  std::string toolTip_;
  Font font_;
  Control* container_ = nullptr;
  int observerSlot_ = -1;
};

class Label : public Control {
 public:
  Label(Screen* s, std::string name, int index = -1)
      : Control(s, ControlKind::Label, std::move(name), index) {}
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a) { set(alignment_, a); }
  // Transparent labels show the screen behind them (BackStyle 0).
  bool transparent() const { return transparent_; }
  void setTransparent(bool t) { set(transparent_, t); }
  bool border() const { return border_; }
  void setBorder(bool b) { set(border_, b); }
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool w) { set(wordWrap_, w); }

 private:
  Alignment alignment_ = Alignment::Left;
  bool transparent_ = false;
  bool border_ = false;
  bool wordWrap_ = false;
};

class TextBox : public Control {
 public:
  TextBox(Screen* s, std::string name, int index = -1);
  const std::string& text() const { return text_; }
  // Code or typing: fires Change when the text differs.
  void setText(std::string_view v);
  std::function<void()> onChange;
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a) { set(alignment_, a); }
  bool locked() const { return locked_; }
  void setLocked(bool l) { set(locked_, l); }
  bool multiLine() const { return multiLine_; }
  void setMultiLine(bool m) { set(multiLine_, m); }

 private:
  std::string text_;
  Alignment alignment_ = Alignment::Left;
  bool locked_ = false;
  bool multiLine_ = false;
};

// Option buttons form a group with the other option buttons of the same
// container: selecting one clears the others. Selecting from code fires Click
// when the value changes; a user click fires Click even on a selected option.
class OptionButton : public Control {
 public:
  OptionButton(Screen* s, std::string name, int index = -1);
  bool value() const { return value_; }
  void setValue(bool v);
  void click() override;

 private:
  void select(bool fire);
  bool value_ = false;
};

// Check box value: 0 unchecked, 1 checked, 2 greyed. Every change fires Click.
class CheckBox : public Control {
 public:
  CheckBox(Screen* s, std::string name, int index = -1);
  int value() const { return value_; }
  void setValue(int v);
  void click() override;

 private:
  int value_ = 0;
};

class CommandButton : public Control {
 public:
  CommandButton(Screen* s, std::string name, int index = -1);
  // Graphical buttons show their back colour.
  bool graphical() const { return graphical_; }
  void setGraphical(bool g) { set(graphical_, g); }

 private:
  bool graphical_ = true;
};

class Frame : public Control {
 public:
  Frame(Screen* s, std::string name, int index = -1);
  bool border() const { return border_; }
  void setBorder(bool b) { set(border_, b); }

 private:
  bool border_ = true;
};

enum class ShapeType {
  Rectangle = 0,
  Square = 1,
  Oval = 2,
  Circle = 3,
  RoundedRectangle = 4,
  RoundedSquare = 5
};

// Shapes serve as lamps: their fill colour (or back colour) is the light.
class Shape : public Control {
 public:
  Shape(Screen* s, std::string name, int index = -1);
  ShapeType shape() const { return shape_; }
  void setShape(ShapeType t) { set(shape_, t); }
  OleColor fillColor() const { return fillColor_; }
  void setFillColor(OleColor c) { set(fillColor_, c); }
  // 0 solid fill, 1 transparent (the back colour shows when backStyle is opaque).
  int fillStyle() const { return fillStyle_; }
  void setFillStyle(int v) { set(fillStyle_, v); }
  bool opaque() const { return opaque_; }
  void setOpaque(bool v) { set(opaque_, v); }
  OleColor borderColor() const { return borderColor_; }
  void setBorderColor(OleColor c) { set(borderColor_, c); }

 private:
  ShapeType shape_ = ShapeType::Circle;
  OleColor fillColor_ = color::Black;
  int fillStyle_ = 0;
  bool opaque_ = true;
  OleColor borderColor_ = color::Black;
};

// A straight line from (x1, y1) to (x2, y2) in twips.
class Line : public Control {
 public:
  Line(Screen* s, std::string name, int index = -1);
  int x1() const { return x1_; }
  int y1() const { return y1_; }
  int x2() const { return x2_; }
  int y2() const { return y2_; }
  void setPoints(int x1, int y1, int x2, int y2);
  OleColor borderColor() const { return borderColor_; }
  void setBorderColor(OleColor c) { set(borderColor_, c); }

 private:
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  OleColor borderColor_ = color::Black;
};

// A picture from a file (path as given; a missing file shows nothing).
class Image : public Control {
 public:
  Image(Screen* s, std::string name, int index = -1);
  const std::string& picture() const { return picture_; }
  void setPicture(std::string_view path);
  bool stretch() const { return stretch_; }
  void setStretch(bool v) { set(stretch_, v); }

 private:
  std::string picture_;
  bool stretch_ = false;
};

class Slider : public Control {
 public:
  Slider(Screen* s, std::string name, int index = -1);
  std::int32_t min() const { return min_; }
  std::int32_t max() const { return max_; }
  std::int32_t value() const { return value_; }
  void setMin(std::int32_t v) { set(min_, v); }
  void setMax(std::int32_t v) { set(max_, v); }
  // Code sets the value as given; the user's drag stays within min..max.
  void setValue(std::int32_t v) { set(value_, v); }
  std::int32_t largeChange() const { return largeChange_; }
  void setLargeChange(std::int32_t v) { set(largeChange_, v); }
  std::int32_t smallChange() const { return smallChange_; }
  void setSmallChange(std::int32_t v) { set(smallChange_, v); }
  // Mouse button press and release on the slider (the only events used).
  std::function<void()> onMouseDown;
  std::function<void()> onMouseUp;
  // The user's drag: moves the value, raises no event of its own.
  void userMove(std::int32_t v);

 private:
  std::int32_t min_ = 0, max_ = 10, value_ = 0;
  std::int32_t largeChange_ = 5, smallChange_ = 1;
};

class ProgressBar : public Control {
 public:
  ProgressBar(Screen* s, std::string name, int index = -1);
  double min() const { return min_; }
  double max() const { return max_; }
  double value() const { return value_; }
  void setMin(double v) { set(min_, v); }
  void setMax(double v) { set(max_, v); }
  // Outside min..max fails the step as the original control did (error 380).
  void setValue(double v);

 private:
  double min_ = 0, max_ = 100, value_ = 0;
};

// Tabs counted from 1; selecting a different tab (code or user) fires Click.
class TabStrip : public Control {
 public:
  TabStrip(Screen* s, std::string name, int index = -1);
  void addTab(std::string_view caption);
  int tabCount() const { return static_cast<int>(tabs_.size()); }
  const std::string& tabCaption(int i) const;  // 1-based
  int selectedTab() const { return selected_; }
  void selectTab(int i);
  const std::vector<std::string>& tabs() const { return tabs_; }

 private:
  std::vector<std::string> tabs_;
  int selected_ = 0;
};

}  // namespace platform
