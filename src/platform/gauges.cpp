/*
 * Setters of the gauge models store a value and then report it. Changes to the static part (bands,
 * orientation, pointer style, moving scale) go through scaleChanged, which also bumps
 * scaleRevision so the cached background is repainted, while pointer and text changes call changed
 * only. Each setter here returns early when nothing changes, so no repaint is asked for. Indices
 * are 1-based and checked, with a Subscript RunError outside their range.
 */
#include "platform/gauges.h"

namespace platform {

// The 1-based index is used as is: slot 0 of each array stays unused, so colours take 1-5 in six
// slots and ends 1-4 in five.
std::size_t ScaledGauge::checkBand(int i, int max) {
  if (i < 1 || i > max) throw RunError(err::Subscript, "Subscript out of range");
  return static_cast<std::size_t>(i);
}

void ScaledGauge::setSectionColor(int i, OleColor c) {
  auto k = checkBand(i, 5);
  if (sectionColor_[k] == c) return;
  sectionColor_[k] = c;
  scaleChanged();
}

void ScaledGauge::setSectionEnd(int i, double v) {
  // Only four ends are set, because the last band runs to the maximum.
  auto k = checkBand(i, 4);
  if (sectionEnd_[k] == v) return;
  sectionEnd_[k] = v;
  scaleChanged();
}

LinearGauge::LinearGauge(Screen* s, std::string name, int index)
    : ScaledGauge(s, ControlKind::LinearGauge, std::move(name), index) {
  setBackColor(color::Black);
}

// Pointers 1 and 2 map to extra_[1] and extra_[2]; extra_[0] is never used.
std::size_t LinearGauge::checkPointer(int n) {
  if (n < 1 || n > 2) throw RunError(err::Subscript, "Subscript out of range");
  return static_cast<std::size_t>(n);
}

void LinearGauge::setOrientation(Orientation o) {
  if (orientation_ == o) return;
  orientation_ = o;
  scaleChanged();
}

void LinearGauge::setPointerStyle(PointerStyle p) {
  if (pointerStyle_ == p) return;
  pointerStyle_ = p;
  scaleChanged();
}

void LinearGauge::setMovingScale(bool v) {
  if (movingScale_ == v) return;
  movingScale_ = v;
  scaleChanged();
}

void LinearGauge::setAdditionalPointerPosition(int n, double v) {
  auto& e = extra_.at(checkPointer(n));
  // The early return also requires visibility, so setting a hidden pointer to its current position
  // still shows it and repaints.
  if (e.position == v && e.visible) return;
  e.position = v;
  e.visible = true;
  // A moved pointer leaves the scale alone, so only changed is called.
  changed();
}

void LinearGauge::setAdditionalPointerColor(int n, OleColor c) {
  auto& e = extra_.at(checkPointer(n));
  if (e.color == c) return;
  e.color = c;
  changed();
}

void LinearGauge::setAdditionalPointerVisible(int n, bool v) {
  auto& e = extra_.at(checkPointer(n));
  if (e.visible == v) return;
  e.visible = v;
  changed();
}

AngularGauge::AngularGauge(Screen* s, std::string name, int index)
    : ScaledGauge(s, ControlKind::AngularGauge, std::move(name), index) {
  setBackColor(color::Black);
}

AnalogDisplay::AnalogDisplay(Screen* s, std::string name, int index)
    : Control(s, ControlKind::AnalogDisplay, std::move(name), index) {
  setBackColor(color::Black);
}

void AnalogDisplay::setUnitsText(std::string_view t) {
  if (unitsText_ == t) return;
  unitsText_.assign(t);
  changed();
}

GaugeLabel::GaugeLabel(Screen* s, std::string name, int index)
    : Control(s, ControlKind::GaugeLabel, std::move(name), index) {
  setBackColor(color::Black);
}

SlidingCompass::SlidingCompass(Screen* s, std::string name, int index)
    : Control(s, ControlKind::SlidingCompass, std::move(name), index) {
  setBackColor(color::Black);
}

AviationDial::AviationDial(Screen* s, std::string name, DialMode mode, int index)
    : Control(s, ControlKind::AviationDial, std::move(name), index), mode_(mode) {
  setBackColor(color::Black);
}

// valueLast_ is set by setValue and cleared by setAirspeed and setAltitude: after setAirspeed(80)
// and then setValue(95), an airspeed dial shows 95.
double AviationDial::shownValue() const {
  switch (mode_) {
    case DialMode::Airspeed:
      return valueLast_ ? value_ : airspeed_;
    case DialMode::Altimeter:
      return valueLast_ ? value_ : altitude_;
    default:
      return value_;
  }
}

void AviationDial::setTitle(std::string_view t) {
  if (title_ == t) return;
  title_.assign(t);
  changed();
}

void AviationDial::setSubtitle(std::string_view t) {
  if (subtitle_ == t) return;
  subtitle_.assign(t);
  changed();
}

}  // namespace platform
