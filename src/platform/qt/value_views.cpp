// The views of the value kinds: a slider and a progress bar.

#include <algorithm>
#include <cmath>
#include <memory>

#include <QEvent>
#include <QObject>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSlider>

#include "platform/qt/control_parts.h"
#include "platform/run_event.h"

namespace platform::qt {

namespace {

// ---- Slider

class SliderView : public ViewBase<Slider, QSlider>, public QObject {
 public:
  SliderView(Slider& m, QWidget* parent, ViewHost& host)
      : ViewBase(m, new QSlider(Qt::Horizontal, parent), host) {
    QSlider* w = w_.data();
    // Only the user's moves reach the model this way, because refresh() blocks the slider's
    // signals while it sets the value.
    QObject::connect(w, &QSlider::valueChanged, w, [this](int v) { input([this, v] { m_.userMove(v); }); });
    // Any press on the slider, on the handle or beside it, is a mouse-down.
    w->installEventFilter(this);
  }
  void refresh() override {
    QSlider* w = w_.data();
    if (!w) return;
    const QSignalBlocker block(w);
    // The model may have min above max. The range is then normalised and the reversal is shown by
    // inverting the slider instead: min 10 and max 0 give a range of 0..10, drawn inverted.
    const int lo = std::min(m_.min(), m_.max()), hi = std::max(m_.min(), m_.max());
    if (w->minimum() != lo || w->maximum() != hi) w->setRange(lo, hi);
    const bool inverted = m_.min() > m_.max();
    if (w->invertedAppearance() != inverted) w->setInvertedAppearance(inverted);
    // Page and single steps are copied only when they differ, like every other setting here.
    if (w->pageStep() != m_.largeChange()) w->setPageStep(m_.largeChange());
    if (w->singleStep() != m_.smallChange()) w->setSingleStep(m_.smallChange());
    // A model value outside the range is shown at its end: 15 on 0..10 shows 10.
    const int value = std::clamp(m_.value(), lo, hi);
    if (w->value() != value) w->setValue(value);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A disabled slider reports no mouse-down or mouse-up to the model.
    if (watched == w_.data() && w_->isEnabled()) {
      if (event->type() == QEvent::MouseButtonPress)
        input([this] { runEvent(m_.onMouseDown, "mouse down"); });
      else if (event->type() == QEvent::MouseButtonRelease)
        input([this] { runEvent(m_.onMouseUp, "mouse up"); });
    }
    // Returns false so the slider still handles the press itself and can move its handle.
    return false;
  }
};

// ---- ProgressBar: double values on an int range of 10000 steps.

class ProgressBarView : public ViewBase<ProgressBar, QProgressBar> {
 public:
  // The bar always spans 0..kSteps, and refresh() maps the model's double range onto it.
  static constexpr int kSteps = 10000;
  ProgressBarView(ProgressBar& m, QWidget* parent, ViewHost& host)
      : ViewBase(m, new QProgressBar(parent), host) {
    w_->setRange(0, kSteps);
    w_->setTextVisible(false);
  }
  void refresh() override {
    QProgressBar* w = w_.data();
    if (!w) return;
    const double span = m_.max() - m_.min();
    int steps = 0;
    // A zero, reversed or infinite span leaves the bar empty.
    if (span > 0 && std::isfinite(span)) {
      // For min 0, max 200 and value 50, f is 0.25, which gives 2500 steps. Values outside
      // min..max are clamped to an empty or full bar.
      const double f = std::clamp((m_.value() - m_.min()) / span, 0.0, 1.0);
      steps = static_cast<int>(std::lround(f * kSteps));
    }
    if (w->value() != steps) w->setValue(steps);
  }
};

}  // namespace

std::unique_ptr<ControlView> makeSliderView(Control& model, QWidget* parent, ViewHost& host) {
  return makeView<SliderView, Slider>(model, parent, host);
}

std::unique_ptr<ControlView> makeProgressBarView(Control& model, QWidget* parent, ViewHost& host) {
  return makeView<ProgressBarView, ProgressBar>(model, parent, host);
}

}  // namespace platform::qt
