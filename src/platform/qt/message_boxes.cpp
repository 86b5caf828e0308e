/*
 * Shows modal message boxes and maps their buttons to msg results, with environment hooks for
 * unattended runs. show takes the button set from the low three bits of buttons, the icon from
 * bits 4 to 6 and the default button from bits 8 and 9. It first logs the box when
 * TALBREN_MESSAGE_LOG is set. Then, if the display is gone or waiting has stopped, it writes the
 * text to standard error and answers without showing a box. Otherwise it runs the box through
 * OpenDialogs, so stopWaiting can close every open box at once.
 */
#include "platform/qt/message_boxes.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace {

std::string effectiveTitle(std::string_view title) {
  if (!title.empty()) return std::string(title);
  return fromQString(QCoreApplication::applicationName());
}

// The answer of a logged box: OK, or Yes when it asks yes or no. A retry box
// is not retried, so an unattended run never loops on a failure.
int loggedAnswer(int buttonSet) {
  switch (buttonSet) {
    case msg::YesNo:
    case msg::YesNoCancel:
      return msg::ResultYes;
    case msg::AbortRetryIgnore:
      return msg::ResultIgnore;
    case msg::RetryCancel:
      return msg::ResultCancel;
    default:
      return msg::ResultOk;
  }
}

bool logBox(std::string_view text, std::string_view title) {
  const char* log = std::getenv("TALBREN_MESSAGE_LOG");
  if (!log || !*log) return false;
  std::ofstream out(log, std::ios::binary | std::ios::app);
  out << effectiveTitle(title) << '\n' << text;
  // A newline is added only when the text lacks one, so the "----" line always starts on a line of
  // its own.
  if (text.empty() || text.back() != '\n') out << '\n';
  out << "----\n";
  return true;
}

void tellOnStandardError(std::string_view text) {
  std::string line = "message: ";
  // CR and LF become spaces so a box's text stays on one line of standard error; the text is sent
  // with a single write call whose result is ignored.
  for (char c : text) line += (c == '\r' || c == '\n') ? ' ' : c;
  line += '\n';
  const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
  (void)written;
}

QList<QMessageBox::StandardButton> buttonsOf(int buttonSet) {
  switch (buttonSet) {
    case msg::OkCancel:
      return {QMessageBox::Ok, QMessageBox::Cancel};
    case msg::AbortRetryIgnore:
      return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
    case msg::YesNoCancel:
      return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case msg::YesNo:
      return {QMessageBox::Yes, QMessageBox::No};
    case msg::RetryCancel:
      return {QMessageBox::Retry, QMessageBox::Cancel};
    default:
      return {QMessageBox::Ok};
  }
}

// The file whose existence answers every box (TALBREN_ANSWER_WHEN), or none.
const char* answerWhen() {
  const char* file = std::getenv("TALBREN_ANSWER_WHEN");
  return file && *file ? file : nullptr;
}

int toResult(QMessageBox::StandardButton b) {
  switch (b) {
    case QMessageBox::Ok:
      return msg::ResultOk;
    case QMessageBox::Cancel:
      return msg::ResultCancel;
    case QMessageBox::Yes:
      return msg::ResultYes;
    case QMessageBox::No:
      return msg::ResultNo;
    case QMessageBox::Abort:
      return msg::ResultAbort;
    case QMessageBox::Retry:
      return msg::ResultRetry;
    case QMessageBox::Ignore:
      return msg::ResultIgnore;
    default:
      return 0;
  }
}

}  // namespace

int QtMessageBoxes::show(std::string_view text, int buttons, std::string_view title) {
  const int buttonSet = buttons & 0x7;
  const char* answerFile = answerWhen();
  // With a log but no answer file the box is never shown; with an answer file it is logged and
  // then shown. In the noMore_ case the box has already been logged whenever a log is set.
  if (logBox(text, title) && answerFile == nullptr) return loggedAnswer(buttonSet);
  if (noMore_) {
    tellOnStandardError(text);
    return loggedAnswer(buttonSet);
  }
  if (!waiting_) {
    tellOnStandardError(text);
    return msg::closedAnswer(buttons);
  }

  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (buttons & 0x70) {
    case msg::Critical:
      icon = QMessageBox::Critical;
      break;
    case msg::Question:
      icon = QMessageBox::Question;
      break;
    case msg::Exclamation:
      icon = QMessageBox::Warning;
      break;
    case msg::Information:
      icon = QMessageBox::Information;
      break;
    default:
      break;
  }

  const QList<QMessageBox::StandardButton> set = buttonsOf(buttonSet);
  QMessageBox box(icon, toQString(effectiveTitle(title)), toQString(text), QMessageBox::NoButton,
                  QApplication::activeWindow());
  for (auto b : set) box.addButton(b);
  // Default button: the first, or the second/third when asked (256, 512).
  const auto defaultIndex = static_cast<qsizetype>((buttons >> 8) & 0x3);
  // Example: a Yes/No/Cancel box with 256 set makes No the default, while 512 on a two-button set
  // asks for index 2, which is past the end, so the first button becomes the default.
  box.setDefaultButton(set.value(defaultIndex < set.size() ? defaultIndex : 0));
  // The test hook's answer: the default button, once the file is there.
  QTimer answer;
  if (answerFile != nullptr) {
    // The timer checks for the answer file every 100 ms and then clicks the default button, as
    // Enter would; it lives on the stack and stops when show returns.
    QObject::connect(&answer, &QTimer::timeout, &box, [&box, file = std::string(answerFile)] {
      if (::access(file.c_str(), F_OK) != 0) return;
      if (QPushButton* b = box.defaultButton()) b->click();
    });
    answer.start(100);
  }
  open_.exec(box);
  if (QAbstractButton* clicked = box.clickedButton()) {
    // When no button was clicked (Escape, the close button or rejectAll from stopWaiting), or
    // toResult does not know the button, the result comes from closedAnswer.
    if (int r = toResult(box.standardButton(clicked))) return r;
  }
  return msg::closedAnswer(buttons);
}

void QtMessageBoxes::stopWaiting() {
  // The flag is cleared before the open boxes are rejected, so any box shown from this point on is
  // answered at once instead of being shown.
  waiting_ = false;
  open_.rejectAll();
}

void QtMessageBoxes::beep() {
  if (!noMore_) QApplication::beep();
}

}  // namespace platform::qt
