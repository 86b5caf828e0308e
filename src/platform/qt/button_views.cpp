// The views of the button kinds: option buttons, check boxes and command
// buttons.

#include <memory>

#include <QCheckBox>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/qt/control_parts.h"

namespace platform::qt {

namespace {

// ---- OptionButton, CheckBox, CommandButton

// The whole rectangle of an option or check box takes the click, not only
// its mark and caption.
template <class Base>
class WholeRectButton : public Base {
 public:
  using Base::Base;

 protected:
  // Any point of the widget's rectangle counts as a hit.
  bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

// The model keeps the option group: the widgets are not exclusive themselves.
class OptionButtonView : public ViewBase<OptionButton, QRadioButton> {
 public:
  OptionButtonView(OptionButton& m, QWidget* parent, ViewHost& host)
      : ViewBase(m, new WholeRectButton<QRadioButton>(parent), host) {
    // The model decides which option of a group is on. Qt's own exclusivity would otherwise
    // uncheck sibling buttons behind the model's back.
    w_->setAutoExclusive(false);
    // A click goes to the model through input; the checked state the widget then shows comes from
    // the model at the next refresh.
    QObject::connect(w_.data(), &QRadioButton::clicked, w_.data(), [this] { input([this] { m_.click(); }); });
  }
  void refresh() override {
    QRadioButton* w = w_.data();
    if (!w) return;
    // Signals the widget would emit while refresh sets its state are held back, so applying the
    // model's state is not taken as user input.
    const QSignalBlocker block(w);
    const QString text = literalCaption(m_.caption());
    // Text and state are set only when they differ, so a refresh with nothing new leaves the
    // widget untouched.
    if (w->text() != text) w->setText(text);
    if (w->isChecked() != m_.value()) w->setChecked(m_.value());
    setForeground(w, QPalette::WindowText, toQColor(m_.foreColor()));
    setFill(w, true);
    setBackground(w, QPalette::Window, toQColor(m_.backColor()));
  }
};

class CheckBoxView : public ViewBase<CheckBox, QCheckBox> {
 public:
  CheckBoxView(CheckBox& m, QWidget* parent, ViewHost& host)
      : ViewBase(m, new WholeRectButton<QCheckBox>(parent), host) {
    // Tristate lets the model's value 2 show as the partial mark.
    w_->setTristate(true);
    QObject::connect(w_.data(), &QCheckBox::clicked, w_.data(), [this] { input([this] { m_.click(); }); });
  }
  void refresh() override {
    QCheckBox* w = w_.data();
    if (!w) return;
    const QSignalBlocker block(w);
    const QString text = literalCaption(m_.caption());
    if (w->text() != text) w->setText(text);
    // A value of 1 is checked and 2 is partially checked; 0 or any other value is unchecked.
    const Qt::CheckState state =
        m_.value() == 1 ? Qt::Checked : (m_.value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    if (w->checkState() != state) w->setCheckState(state);
    setForeground(w, QPalette::WindowText, toQColor(m_.foreColor()));
    setFill(w, true);
    setBackground(w, QPalette::Window, toQColor(m_.backColor()));
  }
};

class CommandButtonView : public ViewBase<CommandButton, QPushButton> {
 public:
  CommandButtonView(CommandButton& m, QWidget* parent, ViewHost& host)
      : ViewBase(m, new QPushButton(parent), host) {
    // The button must not become the default button when it gains focus, so Enter does not press
    // it unless the model says so.
    w_->setAutoDefault(false);
    QObject::connect(w_.data(), &QPushButton::clicked, w_.data(), [this] { input([this] { m_.click(); }); });
  }
  void refresh() override {
    QPushButton* w = w_.data();
    if (!w) return;
    const QString text = literalCaption(m_.caption());
    if (w->text() != text) w->setText(text);
    // Only a graphical button shows its own back colour.
    const OleColor back = m_.graphical() ? m_.backColor() : color::ButtonFace;
    setBackground(w, QPalette::Button, toQColor(back));
    setForeground(w, QPalette::ButtonText, toQColor(m_.foreColor()));
  }
};

}  // namespace

// Each factory builds the view for its own model kind through makeView, with the given parent and
// host.
std::unique_ptr<ControlView> makeOptionButtonView(Control& model, QWidget* parent, ViewHost& host) {
  return makeView<OptionButtonView, OptionButton>(model, parent, host);
}

std::unique_ptr<ControlView> makeCheckBoxView(Control& model, QWidget* parent, ViewHost& host) {
  return makeView<CheckBoxView, CheckBox>(model, parent, host);
}

std::unique_ptr<ControlView> makeCommandButtonView(Control& model, QWidget* parent, ViewHost& host) {
  return makeView<CommandButtonView, CommandButton>(model, parent, host);
}

}  // namespace platform::qt
