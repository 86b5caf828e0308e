/*
 * Shows a tray icon and pops up a menu from it. The icon is made on the first add() where the
 * system has a tray, and is then kept: remove() only hides it, and a later add() shows it again
 * with the new icon and tooltip. A click, context click or double-click on the icon runs
 * onMenuRequest, unless a pause is on.
 */
#include "platform/qt/tray.h"

#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

#include "platform/qt/icons.h"
#include "platform/qt/menus.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/ui_host.h"
#include "platform/run_event.h"
#include "platform/screen.h"

namespace platform::qt {

QtTray::QtTray() = default;
QtTray::~QtTray() = default;

bool QtTray::available() const {
  return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTray::add(std::string_view toolTip, std::string_view iconFile) {
  // Without a system tray nothing is made and inTray_ keeps its value.
  if (!available()) return;
  if (!icon_) {
    icon_ = std::make_unique<QSystemTrayIcon>();
    QObject::connect(icon_.get(), &QSystemTrayIcon::activated, icon_.get(),
                     [this](QSystemTrayIcon::ActivationReason reason) {
                       // A long task's pause takes no input but its own.
                       if (QtUiHost::pausing()) return;
                       if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::Context ||
                           reason == QSystemTrayIcon::DoubleClick)
                         runEvent(onMenuRequest, "tray icon");
                     });
  }
  // An icon file that does not load falls back to the built-in icon.
  icon_->setIcon(loadIconFile(iconFile).value_or(builtInIcon()));
  icon_->setToolTip(toQString(toolTip));
  icon_->show();
  inTray_ = true;
}

void QtTray::setToolTip(std::string_view toolTip) {
  if (icon_) icon_->setToolTip(toQString(toolTip));
}

void QtTray::remove() {
  if (icon_) icon_->hide();
  inTray_ = false;
}

void QtTray::popupMenu(Menu& menu) {
  QMenu popup;
  std::vector<MenuBinding> bindings;
  Menu* picked = nullptr;
  addMenuEntries(popup, menu, bindings, [&picked](Menu& m) {
    // Only leaf entries are picked; opening a submenu runs its click at once.
    if (m.entries().empty())
      picked = &m;
    else
      m.click();
  });
  popup.exec(QCursor::pos());
  // The picked leaf is clicked only after exec() has returned, so the menu is closed before its
  // handler runs.
  if (picked) picked->click();
}

}  // namespace platform::qt
