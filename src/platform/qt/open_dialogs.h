#pragma once
// The modal dialogs (message boxes, file dialogs) a service has open, each
// waiting in a loop of its own inside the handler that opened it, so that the
// way out can end them all.

#include <QDialog>
#include <QPointer>

#include <vector>

namespace platform::qt {

class OpenDialogs {
 public:
  // Runs the dialog's loop, as QDialog::exec does, while it is known open.
  int exec(QDialog& dialog);
  // Rejects every dialog open now, the innermost first: each loop ends as
  // soon as the event that ends it has returned, and its handler goes on as
  // after a dialog closed without a button.
  void rejectAll();

 private:
  std::vector<QPointer<QDialog>> open_;
};

}  // namespace platform::qt
