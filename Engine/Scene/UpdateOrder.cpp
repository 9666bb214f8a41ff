/*
 * Keeps entries_ sorted so that Remove can find a component by binary search, while additions
 * gather unsorted in added_ until Merge.
 */
#include "Engine/Scene/UpdateOrder.h"

#include <algorithm>

#include "Engine/Scene/Component.h"

namespace stavo {

// Lower priorities come first: -1 runs before 0, and equal priorities fall back to creation order.
bool UpdateOrder::Before(const Entry& a, const Entry& b) {
  return a.priority != b.priority ? a.priority < b.priority : a.creationIndex < b.creationIndex;
}

void UpdateOrder::Add(Component& component, int priority) {
  added_.push_back({priority, component.CreationIndex(), &component});
}

void UpdateOrder::Remove(const Component& component, int priority) {
  const Entry key{priority, component.CreationIndex(), nullptr};
  const auto at = std::lower_bound(entries_.begin(), entries_.end(), key, Before);
  if (at != entries_.end() && at->component == &component) {
    // Only the pointer is cleared; the sort keys stay, so the list remains ordered and indexes do
    // not shift under a running walk.
    at->component = nullptr;
    hasHoles_ = true;
    return;
  }
  std::erase_if(added_, [&](const Entry& entry) { return entry.component == &component; });
}

void UpdateOrder::Merge() {
  if (added_.empty()) return;
  std::sort(added_.begin(), added_.end(), Before);
  const auto middle = static_cast<std::ptrdiff_t>(entries_.size());
  entries_.insert(entries_.end(), added_.begin(), added_.end());
  // Both halves are sorted already, so merging them suffices.
  std::inplace_merge(entries_.begin(), entries_.begin() + middle, entries_.end(), Before);
  added_.clear();
}

void UpdateOrder::Compact() {
  if (!hasHoles_) return;
  std::erase_if(entries_, [](const Entry& entry) { return entry.component == nullptr; });
  hasHoles_ = false;
}

}  // namespace stavo
