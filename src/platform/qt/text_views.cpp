// The views of the text kinds: a label (painted by its container's canvas on
// a window), a text box of one line or of many, and an editable combo box.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>

#include "platform/list_controls.h"
#include "platform/qt/canvas.h"
#include "platform/qt/control_parts.h"
#include "platform/qt/gauge_parts.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace {

// ---- Label

// A label's widget. On its own it paints itself as any label does; on a
// window, its container's canvas paints it with everything else that changed
// there, the same pixels through the same style calls, a reading's digits
// placed from their glyphs instead of a new text layout each time.
class LabelShell : public Clickable<QLabel>, public PaintedItem {
 public:
  using Clickable::Clickable;

  QWidget* shell() override { return this; }
  bool opaqueItem() const override { return opaque_; }
  // As a label's own painter: without smoothing.
  bool antialiased() const override { return false; }
  bool tightArea() const override { return true; }
  void paintItem(QPainter& p, const QRect& area) override {
    // As a widget's own paint: its ground where it fills it, its painter
    // begun in its font and colours, its frame (unless only its inside is
    // asked for), then its text.
    if (autoFillBackground()) p.fillRect(rect(), palette().brush(backgroundRole()));
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    p.setBrush(palette().brush(backgroundRole()));
    if (!contentsRect().contains(area)) drawFrame(&p);
    paintText(p);
  }
  bool pressItem(QMouseEvent& e) override {
    if (e.button() != Qt::LeftButton || !onPress) return false;
    onPress();
    return true;
  }
  bool doubleClickItem(QMouseEvent& e) override {
    if (e.button() != Qt::LeftButton || !onDouble) return false;
    onDouble();
    return true;
  }
  // Asks for a paint of the label when what it shows changed: of what lies
  // inside its frame when only its text did.
  void shown(bool textOnly) {
    opaque_ = autoFillBackground() && palette().brush(backgroundRole()).isOpaque();
    repaintItem(textOnly ? contentsRect() : QRect());
  }

 private:
  // The text where the label's own paint puts it: in its contents less its
  // margin, aligned as it is, wrapped at its width.
  void paintText(QPainter& p) {
    const QString& s = text();
    if (s.isEmpty()) return;
    const QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const Qt::LayoutDirection direction = s.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const Qt::Alignment align = QStyle::visualAlignment(direction, alignment());
    double width = 0;
    // A reading on one line at the top, in its enabled colours: its glyphs
    // one after another from where the line's layout begins.
    if (isEnabled() && direction == Qt::LeftToRight && (align & Qt::AlignTop) &&
        texts_.numberWidth(s, font(), width) && width <= box.width()) {
      double x = box.left();
      if (align & Qt::AlignRight)
        x = box.left() + box.width() - width;
      else if (align & Qt::AlignHCenter)
        x = box.left() + (box.width() - width) / 2;
      p.setPen(QPen(palette().brush(foregroundRole()), p.pen().widthF()));
      if (texts_.drawNumber(p, QPointF(x, box.top()), s)) return;
    }
    QStyleOption opt;
    opt.initFrom(this);
    const int flags = static_cast<int>(align) | (wordWrap() ? Qt::TextWordWrap : 0) |
                      (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    style()->drawItemText(&p, box, flags, opt.palette, isEnabled(), s, foregroundRole());
  }

  TextCache texts_;
  // It fills every pixel of its box, as last shown.
  bool opaque_ = false;
};

class LabelView : public ViewBase<Label, QLabel> {
 public:
  LabelView(Label& m, QWidget* parent, ViewHost& host) : ViewBase(m, make(parent), host) {
    auto* w = static_cast<LabelShell*>(w_.data());
    w->onPress = [this] { input([this] { m_.click(); }); };
    w->onDouble = [this] { input([this] { m_.dblClick(); }); };
  }
  void refresh() override {
    auto* w = static_cast<LabelShell*>(w_.data());
    if (!w) return;
    bool changed = false;
    const QString text = toQString(m_.caption());
    const bool newText = w->text() != text;
    if (newText) w->setText(text);
    const Qt::Alignment align = horizontal(m_.alignment()) | Qt::AlignTop;
    if (w->alignment() != align) {
      w->setAlignment(align);
      changed = true;
    }
    // A label of fixed size wraps its caption at its width, whatever WordWrap
    // says (WordWrap only decides how an auto-sized label grows).
    if (!w->wordWrap()) w->setWordWrap(true);
    const int shape = m_.border() ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame;
    if (w->frameStyle() != shape) {
      w->setFrameStyle(shape);
      w->setLineWidth(1);
      changed = true;
    }
    const QPalette before = w->palette();
    const bool filled = w->autoFillBackground();
    setForeground(w, QPalette::WindowText, toQColor(m_.foreColor()));
    setFill(w, !m_.transparent());
    if (!m_.transparent()) setBackground(w, QPalette::Window, toQColor(m_.backColor()));
    changed = changed || filled != w->autoFillBackground() || !(before == w->palette());
    if (changed || newText) w->shown(!changed);
  }

 private:
  static QLabel* make(QWidget* parent) {
    auto* w = new LabelShell(parent);
    w->setTextFormat(Qt::PlainText);
    w->setWordWrap(true);
    w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A framed label would otherwise indent its text by half an "x" from the
    // top too, which pushes descenders (the "_" of a file name) out of a
    // one-row label.
    w->setIndent(0);
    w->setMargin(1);
    return w;
  }
};

// ---- TextBox

// A press places the cursor as in any editor; the button coming up inside the
// box is the box's Click. Focus gained with Tab, and typing, are no click.
class ClickableLineEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  std::function<void()> onClick;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    pressed_ = e->button() == Qt::LeftButton;
    QLineEdit::mousePressEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    QLineEdit::mouseReleaseEvent(e);
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (click && onClick) onClick();
  }

 private:
  bool pressed_ = false;
};

class LineEditView : public ViewBase<TextBox, QLineEdit> {
 public:
  LineEditView(TextBox& m, QWidget* parent, ViewHost& host)
      : ViewBase(m, new ClickableLineEdit(parent), host) {
    QObject::connect(w_.data(), &QLineEdit::textEdited, w_.data(), [this](const QString& text) {
      input([this, t = fromQString(text)] { m_.setText(t); });
    });
    static_cast<ClickableLineEdit*>(w_.data())->onClick = [this] { input([this] { m_.click(); }); };
  }
  void refresh() override {
    QLineEdit* w = w_.data();
    if (!w) return;
    const QSignalBlocker block(w);
    const QString text = toQString(m_.text());
    if (w->text() != text) w->setText(text);
    const Qt::Alignment align = horizontal(m_.alignment()) | Qt::AlignVCenter;
    if (w->alignment() != align) w->setAlignment(align);
    if (w->isReadOnly() != m_.locked()) w->setReadOnly(m_.locked());
    setBackground(w, QPalette::Base, toQColor(m_.backColor()));
    setForeground(w, QPalette::Text, toQColor(m_.foreColor()));
  }
};

// Multi-line text boxes hold CR LF line ends; the editor shows plain line breaks.
class PlainTextView : public ViewBase<TextBox, QPlainTextEdit> {
 public:
  PlainTextView(TextBox& m, QWidget* parent, ViewHost& host) : ViewBase(m, new QPlainTextEdit(parent), host) {
    QObject::connect(w_.data(), &QPlainTextEdit::textChanged, w_.data(), [this] {
      QString text = w_->toPlainText();
      text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
      input([this, t = fromQString(text)] { m_.setText(t); });
    });
  }
  void refresh() override {
    QPlainTextEdit* w = w_.data();
    if (!w) return;
    const QSignalBlocker block(w);
    QString text = toQString(m_.text());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (w->toPlainText() != text) w->setPlainText(text);
    if (w->isReadOnly() != m_.locked()) w->setReadOnly(m_.locked());
    setBackground(w, QPalette::Base, toQColor(m_.backColor()));
    setForeground(w, QPalette::Text, toQColor(m_.foreColor()));
  }
};

// ---- ComboBox (editable: the text need not be in the list)

class ComboBoxView : public ViewBase<ComboBox, QComboBox> {
 public:
  ComboBoxView(ComboBox& m, QWidget* parent, ViewHost& host) : ViewBase(m, make(parent), host) {
    QComboBox* w = w_.data();
    QObject::connect(w, &QComboBox::activated, w,
                     [this](int i) { input([this, i] { m_.setListIndex(i); }); });
    QObject::connect(w->lineEdit(), &QLineEdit::textEdited, w, [this](const QString& text) {
      input([this, t = fromQString(text)] { m_.setText(t); });
    });
  }
  void refresh() override {
    QComboBox* w = w_.data();
    if (!w) return;
    const QSignalBlocker block(w);
    const QSignalBlocker blockEdit(w->lineEdit());
    if (shown_ != m_.items()) {
      shown_ = m_.items();
      QStringList list;
      list.reserve(static_cast<qsizetype>(shown_.size()));
      for (const auto& s : shown_) list << toQString(s);
      w->clear();
      w->addItems(list);
    }
    if (w->currentIndex() != m_.listIndex()) w->setCurrentIndex(m_.listIndex());
    const QString text = toQString(m_.text());
    if (w->currentText() != text) w->setEditText(text);
    setBackground(w, QPalette::Base, toQColor(m_.backColor()));
    setForeground(w, QPalette::Text, toQColor(m_.foreColor()));
  }

 private:
  static QComboBox* make(QWidget* parent) {
    auto* w = new QComboBox(parent);
    w->setEditable(true);
    w->setInsertPolicy(QComboBox::NoInsert);
    // Completion would change the shown text behind the model's back.
    w->setCompleter(nullptr);
    return w;
  }
  std::vector<std::string> shown_;
};

}  // namespace

std::unique_ptr<ControlView> makeLabelView(Control& model, QWidget* parent, ViewHost& host) {
  return makeView<LabelView, Label>(model, parent, host);
}

std::unique_ptr<ControlView> makeLineEditView(Control& model, QWidget* parent, ViewHost& host) {
  return makeView<LineEditView, TextBox>(model, parent, host);
}

std::unique_ptr<ControlView> makePlainTextView(Control& model, QWidget* parent, ViewHost& host) {
  return makeView<PlainTextView, TextBox>(model, parent, host);
}

std::unique_ptr<ControlView> makeComboBoxView(Control& model, QWidget* parent, ViewHost& host) {
  return makeView<ComboBoxView, ComboBox>(model, parent, host);
}

}  // namespace platform::qt
