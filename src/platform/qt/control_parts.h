#pragma once
// What the views of the plain control kinds share: the base that ties a model
// to its widget, a widget that takes a control's clicks, and helpers that set
// colours, alignment and captions only where they differ. Each group of kinds
// has its own file (text_views.cpp, button_views.cpp, container_views.cpp,
// graphic_views.cpp, value_views.cpp, list_view_view.cpp, list_box_view.cpp);
// control_views.cpp builds the view of a model's kind.

#include <functional>
#include <memory>
#include <string>

#include <QColor>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/controls.h"
#include "platform/list_controls.h"
#include "platform/qt/control_views.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

// Background roles are set for every colour group; text roles only for the
// active and inactive groups, so a disabled control still shows greyed text.
void setBackground(QWidget* w, QPalette::ColorRole role, const QColor& c);
void setForeground(QWidget* w, QPalette::ColorRole role, const QColor& c);
void setFill(QWidget* w, bool fill);
Qt::Alignment horizontal(Alignment a);

// A widget whose left-button press and double click are the control's Click
// and DblClick. The press is taken here, so the container does not see it.
template <class Base>
class Clickable : public Base {
 public:
  using Base::Base;
  std::function<void()> onPress;
  std::function<void()> onDouble;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && onPress) {
      e->accept();
      onPress();
      return;
    }
    Base::mousePressEvent(e);
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && onDouble) {
      e->accept();
      onDouble();
      return;
    }
    Base::mouseDoubleClickEvent(e);
  }
};

// Captions show "&" as itself; the toolkit would otherwise take it as the
// mark of a keyboard shortcut and underline the next letter instead.
QString literalCaption(const std::string& caption);

template <class Model, class Widget>
class ViewBase : public ControlView {
 public:
  ViewBase(Model& model, Widget* widget, ViewHost& host) : m_(model), w_(widget), host_(host) {
    widget->setObjectName(toQString(model.objectName()));
  }
  QWidget* widget() override { return w_.data(); }

 protected:
  // Runs user input against the model through the window, then shows the
  // model's answer in this widget even when the model did not change (a
  // selected option clicked again stays selected).
  void input(const std::function<void()>& action) {
    host_.userInput(action);
    refresh();
  }
  Model& m_;
  QPointer<Widget> w_;
  ViewHost& host_;
};

// Builds the view of a control of one kind: the model is of that kind.
template <class View, class Model>
std::unique_ptr<ControlView> makeView(Control& model, QWidget* parent, ViewHost& host) {
  return std::make_unique<View>(static_cast<Model&>(model), parent, host);
}

// The maker of each kind, in its group's file.
std::unique_ptr<ControlView> makeLabelView(Control& model, QWidget* parent, ViewHost& host);
std::unique_ptr<ControlView> makeLineEditView(Control& model, QWidget* parent, ViewHost& host);
std::unique_ptr<ControlView> makePlainTextView(Control& model, QWidget* parent, ViewHost& host);
std::unique_ptr<ControlView> makeComboBoxView(Control& model, QWidget* parent, ViewHost& host);
std::unique_ptr<ControlView> makeOptionButtonView(Control& model, QWidget* parent, ViewHost& host);
std::unique_ptr<ControlView> makeCheckBoxView(Control& model, QWidget* parent, ViewHost& host);
std::unique_ptr<ControlView> makeCommandButtonView(Control& model, QWidget* parent, ViewHost& host);
std::unique_ptr<ControlView> makeFrameView(Control& model, QWidget* parent, ViewHost& host);
std::unique_ptr<ControlView> makeTabStripView(Control& model, QWidget* parent, ViewHost& host);
std::unique_ptr<ControlView> makeShapeView(Control& model, QWidget* parent, ViewHost& host);
std::unique_ptr<ControlView> makeLineView(Control& model, QWidget* parent, ViewHost& host);
std::unique_ptr<ControlView> makeImageView(Control& model, QWidget* parent, ViewHost& host);
std::unique_ptr<ControlView> makeSliderView(Control& model, QWidget* parent, ViewHost& host);
std::unique_ptr<ControlView> makeProgressBarView(Control& model, QWidget* parent, ViewHost& host);
std::unique_ptr<ControlView> makeListViewView(Control& model, QWidget* parent, ViewHost& host);

}  // namespace platform::qt
