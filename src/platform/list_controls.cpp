/*
 * Implements list-style controls. ListItems keeps item texts and 32-bit item data in two parallel
 * vectors and rejects a bad index with run error 381. ComboBox and ListBox each hold a ListItems
 * and a selection index, where -1 means none, and shift that index when an item is inserted before
 * it. A ListBox can instead read its entries from a ListSource. ListView keeps columns and items
 * and can re-sort on every change. Every state change calls changed(); selections fire click
 * events through runEvent.
 */
#include "platform/list_controls.h"

#include <algorithm>
#include <utility>

#include "platform/number_reading.h"
#include "platform/run_event.h"

namespace platform {

// ---- ListItems

void ListItems::check(int i) const {
  // Valid indices run from 0 to listCount() - 1.
  if (i < 0 || i >= listCount()) throw RunError(381, "Invalid property array index");
}

void ListItems::addItem(std::string_view text, int index) {
  // A negative or too-large index appends. With three items, addItem("x", 5) adds item 3. Each
  // item gets data 0, so both vectors stay the same length.
  if (index < 0 || index >= listCount()) {
    items_.emplace_back(text);
    data_.push_back(0);
  } else {
    items_.insert(items_.begin() + index, std::string(text));
    data_.insert(data_.begin() + index, 0);
  }
}

void ListItems::clear() {
  items_.clear();
  data_.clear();
}

const std::string& ListItems::list(int i) const {
  check(i);
  return items_[static_cast<std::size_t>(i)];
}

std::int32_t ListItems::itemData(int i) const {
  check(i);
  return data_[static_cast<std::size_t>(i)];
}

void ListItems::setItemData(int i, std::int32_t v) {
  check(i);
  data_[static_cast<std::size_t>(i)] = v;
}

// ---- ComboBox

ComboBox::ComboBox(Screen* s, std::string name, int index)
    : Control(s, ControlKind::ComboBox, std::move(name), index) {
  setBackColor(color::WindowBackground);
}

void ComboBox::setText(std::string_view v) {
  // Setting the same text again does nothing and fires no event.
  if (text_ == v) return;
  text_.assign(v);
  // The selection follows the text when it names an entry.
  const auto& items = items_.items();
  // Exact, case-sensitive match: the first entry equal to the text is selected; if none matches,
  // the index becomes -1.
  auto it = std::find(items.begin(), items.end(), text_);
  listIndex_ = it == items.end() ? -1 : static_cast<int>(it - items.begin());
  changed();
  runEvent(onChange, "change");
}

void ComboBox::setListIndex(int i) {
  // -1 is allowed and clears the selection and the text; anything else outside the list gives run
  // error 380.
  if (i < -1 || i >= items_.listCount()) throw RunError(380, "Invalid property value");
  if (i == -1) {
    // Clearing when nothing is selected and the text is empty does nothing; clearing never fires a
    // click.
    if (listIndex_ == -1 && text_.empty()) return;
    listIndex_ = -1;
    text_.clear();
    changed();
    return;
  }
  // Re-selecting the same entry still fires click; only changed() is skipped.
  bool same = listIndex_ == i && text_ == items_.list(i);
  listIndex_ = i;
  text_ = items_.list(i);
  if (!same) changed();
  runEvent(onClick, "click");
}

void ComboBox::addItem(std::string_view text, int index) {
  items_.addItem(text, index);
  // An insert at or before the selection shifts it, so it stays on its item: with selection 2,
  // inserting at 1 gives 3. An append never shifts it, since the selection is always below the old
  // count.
  if (index >= 0 && listIndex_ >= index) ++listIndex_;
  changed();
}

void ComboBox::clear() {
  items_.clear();
  listIndex_ = -1;
  // Clearing the list of an editable combo box also empties its text.
  text_.clear();
  changed();
}

void ComboBox::setItemData(int i, std::int32_t v) {
  items_.setItemData(i, v);
}

// ---- ListBox

ListBox::ListBox(Screen* s, std::string name, int index)
    : Control(s, ControlKind::ListBox, std::move(name), index) {
  setBackColor(color::WindowBackground);
}

void ListBox::itemsChanged() {
  // Counts every change to the items; each one also calls changed().
  ++itemsRevision_;
  changed();
}

void ListBox::addItem(std::string_view text, int index) {
  items_.addItem(text, index);
  if (index >= 0 && listIndex_ >= index) ++listIndex_;
  itemsChanged();
}

void ListBox::clear() {
  items_.clear();
  listIndex_ = -1;
  topIndex_ = 0;
  itemsChanged();
}

int ListBox::listCount() const {
  // With a source, the count and the entries come from it, and the own items are not read.
  return source_ ? source_->count() : items_.listCount();
}

std::string ListBox::list(int i) const {
  if (!source_) return items_.list(i);
  // Same bounds and error as ListItems::check.
  if (i < 0 || i >= source_->count()) throw RunError(381, "Invalid property array index");
  return source_->entry(i);
}

void ListBox::setItemData(int i, std::int32_t v) {
  items_.setItemData(i, v);
}

void ListBox::setListIndex(int i) {
  if (i < -1 || i >= listCount()) throw RunError(380, "Invalid property value");
  // Re-selecting the current index does nothing; selecting none (-1) fires no click.
  if (listIndex_ == i) return;
  listIndex_ = i;
  changed();
  if (i >= 0) runEvent(onClick, "click");
}

void ListBox::setSource(const ListSource* source) {
  // Only a different source resets the selection to none and scrolls to the top.
  if (source_ == source) return;
  source_ = source;
  sourceChanged();
}

void ListBox::sourceChanged() {
  listIndex_ = -1;
  topIndex_ = 0;
  itemsChanged();
}

// ---- ListView

ListView::ListView(Screen* s, std::string name, int index)
    : Control(s, ControlKind::ListView, std::move(name), index) {
  setBackColor(color::WindowBackground);
}

void ListView::itemsChanged() {
  ++itemsRevision_;
  changed();
}

void ListView::addColumn(std::string_view text, int width, bool numeric) {
  columns_.push_back({std::string(text), width, numeric});
  itemsChanged();
}

void ListView::setColumnForeColor(int column, OleColor color) {
  // Error 35600 for a column outside those added.
  if (column < 0 || column >= static_cast<int>(columns_.size())) throw RunError(35600, "Index out of bounds");
  OleColor& c = columns_[static_cast<std::size_t>(column)].foreColor;
  if (c == color) return;
  c = color;
  itemsChanged();
}

int ListView::addItem(std::string_view text, std::vector<std::string> subItems, std::string key) {
  items_.push_back({std::string(text), std::move(subItems), std::move(key)});
  // A sorted view re-sorts after every add.
  if (sorted_) sortNow();
  itemsChanged();
  return static_cast<int>(items_.size()) - 1;
}

void ListView::setItems(std::vector<Item> items) {
  items_ = std::move(items);
  // The selection is dropped before sorting, so the new items start unselected.
  selected_ = -1;
  if (sorted_) sortNow();
  itemsChanged();
}

void ListView::clearItems() {
  items_.clear();
  selected_ = -1;
  itemsChanged();
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity)
void ListView::sortNow() {
  const std::size_t n = items_.size();
  if (n < 2) return;
  // A key of 0 or less sorts by the item text. A key k of 1 or more sorts by sub-item k-1, and an
  // item without one sorts as empty text.
  const auto cell = [this](const Item& it) -> const std::string& {
    if (sortKey_ <= 0) return it.text;
    static const std::string empty;
    const auto k = static_cast<std::size_t>(sortKey_ - 1);
    return k < it.subItems.size() ? it.subItems[k] : empty;
  };
  // Numeric only when column sortKey_ exists and is marked numeric; the cell is then read with
  // readNumber.
  const bool numeric = sortKey_ >= 0 && sortKey_ < static_cast<int>(columns_.size()) &&
                       columns_[static_cast<std::size_t>(sortKey_)].numeric;
  // Every key is worked out once: a number, or the text in capitals.
  std::vector<double> numbers;
  std::vector<std::string> texts;
  if (numeric) {
    numbers.reserve(n);
    for (const Item& it : items_) numbers.push_back(readNumber(cell(it)));
  } else {
    texts.reserve(n);
    for (const Item& it : items_) {
      std::string t = cell(it);
      // Only ASCII letters are folded, and the comparison is by unsigned byte, so "apple" and
      // "APPLE" compare equal.
      for (char& c : t)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
      texts.push_back(std::move(t));
    }
  }
  const auto less = [&](std::size_t a, std::size_t b) {
    if (numeric) return numbers[a] < numbers[b];
    return std::lexicographical_compare(
        texts[a].begin(), texts[a].end(), texts[b].begin(), texts[b].end(),
        [](char p, char q) { return static_cast<unsigned char>(p) < static_cast<unsigned char>(q); });
  };
  std::vector<std::size_t> order(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = i;
  // Order 0 sorts ascending; any other value sorts descending by swapping the arguments. In both
  // cases the stable sort keeps equal keys in their previous order.
  if (sortOrder_ == 0)
    std::stable_sort(order.begin(), order.end(), less);
  else
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return less(b, a); });
  std::vector<Item> sorted;
  sorted.reserve(n);
  int selected = -1;
  // The selection follows its item: a selected item 0 that sorts to place 2 leaves the selection
  // at 2.
  for (std::size_t i = 0; i < n; ++i) {
    // The selection stays on its item.
    if (static_cast<int>(order[i]) == selected_) selected = static_cast<int>(i);
    sorted.push_back(std::move(items_[order[i]]));
  }
  items_ = std::move(sorted);
  selected_ = selected;
}

void ListView::sortBy(int key, int order) {
  // From now on, items are also re-sorted whenever they are added or replaced.
  sorted_ = true;
  sortKey_ = key;
  sortOrder_ = order;
  sortNow();
  itemsChanged();
}

void ListView::setSelectedItem(int i) {
  if (i < -1 || i >= itemCount()) throw RunError(35600, "Index out of bounds");
  set(selected_, i);
}

void ListView::userColumnClick(int column) {
  // A disabled list view ignores user clicks.
  if (!enabled()) return;
  if (onColumnClick) runEvent([&] { onColumnClick(column); }, "column click");
}

void ListView::userItemClick(int item) {
  if (!enabled()) return;
  // Selects first, so an out-of-range item throws before the event runs.
  setSelectedItem(item);
  if (onItemClick) runEvent([&] { onItemClick(item); }, "item click");
}

}  // namespace platform
