#include "platform/qt/screen_window.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <QMenuBar>
#include <QPointer>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/qt/canvas.h"
#include "platform/qt/control_views.h"
#include "platform/qt/icons.h"
#include "platform/qt/menus.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/window_widgets.h"
#include "platform/run_event.h"

namespace platform::qt {

namespace {

// Test hook: when TALBREN_SCREEN_LOG names a file, every window that comes on
// view or goes from view appends "<screen name> shown" or "<screen name> hidden",
// so a test outside the process can follow the screens.
void logVisibility(const Screen& screen, bool shown) {
  const char* log = std::getenv("TALBREN_SCREEN_LOG");
  if (!log || !*log) return;
  std::ofstream out(log, std::ios::binary | std::ios::app);
  out << screen.name() << (shown ? " shown\n" : " hidden\n");
}

// Stands in for a gauge kind that has no view.
class BlankView : public ControlView {
 public:
  explicit BlankView(QWidget* parent) : w_(new QWidget(parent)) {}
  QWidget* widget() override { return w_.data(); }
  void refresh() override {}

 private:
  QPointer<QWidget> w_;
};

// Holds a torn-down generation of widgets and views until its deferred
// deletion.
class RetiredBuild : public QObject {
 public:
  explicit RetiredBuild(std::unique_ptr<ViewHost> build) : build_(std::move(build)) {}

 private:
  std::unique_ptr<ViewHost> build_;
};

}  // namespace

// ---- one generation of widgets and views (a screen that is unloaded and
// shown again gets a new one)

struct ScreenWindow::Entry {
  Control* model = nullptr;
  std::unique_ptr<ControlView> view;
  // The view's widget as a control its container's canvas can paint, or null.
  PaintedItem* painted = nullptr;
  Control* container = nullptr;
  bool dirty = false;
  // What was last applied of the properties every control has.
  int visible = -1;
  int enabled = -1;
  std::string toolTip;
  bool fontApplied = false;
  Font font;
};

struct ScreenWindow::Build : ViewHost {
  explicit Build(ScreenWindow* w) : owner(w) {}
  ~Build() override {
    live = false;
    if (top) {
      top->detach();
      // Nothing a widget emits while it goes away may reach a view.
      for (QObject* o : top->findChildren<QObject*>()) o->blockSignals(true);
    }
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) it->reset();
    delete top.data();
  }

  void userInput(const std::function<void()>& action) override {
    if (!live) return;
    runEvent(action, "input");
    if (live) owner->flush();
  }

  ScreenWindow* owner;
  bool live = true;
  QPointer<WindowWidget> top;
  QWidget* client = nullptr;
  QMenuBar* menuBar = nullptr;
  QVBoxLayout* layout = nullptr;
  std::unique_ptr<KeyPreview> keys;
  // In creation order; a control's observer slot is the index of its entry.
  std::vector<std::unique_ptr<Entry>> entries;
  // The entries changed since the last flush.
  std::vector<Entry*> dirty;
  std::vector<MenuBinding> menus;
  // What was last applied of the screen itself.
  std::string caption;
  bool captionApplied = false;
  std::string iconPath;
  bool iconApplied = false;
  OleColor backColor = 0;
  bool backApplied = false;
  int width = -1, height = -1, left = 0, topPos = 0;
  bool fixed = false;
};

// ---- ScreenWindow

ScreenWindow::ScreenWindow(Screen& screen) : screen_(screen) {
  flushTimer_.setSingleShot(true);
  flushTimer_.setInterval(0);
  QObject::connect(&flushTimer_, &QTimer::timeout, &flushTimer_, [this] { flush(); });
  screen_.setObserver(this);
  if (screen_.visible() && !screen_.unloaded()) screenChanged(screen_);
}

ScreenWindow::~ScreenWindow() {
  flushTimer_.stop();
  build_.reset();
  for (auto& r : retired_) delete r.data();
}

QWidget* ScreenWindow::builtWidget() const {
  return build_ ? build_->top.data() : nullptr;
}

QWidget* ScreenWindow::widgetUpToDate() {
  build();
  if (shown_) {
    applyScreen();
    flush();
  } else {
    applyScreen();
    refreshAll();
  }
  QWidget* top = build_->top.data();
  if (top && top->layout()) top->layout()->activate();
  return top;
}

ControlView* ScreenWindow::viewOf(const Control& control) const {
  const Entry* e = entryOf(control);
  return e ? e->view.get() : nullptr;
}

ScreenWindow::Entry* ScreenWindow::entryOf(const Control& control) const {
  if (!build_) return nullptr;
  const int slot = control.observerSlot();
  const auto& entries = build_->entries;
  if (slot < 0 || static_cast<std::size_t>(slot) >= entries.size()) return nullptr;
  Entry* e = entries[static_cast<std::size_t>(slot)].get();
  // A slot of another window's generation (or of a screen seen by another
  // window) points at some other control's entry.
  return e->model == &control ? e : nullptr;
}

void ScreenWindow::setQuitting() {
  quitting_ = true;
}

void ScreenWindow::build() {
  if (build_) return;
  build_ = std::make_unique<Build>(this);
  Build& b = *build_;
  auto* top = new WindowWidget(this);
  b.top = top;
  top->setObjectName(toQString(screen_.name()));
  top->setAttribute(Qt::WA_QuitOnClose, false);
  b.layout = new QVBoxLayout(top);
  b.layout->setContentsMargins(0, 0, 0, 0);
  b.layout->setSpacing(0);
  b.client = new ClientWidget(top);
  b.client->setObjectName(QStringLiteral("client"));
  b.layout->addWidget(b.client);

  // The menu bar: top-level entries with entries of their own drop down, the
  // others are commands on the bar itself.
  if (!screen_.menuBar().empty()) {
    b.menuBar = new QMenuBar(top);
    b.menuBar->setObjectName(QStringLiteral("menuBar"));
    Build* gen = &b;
    auto pick = [gen](Menu& m) { gen->userInput([&m] { m.click(); }); };
    for (Menu* m : screen_.menuBar()) {
      QAction* action = nullptr;
      if (m->entries().empty()) {
        action = b.menuBar->addAction(toQString(m->caption()));
        QObject::connect(action, &QAction::triggered, action, [pick, m] { pick(*m); });
      } else {
        QMenu* menu = b.menuBar->addMenu(toQString(m->caption()));
        addMenuEntries(*menu, *m, b.menus, pick);
        // Opening a menu is its Click, which may update the entries' marks.
        QObject::connect(menu, &QMenu::aboutToShow, menu, [pick, m] { pick(*m); });
        action = menu->menuAction();
      }
      action->setObjectName(toQString(m->name()));
      b.menus.push_back({action, m});
    }
    b.layout->setMenuBar(b.menuBar);
  }

  // Views in declaration order, containers before what they contain; later
  // controls lie on top of earlier ones, as in a form file.
  for (Control* c : screen_.controls()) ensureEntry(*c);
  for (Control* c : screen_.controls())
    if (Entry* e = entryOf(*c))
      if (QWidget* w = e->view->widget()) w->raise();
}

QWidget* ScreenWindow::parentFor(Control& control, int depth) {
  Control* box = control.container();
  if (box && box != &control && depth < 32) {
    if (Entry* e = ensureEntry(*box, depth + 1))
      if (QWidget* w = e->view->widget()) return w;
  }
  return build_->client;
}

ScreenWindow::Entry* ScreenWindow::ensureEntry(Control& control, int depth) {
  Build& b = *build_;
  if (Entry* e = entryOf(control)) return e;
  QWidget* parent = parentFor(control, depth);
  // Building the container may have built this control already (a loop of
  // containers); take that one.
  if (Entry* e = entryOf(control)) return e;

  auto e = std::make_unique<Entry>();
  e->model = &control;
  e->container = control.container();
  e->view = createControlView(control, parent, b);
  if (!e->view) e->view = createGaugeView(control, parent);
  if (!e->view) e->view = std::make_unique<BlankView>(parent);
  QWidget* w = e->view->widget();
  if (w) w->setObjectName(toQString(control.objectName()));
  if (paintedByContainer(control)) e->painted = dynamic_cast<PaintedItem*>(w);
  Entry* raw = e.get();
  control.setObserverSlot(static_cast<int>(b.entries.size()));
  b.entries.push_back(std::move(e));
  place(*raw, parent);
  return raw;
}

bool ScreenWindow::paintedByContainer(const Control& control) const {
  if (control.kind() != ControlKind::Label) return true;
  // A canvas paints under its container's widgets. Pictures and lines are
  // moved about with labels over them (the satellites of the sky plot), so
  // in a container that holds any, the labels keep widgets of their own; so
  // does a label lying over a shape that comes before it.
  const auto overlaps = [](const Control& a, const Control& b) {
    return a.left() < b.left() + b.width() && b.left() < a.left() + a.width() &&
           a.top() < b.top() + b.height() && b.top() < a.top() + a.height();
  };
  bool before = true;
  for (const Control* c : screen_.controls()) {
    if (c == &control) before = false;
    if (c->container() != control.container()) continue;
    const ControlKind k = c->kind();
    if (k == ControlKind::Image || k == ControlKind::Line) return false;
    if (before && k == ControlKind::Shape && overlaps(*c, control)) return false;
  }
  return true;
}

void ScreenWindow::place(Entry& e, QWidget* parent) {
  QWidget* w = e.view->widget();
  if (!w) return;
  if (e.painted) {
    if (auto* surface = dynamic_cast<CanvasSurface*>(parent)) {
      surface->canvas().add(*e.painted, e.model->observerSlot());
      return;
    }
    // A container that paints no controls: the widget paints itself there.
    if (Canvas* canvas = e.painted->canvas()) canvas->remove(*e.painted);
  }
  if (w->parentWidget() != parent) w->setParent(parent);
}

void ScreenWindow::apply(Entry& e) {
  e.dirty = false;
  QWidget* w = e.view->widget();
  if (!w) return;
  Control& c = *e.model;
  // What a control painted by its container covered before: the container
  // paints it again where it changes place, size, visibility or look.
  const bool onCanvas = e.painted && e.painted->canvas();
  const QRect before = onCanvas && !w->isHidden() ? w->geometry() : QRect();
  bool moved = false;
  if (e.container != c.container()) {
    e.container = c.container();
    if (onCanvas) e.painted->canvas()->remove(*e.painted);
    place(e, parentFor(c, 0));
    e.visible = -1;
    moved = true;
  }
  // A line places itself on the bounding box of its end points.
  if (c.kind() != ControlKind::Line) {
    const QRect r(px(c.left()), px(c.top()), std::max(0, px(c.width())), std::max(0, px(c.height())));
    if (w->geometry() != r) {
      w->setGeometry(r);
      moved = true;
    }
  }
  if (e.visible != static_cast<int>(c.visible())) {
    e.visible = c.visible();
    w->setVisible(c.visible());
    moved = true;
  }
  if (e.enabled != static_cast<int>(c.enabled())) {
    e.enabled = c.enabled();
    w->setEnabled(c.enabled());
    moved = true;
  }
  if (e.toolTip != c.toolTip()) {
    e.toolTip = c.toolTip();
    w->setToolTip(toQString(e.toolTip));
  }
  if (!e.fontApplied || !(e.font == c.font())) {
    e.fontApplied = true;
    e.font = c.font();
    w->setFont(toQFont(e.font));
    moved = true;
  }
  if (moved && e.painted && e.painted->canvas()) e.painted->canvas()->moved(*e.painted, before);
  e.view->refresh();
}

void ScreenWindow::refreshAll() {
  if (!build_) return;
  Build& b = *build_;
  b.dirty.clear();
  // Entries may be added while refreshing (a control moved into a new
  // container): walk by index.
  for (std::size_t i = 0; i < b.entries.size(); ++i) apply(*b.entries[i]);
}

void ScreenWindow::flush() {
  flushTimer_.stop();
  if (!build_ || !shown_) return;
  Build* gen = build_.get();
  // A refresh may set off changes (and flushes) of its own: they go to the
  // dirty list while this one works through its own.
  std::vector<Entry*> pending;
  pending.swap(gen->dirty);
  for (Entry* e : pending) {
    if (build_.get() != gen) return;  // torn down by what a refresh set off
    apply(*e);
  }
}

void ScreenWindow::applyMenus() {
  Build& b = *build_;
  if (!b.menuBar) return;
  bool anyVisible = false;
  for (auto& binding : b.menus) {
    if (!binding.action) continue;
    refreshAction(*binding.action, *binding.menu);
    if (binding.menu->parent() == nullptr && binding.menu->visible()) anyVisible = true;
  }
  // A bar of hidden menus (pop-up menus only) takes no room.
  if (b.menuBar->isHidden() == anyVisible) b.menuBar->setVisible(anyVisible);
}

void ScreenWindow::applyScreen() {
  Build& b = *build_;
  WindowWidget* top = b.top.data();
  if (!top) return;
  if (!b.captionApplied || b.caption != screen_.caption()) {
    b.captionApplied = true;
    b.caption = screen_.caption();
    top->setWindowTitle(toQString(b.caption));
  }
  // A missing or unreadable icon file keeps the default icon.
  if (!b.iconApplied || b.iconPath != screen_.icon()) {
    b.iconApplied = true;
    b.iconPath = screen_.icon();
    top->setWindowIcon(loadIconFile(b.iconPath).value_or(QIcon()));
  }
  if (!b.backApplied || b.backColor != screen_.backColor()) {
    b.backApplied = true;
    b.backColor = screen_.backColor();
    QPalette p = b.client->palette();
    p.setColor(QPalette::Window, toQColor(b.backColor));
    b.client->setPalette(p);
  }
  if (b.width != screen_.width() || b.height != screen_.height() || b.fixed != screen_.fixedSize()) {
    b.width = screen_.width();
    b.height = screen_.height();
    b.fixed = screen_.fixedSize();
    const QSize size(std::max(1, px(b.width)), std::max(1, px(b.height)));
    if (b.fixed) {
      b.client->setFixedSize(size);
      b.layout->setSizeConstraint(QLayout::SetFixedSize);
    } else {
      b.client->setMinimumSize(size);
      b.client->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      b.layout->setSizeConstraint(QLayout::SetDefaultConstraint);
      top->resize(top->sizeHint().expandedTo(size));
    }
  }
  // A position of 0, 0 leaves the placement to the window manager.
  if (b.left != screen_.left() || b.topPos != screen_.top()) {
    b.left = screen_.left();
    b.topPos = screen_.top();
    top->move(px(b.left), px(b.topPos));
  }
  applyMenus();
  if (shown_) applyWindowState();
}

void ScreenWindow::applyWindowState() {
  WindowWidget* top = build_->top.data();
  Qt::WindowStates want = top->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
  if (screen_.windowState() == WindowState::Minimized) want |= Qt::WindowMinimized;
  if (screen_.windowState() == WindowState::Maximized) want |= Qt::WindowMaximized;
  if (want == top->windowState()) return;
  applyingState_ = true;
  top->setWindowState(want);
  applyingState_ = false;
}

void ScreenWindow::show() {
  build();
  Build& b = *build_;
  shown_ = true;
  logVisibility(screen_, true);
  applyScreen();
  refreshAll();
  WindowWidget* top = b.top.data();
  applyingState_ = true;
  switch (screen_.windowState()) {
    case WindowState::Minimized:
      top->showMinimized();
      break;
    case WindowState::Maximized:
      top->showMaximized();
      break;
    case WindowState::Normal:
      top->show();
      break;
  }
  applyingState_ = false;
  if (!b.keys) {
    b.keys = std::make_unique<KeyPreview>([this](int code, int shift) {
      if (build_ && build_->live) build_->userInput([this, code, shift] { screen_.keyDown(code, shift); });
    });
  }
  if (QWindow* handle = top->windowHandle()) handle->installEventFilter(b.keys.get());
}

void ScreenWindow::retire() {
  if (!build_) return;
  flushTimer_.stop();
  if (shown_) logVisibility(screen_, false);
  shown_ = false;
  Build& b = *build_;
  b.live = false;
  if (b.top) {
    b.top->detach();
    for (QObject* o : b.top->findChildren<QObject*>()) o->blockSignals(true);
    b.top->hide();
  }
  // The widgets may be in the middle of delivering the input that unloaded
  // the screen: they go once control is back in the event loop, below every
  // yield the input may still make.
  auto* holder = new RetiredBuild(std::move(build_));
  std::erase_if(retired_, [](const QPointer<QObject>& r) { return r.isNull(); });
  retired_.emplace_back(holder);
  holder->deleteLater();
}

void ScreenWindow::screenChanged(Screen&) {
  if (screen_.visible()) {
    if (!shown_)
      show();
    else
      applyScreen();
    return;
  }
  if (shown_) {
    shown_ = false;
    logVisibility(screen_, false);
    flushTimer_.stop();
    if (build_ && build_->top) build_->top->hide();
  }
}

void ScreenWindow::controlChanged(Control& control) {
  // Hidden: showing refreshes every view.
  if (!shown_) return;
  Build& b = *build_;
  Entry* e = entryOf(control);
  if (!e) e = ensureEntry(control);
  if (e->dirty) return;
  e->dirty = true;
  b.dirty.push_back(e);
  if (!flushTimer_.isActive()) flushTimer_.start();
}

void ScreenWindow::screenActivated(Screen&) {
  if (!shown_ || !build_ || !build_->top) return;
  build_->top->raise();
  build_->top->activateWindow();
}

void ScreenWindow::screenUnloaded(Screen&) {
  retire();
}

void ScreenWindow::userClose() {
  if (!build_) return;
  build_->userInput([this] { screen_.requestClose(); });
}

void ScreenWindow::userStateChanged(Qt::WindowStates states) {
  if (applyingState_ || !build_ || !shown_) return;
  WindowState s = WindowState::Normal;
  if (states.testFlag(Qt::WindowMinimized))
    s = WindowState::Minimized;
  else if (states.testFlag(Qt::WindowMaximized))
    s = WindowState::Maximized;
  if (s != screen_.windowState()) build_->userInput([this, s] { screen_.setWindowState(s); });
}

}  // namespace platform::qt
