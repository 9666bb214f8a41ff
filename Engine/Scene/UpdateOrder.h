#pragma once
// The components in update order: by update priority, then creation order. Additions wait until the
// next Merge, removals leave a hole until the next Compact, so the order can be walked while callbacks
// add and destroy components.

#include <cstdint>
#include <vector>

namespace stavo {

class Component;

class UpdateOrder {
 public:
  void Add(Component& component, int priority);
  // `priority` must be the one the component was added with.
  void Remove(const Component& component, int priority);
  void Merge();
  void Compact();

  template <class F>
  void ForEach(F&& visit) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (Component* component = entries_[i].component) visit(*component);
    }
  }

 private:
  struct Entry {
    int priority;
    std::uint64_t creationIndex;
    Component* component;
  };
  static bool Before(const Entry& a, const Entry& b);

  std::vector<Entry> entries_;
  std::vector<Entry> added_;
  bool hasHoles_ = false;
};

}  // namespace stavo
