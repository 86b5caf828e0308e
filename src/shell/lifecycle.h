#pragma once
// Start-up and shut-down: the main window's load sequence, the one-shot start
// sequence that opens the links and shows the first screen, and the one
// shut-down sequence of every way out of the program.

#include <string>
#include <vector>

#include "app/screen_id.h"

class App;

namespace shell {

class Lifecycle {
 public:
  explicit Lifecycle(App& app) : app_(app) {}
  // The main window's close request, both "Exit" entries and the start-up
  // delay.
  void wire(ScreenId id);

  // The program's start enables the main window's program-long timers, then
  // runs the load sequence.
  void startTimers();
  void Form_Load();
  void StartupDelay_Timer();
  // The one shut-down sequence of every way out; safe to enter again while it
  // runs. `fromWindow`: the user asked for it on the window (the close box,
  // either "Exit"), who is then shown what could not be written, in one box,
  // before the program ends; a signal's shut-down waits for no click.
  void Shutdown(bool fromWindow = false);
  bool shuttingDown() const { return shuttingDown_; }
  // The shut-down has written everything it held (closeFiles has run).
  bool lastWritesDone() const { return lastWritesDone_; }
  // Writes everything still buffered: records and capture batches. What
  // cannot reach its file goes to the rescue folder; each file's line that
  // tells of it (and of lines given up earlier) goes to standard error
  // through the failure log, and the lines are returned. The shut-down runs
  // it; so does the program's last way out when it ends without the
  // shut-down (the display connection lost). Safe to run again: what it
  // wrote or rescued is not held any more.
  std::vector<std::string> closeFiles();
  // The three ways out: the main window's close request, the menu bar's
  // "Exit" and the tray pop-up's "Exit".
  void Form_QueryUnload();
  void MenuExit_Click();
  void mexit_Click();

 private:
  // Start-up has put the configured recorder folder in place: writing may
  // begin.
  void recorderFolderApplied();

  // Shut-down: runs one step; a step that fails is skipped.
  void shutdownStep(void (Lifecycle::*step)());
  // The shut-down once every handler that ran when it was asked for has
  // returned: the lines read are handled, then the last writes, screens,
  // tray icon, end.
  void finishShutdown(bool fromWindow);
  void closePorts();
  void stopTimers();
  void unloadScreens();
  void removeTrayIcon();

  App& app_;
  bool shuttingDown_ = false;
  bool lastWritesDone_ = false;
};

}  // namespace shell
