/*
 * Keeps each dialog known while its exec loop runs, so rejectAll can reject the living ones,
 * newest first.
 */
#include "platform/qt/open_dialogs.h"

#include <algorithm>

namespace platform::qt {

int OpenDialogs::exec(QDialog& dialog) {
  open_.emplace_back(&dialog);
  const int result = dialog.exec();
  // Also drops dialogs already destroyed.
  std::erase_if(open_, [&dialog](const QPointer<QDialog>& d) { return d.isNull() || d == &dialog; });
  return result;
}

void OpenDialogs::rejectAll() {
  for (auto it = open_.rbegin(); it != open_.rend(); ++it)
    if (!it->isNull()) (*it)->reject();
}

}  // namespace platform::qt
