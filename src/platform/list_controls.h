#pragma once
// List controls: combo box, list box and list view, the entries they hold,
// and the source a list box shows entries from instead of holding them.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "platform/vb.h"

namespace platform {

// Shared list storage of combo and list boxes: entries with item data.
class ListItems {
 public:
  void addItem(std::string_view text, int index = -1);
  void clear();
  int listCount() const { return static_cast<int>(items_.size()); }
  const std::string& list(int i) const;  // throws RunError(9) outside the list
  std::int32_t itemData(int i) const;
  void setItemData(int i, std::int32_t v);
  void reserve(std::size_t n) {
    items_.reserve(n);
    data_.reserve(n);
  }
  const std::vector<std::string>& items() const { return items_; }

 private:
  void check(int i) const;
  std::vector<std::string> items_;
  std::vector<std::int32_t> data_;
};

// Editable combo box (style 0): its text need not be in the list.
class ComboBox : public Control {
 public:
  ComboBox(Screen* s, std::string name, int index = -1);
  const std::string& text() const { return text_; }
  // Code or typing: fires Change when the text differs.
  void setText(std::string_view v);
  int listIndex() const { return listIndex_; }
  // Selecting an entry (code or user) sets the text and fires Click; -1 deselects.
  void setListIndex(int i);

  void addItem(std::string_view text, int index = -1);
  void clear();
  int listCount() const { return items_.listCount(); }
  const std::string& list(int i) const { return items_.list(i); }
  std::int32_t itemData(int i) const { return items_.itemData(i); }
  void setItemData(int i, std::int32_t v);
  const std::vector<std::string>& items() const { return items_.items(); }

  std::function<void()> onChange;

 private:
  std::string text_;
  int listIndex_ = -1;
  ListItems items_;
};

// Entries a list box shows from elsewhere instead of holding them: a store of
// millions of records hands out one entry at a time, so the list keeps no
// copy and a view builds text only for the rows it shows.
class ListSource {
 public:
  // An entry is at most this many bytes: a longer one is given, shown and
  // measured by its first part, so no entry costs more memory than this.
  static constexpr std::size_t kMostEntryBytes = std::size_t{64} << 10;

  virtual ~ListSource() = default;
  virtual std::int32_t count() const = 0;
  // Entry i (0 <= i < count()) as bytes, at most kMostEntryBytes of them.
  virtual std::string entry(std::int32_t i) const = 0;
  // Bytes of the longest entry as entry() gives it.
  virtual std::size_t longestEntry() const = 0;
};

class ListBox : public Control {
 public:
  ListBox(Screen* s, std::string name, int index = -1);
  void addItem(std::string_view text, int index = -1);
  void clear();
  void reserve(std::size_t n) { items_.reserve(n); }
  int listCount() const;
  // Entry i; throws RunError(381) outside the list.
  std::string list(int i) const;
  std::int32_t itemData(int i) const { return items_.itemData(i); }
  void setItemData(int i, std::int32_t v);
  int listIndex() const { return listIndex_; }
  // Selecting an entry (code or user) fires Click.
  void setListIndex(int i);
  int topIndex() const { return topIndex_; }
  void setTopIndex(int i) { set(topIndex_, i); }
  // Scroll width in pixels (the list's horizontal extent).
  int horizontalExtent() const { return horizontalExtent_; }
  void setHorizontalExtent(int px) { set(horizontalExtent_, px); }
  // Bumped on every change of the entries, so a view refreshes only then.
  std::uint64_t itemsRevision() const { return itemsRevision_; }

  // Shows the entries of `source` (which outlives this list) instead of its
  // own; null goes back to its own. Entries added by addItem are then
  // unreachable until the source is removed.
  void setSource(const ListSource* source);
  // The source's entries changed (cleared or loaded anew): the selection and
  // the scroll position start again from the top.
  void sourceChanged();
  // Bytes of the longest entry of a source, 0 for a list of its own entries.
  std::size_t longestEntry() const { return source_ ? source_->longestEntry() : 0; }

 private:
  void itemsChanged();
  ListItems items_;
  const ListSource* source_ = nullptr;
  int listIndex_ = -1;
  int topIndex_ = 0;
  int horizontalExtent_ = 0;
  std::uint64_t itemsRevision_ = 0;
};

// Report-style list view: column headers, rows of text with sub-items.
// Sorting is stable; a column compares as numbers or as text regardless of
// case. Each column has one text colour for all its cells.
class ListView : public Control {
 public:
  struct Column {
    std::string text;
    int width = 1440;  // twips
    // Sorts by the number its cells begin with (readNumber), not as text.
    bool numeric = false;
    OleColor foreColor = color::ControlText;
  };
  struct Item {
    std::string text;
    std::vector<std::string> subItems;
    std::string key;
  };
  ListView(Screen* s, std::string name, int index = -1);
  std::vector<Column>& columns() { return columns_; }
  const std::vector<Column>& columns() const { return columns_; }
  void addColumn(std::string_view text, int width, bool numeric = false);
  // The text colour of every cell of column `column` (0 the item text).
  void setColumnForeColor(int column, OleColor color);
  const std::vector<Item>& items() const { return items_; }
  int addItem(std::string_view text, std::vector<std::string> subItems = {}, std::string key = {});
  // Replaces every item at once, sorted once when sorting is on.
  void setItems(std::vector<Item> items);
  void clearItems();
  int itemCount() const { return static_cast<int>(items_.size()); }
  bool sorted() const { return sorted_; }
  int sortKey() const { return sortKey_; }
  // 0 ascending, 1 descending.
  int sortOrder() const { return sortOrder_; }
  // Sorting on, by `key` in `order` (0 ascending, 1 descending), in one sort.
  void sortBy(int key, int order);
  int selectedItem() const { return selected_; }
  void setSelectedItem(int i);
  std::function<void(int column)> onColumnClick;  // 1-based column
  std::function<void(int item)> onItemClick;
  void userColumnClick(int column);
  void userItemClick(int item);
  std::uint64_t itemsRevision() const { return itemsRevision_; }

 private:
  void sortNow();
  void itemsChanged();
  std::vector<Column> columns_;
  std::vector<Item> items_;
  bool sorted_ = false;
  int sortKey_ = 0;
  int sortOrder_ = 0;
  int selected_ = -1;
  std::uint64_t itemsRevision_ = 0;
};

}  // namespace platform
