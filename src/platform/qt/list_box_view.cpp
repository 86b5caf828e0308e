/*
 * Shows a list box as a scroll area that paints only the rows in its viewport, asking rowText for
 * each painted row's text, so the widget stores nothing per entry. VirtualList keeps a row count,
 * a highlighted row and a content width. The vertical scroll value is the top row, and the scroll
 * ranges are recomputed whenever the count, the width, the viewport size or the font changes.
 * ListBoxView joins one VirtualList to a ListBox model: clicks and navigation keys go to the host
 * through onRowChosen, and refresh carries the model's items, selection, top index, width and
 * colours back to the widget.
 */
#include "platform/qt/list_box_view.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <string>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>

#include "platform/list_controls.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

// ---- VirtualList

VirtualList::VirtualList(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

int VirtualList::rowHeight() const {
  // Every row position, scroll range and click mapping uses this height, which is the font's line
  // height plus 2 pixels.
  return fontMetrics().height() + 2;
}

int VirtualList::visibleRows() const {
  // A viewport shorter than one row still counts as one row, so page steps never become zero.
  return std::max(1, viewport()->height() / rowHeight());
}

int VirtualList::topRow() const {
  return verticalScrollBar()->value();
}

void VirtualList::updateScrollBars() {
  const int visible = visibleRows();
  QScrollBar* v = verticalScrollBar();
  // The vertical range counts rows, not pixels: with 100 rows and 10 visible it runs from 0 to 90,
  // so the last page ends on the last row.
  v->setRange(0, std::max(0, rows_ - visible));
  v->setPageStep(visible);
  v->setSingleStep(1);
  QScrollBar* h = horizontalScrollBar();
  h->setRange(0, std::max(0, contentWidth_ - viewport()->width()));
  h->setPageStep(std::max(1, viewport()->width()));
  h->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
}

void VirtualList::reset(int rowCount) {
  rows_ = std::max(0, rowCount);
  // The old highlighted row may not exist in the new list, so the highlight is dropped.
  current_ = -1;
  updateScrollBars();
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  viewport()->update();
}

void VirtualList::setContentWidth(int pixels) {
  if (contentWidth_ == pixels) return;
  contentWidth_ = pixels;
  updateScrollBars();
  viewport()->update();
}

void VirtualList::setCurrentRow(int row) {
  if (row < -1 || row >= rows_) row = -1;
  if (current_ == row) return;
  current_ = row;
  viewport()->update();
}

void VirtualList::scrollToRow(int row, bool atTop) {
  if (row < 0 || row >= rows_) return;
  QScrollBar* v = verticalScrollBar();
  const int visible = visibleRows();
  // Example: with the top at 20 and 10 rows visible, row 35 sets the top to 26, so rows 26 to 35
  // show; a row already on view leaves the scroll where it is.
  if (atTop || row < v->value())
    v->setValue(row);
  else if (row >= v->value() + visible)
    v->setValue(row - visible + 1);
}

QRect VirtualList::rowRect(int row) const {
  const int top = topRow();
  // Rows up to top plus visibleRows count as on view, including the partly shown row below the
  // last full one, which paintEvent also draws.
  if (row < top || row >= rows_ || row > top + visibleRows()) return {};
  const int h = rowHeight();
  return QRect(0, (row - top) * h, viewport()->width(), h);
}

int VirtualList::rowAt(const QPoint& point) const {
  if (point.y() < 0) return -1;
  // The sum is done in long long so a large top row plus the offset cannot overflow; a point below
  // the last row gives -1, which choose ignores.
  const long long row = static_cast<long long>(topRow()) + point.y() / rowHeight();
  return row < rows_ ? static_cast<int>(row) : -1;
}

void VirtualList::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  const int h = rowHeight();
  const int top = topRow();
  const int last =
      static_cast<int>(std::min<long long>(rows_, static_cast<long long>(top) + visibleRows() + 1));
  const int x = -horizontalScrollBar()->value();
  const int width = std::max(contentWidth_, viewport()->width());
  const int margin = 2;
  for (int row = top; row < last; ++row) {
    const QRect r(x, (row - top) * h, width, h);
    if (row == current_) {
      p.fillRect(r, palette().brush(QPalette::Highlight));
      p.setPen(palette().color(QPalette::HighlightedText));
    } else {
      p.setPen(palette().color(QPalette::Text));
    }
    QString text;
    try {
      if (rowText) text = rowText(row);
    } catch (const std::exception&) {
      // A row that cannot be read shows empty; the list carries on.
    }
    p.drawText(r.adjusted(margin, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
  }
}

void VirtualList::choose(int row) {
  if (row < 0 || row >= rows_) return;
  // The highlight is not set here; it moves only when the owner calls setCurrentRow, as
  // ListBoxView's refresh does.
  scrollToRow(row);
  if (onRowChosen) onRowChosen(row);
}

void VirtualList::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mousePressEvent(event);
    return;
  }
  setFocus(Qt::MouseFocusReason);
  choose(rowAt(event->position().toPoint()));
}

void VirtualList::keyPressEvent(QKeyEvent* event) {
  if (rows_ == 0) {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  const int page = visibleRows();
  // With no highlighted row, keys start from the top row, and Up or Down select that row itself
  // instead of moving past it.
  const int from = current_ < 0 ? topRow() : current_;
  int to = -1;
  switch (event->key()) {
    case Qt::Key_Up:
      to = current_ < 0 ? from : from - 1;
      break;
    case Qt::Key_Down:
      to = current_ < 0 ? from : from + 1;
      break;
    case Qt::Key_PageUp:
      to = from - page;
      break;
    case Qt::Key_PageDown:
      to = static_cast<int>(std::min<long long>(INT_MAX, static_cast<long long>(from) + page));
      break;
    case Qt::Key_Home:
      to = 0;
      break;
    case Qt::Key_End:
      to = rows_ - 1;
      break;
    default:
      QAbstractScrollArea::keyPressEvent(event);
      return;
  }
  // Example: with 100 rows, the current row at 95 and 10 visible, PageDown gives 105, which is
  // clamped to 99; PageUp from row 3 gives -7, which is clamped to 0.
  choose(std::clamp(to, 0, rows_ - 1));
}

void VirtualList::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollBars();
}

void VirtualList::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    updateScrollBars();
    viewport()->update();
  }
}

void VirtualList::scrollContentsBy(int, int) {
  viewport()->update();
}

// ---- the list box's view

namespace {

// What a row shows of an entry: control bytes (a kept CR, an LF) as blanks,
// and no more of an entry than a source gives of its longest (an entry of
// the list's own is cut there as well).
constexpr std::size_t kMostShown = ListSource::kMostEntryBytes;

QString shownText(std::string entry) {
  // The entry is cut before it is scanned, and then bytes below 0x20 and DEL become spaces, so
  // each entry draws on one line.
  if (entry.size() > kMostShown) entry.resize(kMostShown);
  for (char& c : entry) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  }
  return toQString(entry);
}

class ListBoxView : public ControlView {
 public:
  ListBoxView(ListBox& m, QWidget* parent, ViewHost& host) : m_(m), w_(new VirtualList(parent)), host_(host) {
    w_->setObjectName(toQString(m.objectName()));
    w_->rowText = [this](int row) {
      // The entries may have changed since the last refresh; the view
      // catches up then.
      if (row >= m_.listCount()) return QString();
      return shownText(m_.list(row));
    };
    w_->onRowChosen = [this](int row) {
      // The index is checked again when the input runs, since the list may have shrunk by then;
      // refresh then shows whatever selection the model settled on.
      host_.userInput([this, row] {
        if (row < m_.listCount()) m_.setListIndex(row);
      });
      refresh();
    };
  }
  QWidget* widget() override { return w_.data(); }

  void refresh() override {
    VirtualList* w = w_.data();
    if (!w) return;
    if (revision_ != m_.itemsRevision()) {
      revision_ = m_.itemsRevision();
      // The row count is taken only here, so the widget never sees a count
      // that changed without a reset.
      w->reset(m_.listCount());
      // -2 matches no list index, not even -1, so the selection and the top index are pushed again
      // onto the reset widget.
      shownIndex_ = -2;
      shownTop_ = -1;
    }
    // The rows are as wide as the list's extent, and never narrower than the
    // longest entry of a source drawn in the list's own font.
    // Nothing beyond the part of an entry a row shows is ever drawn.
    const long long cell = w->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // Example: with 7-pixel digits, an extent of 300 and a longest entry of 60 bytes, the width is
    // max(300, 62*7) = 434 pixels, given that kMostShown is at least 60.
    long long width = std::min<long long>(m_.horizontalExtent(), (kMostShown + 2) * cell);
    if (const std::size_t longest = m_.longestEntry(); longest > 0)
      width = std::max(width, (static_cast<long long>(std::min(longest, kMostShown)) + 2) * cell);
    w->setContentWidth(static_cast<int>(width));
    // The selection is pushed only when the model changes it, so the user's own scrolling is not
    // undone by every refresh.
    if (shownIndex_ != m_.listIndex()) {
      shownIndex_ = m_.listIndex();
      w->setCurrentRow(shownIndex_);
      if (shownIndex_ >= 0) w->scrollToRow(shownIndex_);
    }
    if (shownTop_ != m_.topIndex()) {
      shownTop_ = m_.topIndex();
      if (shownTop_ >= 0) w->scrollToRow(shownTop_, true);
    }
    QPalette p = w->palette();
    const QColor back = toQColor(m_.backColor()), fore = toQColor(m_.foreColor());
    // The palette is replaced only when a colour differs, so refresh does not cause a palette
    // change each time it runs.
    if (p.color(QPalette::Base) != back || p.color(QPalette::Text) != fore) {
      p.setColor(QPalette::Base, back);
      p.setColor(QPalette::Active, QPalette::Text, fore);
      p.setColor(QPalette::Inactive, QPalette::Text, fore);
      w->setPalette(p);
    }
  }

 private:
  ListBox& m_;
  QPointer<VirtualList> w_;
  ViewHost& host_;
  // Starting at all ones makes the first refresh reset the widget, unless the model reports that
  // very revision.
  std::uint64_t revision_ = ~std::uint64_t{0};
  int shownIndex_ = -2;
  int shownTop_ = -1;
};

}  // namespace

std::unique_ptr<ControlView> createListBoxView(ListBox& model, QWidget* parent, ViewHost& host) {
  return std::make_unique<ListBoxView>(model, parent, host);
}

}  // namespace platform::qt
