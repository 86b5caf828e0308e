// Painting the gauges of the instrument screens offscreen, each at the size
// its screen gives it. Every case changes only the live values of one gauge
// (a pointer's position; pitch and roll; a heading; a moving tape's position
// with its new maximum and minimum), refreshes its view and paints it into a
// preallocated image. Aims: under 0.2 ms a case, and no rebuild of a cached
// layer (the counter "rebuilds" is the number per paint, aim 0).
//
//   Form8Refresh   the whole EFIS screen with every gauge moved: the model
//                  changes, the window's flush and the paint of the window
//                  as the event loop does it (the widgets that changed);
//                  aim: at most 0.35 ms
//   Form8Changed   the same back to back: the gauges that changed painted
//                  into an image of the window, with the caches warm
//   Form8Render    the same, the whole window rendered into an image

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "gui/gui_fixture.h"
#include "platform/gauges.h"
#include "platform/qt/gauge_views.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/screen_window.h"
#include "platform/virtual_scheduler.h"
#include "qt/qt_bench_main.h"
#include "screens/form10.h"
#include "screens/form12.h"
#include "screens/form8.h"
#include "screens/form9.h"

namespace {

using platform::qt::ControlView;
using platform::qt::GaugeWidget;

platform::VirtualScheduler& scheduler() {
  static platform::VirtualScheduler s;
  return s;
}

// The screens whose gauges are painted, built once.
struct Screens {
  screens::Form8 form8{scheduler()};
  screens::Form9 form9{scheduler()};
  screens::Form10 form10{scheduler()};
  screens::form12 form12{scheduler()};
};

Screens& models() {
  static Screens s;
  return s;
}

// A live value that differs on every call: a slow sweep between lo and hi
// with a fractional part, as smoothed instrument data change.
double sweep(long i, double lo, double hi) {
  return lo + (hi - lo) * (0.5 + 0.5 * std::sin(static_cast<double>(i) * 0.37));
}

// One gauge's view at its on-screen size and font, painted into a
// preallocated image of that size.
template <class Change>
void paintCase(benchmark::State& state, platform::Control& model, Change change) {
  QWidget host;
  std::unique_ptr<ControlView> view = platform::qt::createGaugeView(model, &host);
  QWidget* w = view->widget();
  w->setGeometry(0, 0, platform::qt::px(model.width()), platform::qt::px(model.height()));
  w->setFont(platform::qt::toQFont(model.font()));
  QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
  auto& gauge = dynamic_cast<GaugeWidget&>(*w);
  long i = 0;
  // The first paint builds the cached layers.
  change(i++);
  view->refresh();
  w->render(&image);
  const int before = gauge.staticRebuilds();
  for (auto _ : state) {
    change(i++);
    view->refresh();
    w->render(&image);
  }
  state.counters["rebuilds"] =
      benchmark::Counter(gauge.staticRebuilds() - before, benchmark::Counter::kAvgIterations);
  state.counters["px"] = w->width() * w->height();
}

void Horizon(benchmark::State& state) {
  auto& g = models().form8.Air1;
  paintCase(state, g, [&](long i) {
    g.setPitch(sweep(i, -25, 25));
    g.setRoll(sweep(i + 7, -60, 60));
  });
}

void AirspeedTape(benchmark::State& state) {
  auto& g = models().form8.AirspeedGuage;
  paintCase(state, g, [&](long i) {
    const double v = sweep(i, 60, 140);
    g.setPosition(v);
    g.setPositionMax(static_cast<float>(v) + 15.0F);
    g.setPositionMin(static_cast<float>(v) - 15.0F);
  });
}

void AltitudeTape(benchmark::State& state) {
  auto& g = models().form8.AltitudeGuage;
  paintCase(state, g, [&](long i) {
    const double v = sweep(i, 3000, 5000);
    g.setPosition(v);
    g.setPositionMax(static_cast<float>(v) + 1000.0F);
    g.setPositionMin(static_cast<float>(v) - 1000.0F);
  });
}

void VerticalSpeedBar(benchmark::State& state) {
  auto& g = models().form8.VerticalSpeedGuage;
  paintCase(state, g, [&](long i) { g.setPosition(sweep(i, -1800, 1800)); });
}

void AoaBar(benchmark::State& state) {
  auto& g = models().form8.AOAGuage;
  paintCase(state, g, [&](long i) { g.setPosition(sweep(i, 10, 42)); });
}

void Compass(benchmark::State& state) {
  auto& g = models().form8.iSlidingCompassX1;
  paintCase(state, g, [&](long i) { g.setHeading(sweep(i, 0, 360)); });
}

void Readout(benchmark::State& state) {
  auto& g = models().form8.VerticalSpeedGuage_Label;
  paintCase(state, g, [&](long i) { g.setValue(sweep(i, -1800, 1800)); });
}

void AirspeedDial(benchmark::State& state) {
  auto& g = models().form9.AirspeedGuage;
  paintCase(state, g, [&](long i) { g.setValue(sweep(i, 0, 250)); });
}

void Altimeter(benchmark::State& state) {
  auto& g = models().form9.AltitudeGuage;
  paintCase(state, g, [&](long i) { g.setValue(sweep(i, 0, 12000)); });
}

void HeadingDial(benchmark::State& state) {
  auto& g = models().form9.HeadingGuage;
  paintCase(state, g, [&](long i) { g.setValue(sweep(i, 0, 360)); });
}

void ClimbDial(benchmark::State& state) {
  auto& g = models().form12.Air2;
  paintCase(state, g, [&](long i) { g.setValue(sweep(i, -2200, 2200)); });
}

void RoundGauge(benchmark::State& state) {
  auto& g = models().form10.TachGuage;
  paintCase(state, g, [&](long i) { g.setPosition(sweep(i, 0, 3000)); });
}

void EngineBar(benchmark::State& state) {
  auto& g = models().form10.VoltageGuage;
  paintCase(state, g, [&](long i) {
    const double v = sweep(i, 8, 19);
    g.setPosition(v);
    g.setAdditionalPointerPosition(1, v);
  });
}

void CylinderBar(benchmark::State& state) {
  auto& g = models().form10.CHTGuage[0];
  paintCase(state, g, [&](long i) {
    g.setPosition(sweep(i, 0, 100));
    g.setAdditionalPointerPosition(1, sweep(i + 3, 0, 100));
    g.setAdditionalPointerPosition(2, sweep(i + 3, 0, 100));
  });
}

// Every live value of the EFIS screen moved, as its refresh timer moves them.
void moveForm8(screens::Form8& f, long i) {
  const auto airspeed = static_cast<float>(sweep(i, 60, 140));
  const auto altitude = static_cast<float>(sweep(i, 3000, 5000));
  f.Air1.setPitch(sweep(i, -25, 25));
  f.Air1.setRoll(sweep(i + 7, -60, 60));
  f.iSlidingCompassX1.setHeading(sweep(i, 0, 360));
  f.HeadingLabel.setCaption(std::to_string(static_cast<int>(sweep(i, 0, 360))));
  f.VerticalGs.setPosition(sweep(i, -1, 3));
  f.VerticalGs_Label.setValue(sweep(i, -1, 3));
  f.AirspeedGuage.setPosition(airspeed);
  f.AirspeedGuage.setPositionMax(airspeed + 15.0F);
  f.AirspeedGuage.setPositionMin(airspeed - 15.0F);
  f.AirspeedLabel.setCaption(std::to_string(static_cast<int>(airspeed)));
  f.AltitudeGuage.setPosition(altitude);
  f.AltitudeGuage.setPositionMax(altitude + 1000.0F);
  f.AltitudeGuage.setPositionMin(altitude - 1000.0F);
  f.AltitudeLabel.setCaption(std::to_string(static_cast<int>(altitude)));
  f.VerticalSpeedGuage.setPosition(sweep(i, -1800, 1800));
  f.VerticalSpeedGuage_Label.setValue(sweep(i, -1800, 1800));
  f.AOAGuage.setPosition(sweep(i, 10, 42));
  f.AOAGuage_Label.setValue(sweep(i, 10, 42));
}

constexpr long kWarmUpFrames = 1000;

// The EFIS screen on view in steady flight, the paints of the widget that
// paints its horizon (the window's client area) counted.
struct Form8OnView {
  Form8OnView() {
    f.show();
    top = window.widgetUpToDate();
    QApplication::processEvents();
    // Steady flight, not the first frames: the label pictures of the pitch
    // ladder and the tapes' label texts are drawn once and kept, so the
    // sweep is run once through before measuring. A case paced by the event
    // loop runs few iterations, and without this would mostly measure those.
    QImage warm(top->size(), QImage::Format_ARGB32_Premultiplied);
    for (; i < kWarmUpFrames; ++i) {
      moveForm8(f, i);
      window.flush();
      top->render(&warm);
    }
    counter = std::make_unique<guitest::PaintCounter>(guitest::painterOf(window.viewOf(f.Air1)->widget()));
  }
  ~Form8OnView() {
    f.hide();
    f.setObserver(nullptr);
  }
  Form8OnView(const Form8OnView&) = delete;
  Form8OnView& operator=(const Form8OnView&) = delete;

  // Every live value moved and the changes handed to the widgets.
  void move() {
    moveForm8(f, ++i);
    window.flush();
  }
  // The counter "horizonPaints": how often the horizon was painted per
  // refresh (1: the paint really happened), as the paints of the widget that
  // paints it.
  void report(benchmark::State& state) const {
    state.counters["horizonPaints"] =
        benchmark::Counter(static_cast<double>(counter->paints), benchmark::Counter::kAvgIterations);
  }

  screens::Form8& f = models().form8;
  platform::qt::ScreenWindow window{f};
  QWidget* top = nullptr;
  std::unique_ptr<guitest::PaintCounter> counter;
  long i = 0;
};

// The EFIS screen on view; paint(top) paints it once its changes are
// flushed.
template <class Paint>
void form8Case(benchmark::State& state, Paint paint, bool move = true) {
  Form8OnView v;
  for (auto _ : state) {
    if (move)
      v.move();
    else
      v.window.flush();
    paint(v.top);
  }
  v.report(state);
}

// A window paints at most once per display frame, so each refresh runs the
// event loop for a frame's time (20 ms) and the CPU time is the figure.
// Form8Frame is the same frame with nothing changed: what the loop itself
// costs, to be taken off Form8Refresh.
void runFrame(QWidget*) {
  QEventLoop loop;
  QTimer::singleShot(20, &loop, &QEventLoop::quit);
  loop.exec();
}
void Form8Refresh(benchmark::State& state) {
  form8Case(state, runFrame);
}
void Form8Frame(benchmark::State& state) {
  form8Case(state, runFrame, false);
}

// The same refresh back to back, without the frame's wait: every gauge that
// changed is painted into an image of the window at its place, as the
// window's paint draws it into its backing store. Frame after frame, the
// caches stay warm; a machine whose caches go cold while the process waits
// for the next frame adds that cost to Form8Refresh but not here.
void Form8Changed(benchmark::State& state) {
  Form8OnView v;
  screens::Form8& f = v.f;
  // The controls moveForm8 moves, each with a view of its own.
  const platform::Control* moved[] = {&f.Air1,
                                      &f.iSlidingCompassX1,
                                      &f.HeadingLabel,
                                      &f.VerticalGs,
                                      &f.VerticalGs_Label,
                                      &f.AirspeedGuage,
                                      &f.AirspeedLabel,
                                      &f.AltitudeGuage,
                                      &f.AltitudeLabel,
                                      &f.VerticalSpeedGuage,
                                      &f.VerticalSpeedGuage_Label,
                                      &f.AOAGuage,
                                      &f.AOAGuage_Label};
  // Each widget with its place in the window, which no refresh moves.
  std::vector<std::pair<QWidget*, QPoint>> widgets;
  for (const platform::Control* c : moved) {
    QWidget* w = v.window.viewOf(*c)->widget();
    widgets.emplace_back(w, w->mapTo(v.top, QPoint(0, 0)));
  }
  // An opaque image, as the window's backing store is.
  QImage image(v.top->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    v.move();
    for (const auto& [w, at] : widgets) w->render(&image, at, QRegion(), {});
  }
  v.report(state);
}

void Form8Render(benchmark::State& state) {
  QImage image;
  form8Case(state, [&](QWidget* top) {
    if (image.size() != top->size()) image = QImage(top->size(), QImage::Format_ARGB32_Premultiplied);
    top->render(&image);
  });
}

BENCHMARK(Horizon)->Unit(benchmark::kMicrosecond);
BENCHMARK(AirspeedTape)->Unit(benchmark::kMicrosecond);
BENCHMARK(AltitudeTape)->Unit(benchmark::kMicrosecond);
BENCHMARK(VerticalSpeedBar)->Unit(benchmark::kMicrosecond);
BENCHMARK(AoaBar)->Unit(benchmark::kMicrosecond);
BENCHMARK(Compass)->Unit(benchmark::kMicrosecond);
BENCHMARK(Readout)->Unit(benchmark::kMicrosecond);
BENCHMARK(AirspeedDial)->Unit(benchmark::kMicrosecond);
BENCHMARK(Altimeter)->Unit(benchmark::kMicrosecond);
BENCHMARK(HeadingDial)->Unit(benchmark::kMicrosecond);
BENCHMARK(ClimbDial)->Unit(benchmark::kMicrosecond);
BENCHMARK(RoundGauge)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineBar)->Unit(benchmark::kMicrosecond);
BENCHMARK(CylinderBar)->Unit(benchmark::kMicrosecond);
BENCHMARK(Form8Refresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(Form8Frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(Form8Changed)->Unit(benchmark::kMicrosecond);
BENCHMARK(Form8Render)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return runQtBenchmarks(argc, argv);
}
