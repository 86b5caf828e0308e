#pragma once
// Test hook: with TALBREN_PAINT_COUNTS=<file> set, counts how the windows
// paint, for a benchmark outside the process: every paint event a widget gets
// ("widgets painted") and every repaint pass of a window (its first widget
// painted after the window was asked to repaint, or after the event loop woke
// up: the widgets one sync of the window's backing store paints count once).
// The file is written at exit:
//   passes <repaint passes of all windows>
//   widgets <paint events of all widgets>
//   window <name> passes <n> widgets <n>   (one line per window that painted)
// Counting costs an event filter on every event, so it runs only when asked.

#include <QObject>

#include <map>
#include <memory>
#include <string>

namespace platform::qt {

class PaintCounts : public QObject {
 public:
  explicit PaintCounts(std::string path);
  ~PaintCounts() override;
  PaintCounts(const PaintCounts&) = delete;
  PaintCounts& operator=(const PaintCounts&) = delete;

  // The hook of this process; empty while the variable is unset.
  static std::unique_ptr<PaintCounts> fromEnvironment();
  void write() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Counts {
    long long passes = 0;
    long long widgets = 0;
  };
  struct Window {
    Counts counts;
    // A pass of this window is under way: its first widget has painted since
    // the window was last asked to repaint or the loop last woke.
    bool open = false;
  };
  std::string path_;
  Counts total_;
  // By the window's object name (the screen's name).
  std::map<std::string, Window, std::less<>> windows_;
};

}  // namespace platform::qt
