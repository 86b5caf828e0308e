// The view of a list view: a report of columns and rows.

#include <cstddef>
#include <cstdint>
#include <memory>

#include <QAbstractTableModel>
#include <QBrush>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTreeView>
#include <QVariant>

#include "platform/list_controls.h"
#include "platform/qt/control_parts.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace {

// ---- ListView: report view of columns and rows.

class ListViewModel : public QAbstractTableModel {
 public:
  // The model keeps only the row and column counts taken in reload; data and headerData read the
  // ListView's live items and columns and check bounds, since these may change before the next
  // reload.
  ListViewModel(ListView& m, QObject* parent) : QAbstractTableModel(parent), m_(m) {}
  // The table is flat: only the invisible root has children, so no row ever expands.
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : columns_; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    if (role == Qt::ForegroundRole) {
      const auto& columns = m_.columns();
      const auto column = static_cast<std::size_t>(index.column());
      // The text colour is set per column from that column's foreColor; a column past the list's
      // columns keeps the view's default.
      if (column < columns.size()) return QBrush(toQColor(columns[column].foreColor));
      return {};
    }
    if (role != Qt::DisplayRole) return {};
    const auto& items = m_.items();
    const auto row = static_cast<std::size_t>(index.row());
    if (row >= items.size()) return {};
    const auto& item = items[row];
    // Column 0 shows the item's text and column n shows sub-item n-1, so column 2 shows
    // subItems[1]; a missing sub-item shows empty.
    if (index.column() == 0) return toQString(item.text);
    const auto sub = static_cast<std::size_t>(index.column() - 1);
    return sub < item.subItems.size() ? toQString(item.subItems[sub]) : QString();
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    const auto& columns = m_.columns();
    const auto i = static_cast<std::size_t>(section);
    return i < columns.size() ? toQString(columns[i].text) : QVariant();
  }
  void reload() {
    // The counts change only between beginResetModel and endResetModel, so the view never reads
    // rows against a count it was not told of.
    beginResetModel();
    rows_ = m_.itemCount();
    columns_ = static_cast<int>(m_.columns().size());
    endResetModel();
  }

 private:
  ListView& m_;
  int rows_ = 0;
  int columns_ = 0;
};

class ListViewView : public ViewBase<ListView, QTreeView> {
 public:
  ListViewView(ListView& m, QWidget* parent, ViewHost& host) : ViewBase(m, new QTreeView(parent), host) {
    QTreeView* w = w_.data();
    model_ = new ListViewModel(m, w);
    w->setModel(model_);
    w->setRootIsDecorated(false);
    w->setUniformRowHeights(true);
    w->setItemsExpandable(false);
    w->setAllColumnsShowFocus(true);
    w->setSelectionBehavior(QAbstractItemView::SelectRows);
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    w->setEditTriggers(QAbstractItemView::NoEditTriggers);
    w->setSortingEnabled(false);
    w->header()->setSectionsClickable(true);
    w->header()->setStretchLastSection(false);
    QObject::connect(w->header(), &QHeaderView::sectionClicked, w,
                     [this](int column) { input([this, column] { m_.userColumnClick(column + 1); }); });
    QObject::connect(w, &QTreeView::clicked, w, [this](const QModelIndex& index) {
      if (index.isValid()) input([this, row = index.row()] { m_.userItemClick(row); });
    });
  }
  void refresh() override {
    QTreeView* w = w_.data();
    if (!w) return;
    if (revision_ != m_.itemsRevision()) {
      revision_ = m_.itemsRevision();
      // New items reset the model and size each section from its column's width through px;
      // shownSelected_ becomes -2 so the selection is applied again after the reset.
      model_->reload();
      const auto& columns = m_.columns();
      for (std::size_t i = 0; i < columns.size(); ++i)
        w->header()->resizeSection(static_cast<int>(i), px(columns[i].width));
      shownSelected_ = -2;
    }
    if (shownSelected_ != m_.selectedItem()) {
      shownSelected_ = m_.selectedItem();
      // The selection is checked against the model's cached count, since the view knows only the
      // rows the last reload reported; any other index clears the selection.
      if (shownSelected_ >= 0 && shownSelected_ < model_->rowCount({}))
        w->selectionModel()->setCurrentIndex(model_->index(shownSelected_, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      else
        w->selectionModel()->clearSelection();
    }
    setBackground(w, QPalette::Base, toQColor(m_.backColor()));
    setForeground(w, QPalette::Text, toQColor(m_.foreColor()));
  }

 private:
  ListViewModel* model_;
  // Starting at all ones makes the first refresh reload, unless the model reports that very
  // revision.
  std::uint64_t revision_ = ~std::uint64_t{0};
  int shownSelected_ = -2;
};

}  // namespace

std::unique_ptr<ControlView> makeListViewView(Control& model, QWidget* parent, ViewHost& host) {
  return makeView<ListViewView, ListView>(model, parent, host);
}

}  // namespace platform::qt
