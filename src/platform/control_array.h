#pragma once
// Control arrays: controls of one name told apart by an index.

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/vb.h"

namespace platform {

class Screen;

// Indexed control array with its own bounds; elements may be sparse
// (for example elements 0 to 5, 7 and 8). Every index is range-checked.
template <class T>
class ControlArray {
 public:
  ControlArray(Screen* s, const std::string& name, int lbound, int ubound) {
    for (int i = lbound; i <= ubound; ++i) add(s, name, i);
  }
  ControlArray(Screen* s, const std::string& name, std::initializer_list<int> indices) {
    for (int i : indices) add(s, name, i);
  }
  // Throws RunError(9) when no element has that index.
  T& operator[](int i) {
    T* p = find(i);
    if (!p) throw RunError(err::Subscript, "Subscript out of range");
    return *p;
  }
  const T& operator[](int i) const { return const_cast<ControlArray*>(this)->operator[](i); }
  bool contains(int i) const { return const_cast<ControlArray*>(this)->find(i) != nullptr; }
  int lbound() const { return items_.empty() ? 0 : items_.front()->index(); }
  int ubound() const { return items_.empty() ? -1 : items_.back()->index(); }
  std::size_t size() const { return items_.size(); }
  // Elements in index order.
  auto begin() { return Deref{items_.begin()}; }
  auto end() { return Deref{items_.end()}; }

 private:
  struct Deref {
    typename std::vector<std::unique_ptr<T>>::iterator it;
    T& operator*() const { return **it; }
    Deref& operator++() {
      ++it;
      return *this;
    }
    bool operator!=(const Deref& o) const { return it != o.it; }
  };
  void add(Screen* s, const std::string& name, int i) { items_.push_back(std::make_unique<T>(s, name, i)); }
  T* find(int i) {
    if (items_.empty()) return nullptr;
    int first = items_.front()->index();
    int pos = i - first;
    if (pos >= 0 && pos < static_cast<int>(items_.size()) && items_[pos]->index() == i)
      return items_[pos].get();
    for (auto& p : items_)
      if (p->index() == i) return p.get();
    return nullptr;
  }
  std::vector<std::unique_ptr<T>> items_;
};

}  // namespace platform
