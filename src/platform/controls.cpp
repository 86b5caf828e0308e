/*
 * Implements the control models. Each control registers with its screen when built and unregisters
 * when destroyed. Every setter compares before writing, so changed() reaches the screen's
 * notifyControl only on a real change. Event handlers run through runEvent after the state and the
 * notification are updated, so a handler already reads the new value. Option buttons find their
 * group by walking the screen's control list. Check boxes, tab strips and option buttons fire
 * Click from their own setters.
 */
#include "platform/controls.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/run_event.h"
#include "platform/screen.h"

namespace platform {

namespace {
// Decoders rewrite dozens of short captions per record: comparing them in a
// plain loop costs less than a library call each.
bool sameText(const std::string& a, std::string_view b) {
  // Unequal lengths settle it at once; otherwise the bytes are compared in order, and two empty
  // texts are equal.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < b.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace

// Any value outside the listed enumerators falls through the switch to the generic name "Control".
const char* controlKindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
      return "Label";
    case ControlKind::TextBox:
      return "TextBox";
    case ControlKind::ComboBox:
      return "ComboBox";
    case ControlKind::ListBox:
      return "ListBox";
    case ControlKind::OptionButton:
      return "OptionButton";
    case ControlKind::CheckBox:
      return "CheckBox";
    case ControlKind::CommandButton:
      return "CommandButton";
    case ControlKind::Frame:
      return "Frame";
    case ControlKind::Shape:
      return "Shape";
    case ControlKind::Line:
      return "Line";
    case ControlKind::Image:
      return "Image";
    case ControlKind::Slider:
      return "Slider";
    case ControlKind::ProgressBar:
      return "ProgressBar";
    case ControlKind::TabStrip:
      return "TabStrip";
    case ControlKind::ListView:
      return "ListView";
    case ControlKind::LinearGauge:
      return "LinearGauge";
    case ControlKind::AngularGauge:
      return "AngularGauge";
    case ControlKind::AnalogDisplay:
      return "AnalogDisplay";
    case ControlKind::GaugeLabel:
      return "GaugeLabel";
    case ControlKind::SlidingCompass:
      return "SlidingCompass";
    case ControlKind::AviationDial:
      return "AviationDial";
  }
  return "Control";
}

// ---- Control

Control::Control(Screen* screen, ControlKind kind, std::string name, int index)
    : screen_(screen), kind_(kind), name_(std::move(name)), index_(index) {
  // With a null screen the control stays unregistered and changed() notifies nobody; the
  // destructor makes the same test before unregistering.
  if (screen_) screen_->registerControl(this);
}

Control::~Control() {
  if (screen_) screen_->unregisterControl(this);
}

std::string Control::objectName() const {
  // Any negative index gives the bare name; element 3 of an array named Lamp gives "Lamp_3".
  if (index_ < 0) return name_;
  return name_ + "_" + std::to_string(index_);
}

void Control::changed() {
  if (screen_) screen_->notifyControl(*this);
}

void Control::setGeometry(int left, int top, int width, int height) {
  // All four values are compared together and notified once, where four single setters could
  // notify four times.
  if (left_ == left && top_ == top && width_ == width && height_ == height) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  changed();
}

void Control::setCaption(std::string_view v) {
  if (sameText(caption_, v)) return;
  const std::less<const char*> before;
  // std::less orders even pointers into different objects, so this tests whether v lies inside
  // caption_'s own buffer. Clearing first would destroy such a view before it is copied, so only a
  // view from elsewhere takes the clear-and-append path, and a view into the caption is left to
  // assign.
  if (before(v.data(), caption_.data()) || !before(v.data(), caption_.data() + caption_.size())) {
    // Not a part of the caption itself: appending to the emptied caption is
    // the cheapest copy.
    caption_.clear();
    caption_.append(v);
  } else {
    caption_.assign(v);
  }
  changed();
}

void Control::setToolTip(std::string_view v) {
  if (toolTip_ == v) return;
  toolTip_.assign(v);
  changed();
}

void Control::setFont(const Font& f) {
  set(font_, f);
}

void Control::setContainer(Control* c) {
  set(container_, c);
}

void Control::fireClick() {
  // Every kind's click path ends here. Unlike click() it does not check enabled, so setters that
  // fire Click also do so on disabled controls.
  runEvent(onClick, "click");
}

void Control::click() {
  if (!enabled_) return;
  fireClick();
}

void Control::dblClick() {
  if (!enabled_) return;
  runEvent(onDblClick, "double click");
}

// ---- TextBox

TextBox::TextBox(Screen* s, std::string name, int index)
    : Control(s, ControlKind::TextBox, std::move(name), index) {
  // The colour goes through the notifying setter after the base constructor has already registered
  // this control with the screen.
  setBackColor(color::WindowBackground);
}

void TextBox::setText(std::string_view v) {
  if (text_ == v) return;
  text_.assign(v);
  // The observer hears of the new text before the Change handler runs, and the handler reads text_
  // already updated.
  changed();
  runEvent(onChange, "change");
}

// ---- OptionButton

OptionButton::OptionButton(Screen* s, std::string name, int index)
    : Control(s, ControlKind::OptionButton, std::move(name), index) {}

void OptionButton::select(bool fire) {
  // The group is every option button with the same container on this screen.
  if (screen()) {
    // Without a screen there is no group to clear, so only this button changes. A button with a
    // different container, including a null one when this button has a container, is outside the
    // group.
    for (Control* c : screen()->controls()) {
      if (c == this || c->kind() != ControlKind::OptionButton || c->container() != container()) continue;
      auto* other = static_cast<OptionButton*>(c);
      if (other->value_) {
        other->value_ = false;
        other->changed();
      }
    }
  }
  bool was = value_;
  value_ = true;
  if (!was) changed();
  // Click fires even when this button was already selected; only the observer notification depends
  // on a real change.
  if (fire) fireClick();
}

void OptionButton::setValue(bool v) {
  if (v) {
    // Selecting an already selected option from code returns here, so it fires no Click. Clearing
    // an option touches no other button and fires nothing.
    if (value_) return;
    select(true);
  } else if (value_) {
    value_ = false;
    changed();
  }
}

void OptionButton::click() {
  if (!enabled()) return;
  select(true);
}

// ---- CheckBox

CheckBox::CheckBox(Screen* s, std::string name, int index)
    : Control(s, ControlKind::CheckBox, std::move(name), index) {}

void CheckBox::setValue(int v) {
  // Values 0 to 2 are accepted; 3 or -1 fail with error 380 before anything changes.
  if (v < 0 || v > 2) throw RunError(380, "Invalid property value");
  if (value_ == v) return;
  value_ = v;
  changed();
  fireClick();
}

void CheckBox::click() {
  if (!enabled()) return;
  // A user click turns 1 into 0, and both 0 and 2 into 1. Because the value always differs,
  // setValue then fires Click.
  setValue(value_ == 1 ? 0 : 1);
}

// ---- simple kinds

CommandButton::CommandButton(Screen* s, std::string name, int index)
    : Control(s, ControlKind::CommandButton, std::move(name), index) {}

Frame::Frame(Screen* s, std::string name, int index)
    : Control(s, ControlKind::Frame, std::move(name), index) {}

Shape::Shape(Screen* s, std::string name, int index)
    : Control(s, ControlKind::Shape, std::move(name), index) {}

Line::Line(Screen* s, std::string name, int index) : Control(s, ControlKind::Line, std::move(name), index) {}

void Line::setPoints(int x1, int y1, int x2, int y2) {
  if (x1_ == x1 && y1_ == y1 && x2_ == x2 && y2_ == y2) return;
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  changed();
}

Image::Image(Screen* s, std::string name, int index)
    : Control(s, ControlKind::Image, std::move(name), index) {}

void Image::setPicture(std::string_view path) {
  // Only the path text is stored and compared; nothing here opens the file.
  if (picture_ == path) return;
  picture_.assign(path);
  changed();
}

Slider::Slider(Screen* s, std::string name, int index)
    : Control(s, ControlKind::Slider, std::move(name), index) {}

void Slider::userMove(std::int32_t v) {
  if (!enabled()) return;
  // The bounds are ordered first, so with min 10 and max 0 a drag to 15 is still clamped to 10.
  // The value then goes through setValue, which notifies the observer but runs no handler.
  std::int32_t lo = std::min(min_, max_), hi = std::max(min_, max_);
  setValue(std::clamp(v, lo, hi));
}

ProgressBar::ProgressBar(Screen* s, std::string name, int index)
    : Control(s, ControlKind::ProgressBar, std::move(name), index) {}

void ProgressBar::setValue(double v) {
  // Both ends are accepted: with the default 0 to 100, 100 passes, while 100.5 fails with error
  // 380 and leaves the old value.
  if (v < min_ || v > max_) throw RunError(380, "Invalid property value");
  set(value_, v);
}

// ---- TabStrip

TabStrip::TabStrip(Screen* s, std::string name, int index)
    : Control(s, ControlKind::TabStrip, std::move(name), index) {}

void TabStrip::addTab(std::string_view caption) {
  tabs_.emplace_back(caption);
  // The first tab added selects itself without firing Click; later tabs leave the selection alone.
  if (selected_ == 0) selected_ = 1;
  changed();
}

const std::string& TabStrip::tabCaption(int i) const {
  if (i < 1 || i > tabCount()) throw RunError(35600, "Index out of bounds");
  // Tabs are counted from 1 but stored from 0, so tab 1 is tabs_[0].
  return tabs_[static_cast<std::size_t>(i - 1)];
}

void TabStrip::selectTab(int i) {
  if (i < 1 || i > tabCount()) throw RunError(35600, "Index out of bounds");
  // Reselecting the current tab does nothing; only a different tab notifies and fires Click.
  if (selected_ == i) return;
  selected_ = i;
  changed();
  fireClick();
}

}  // namespace platform
