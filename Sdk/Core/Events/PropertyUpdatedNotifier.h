#pragma once
// One property-updated event for its owner, and an assignment that raises it only when the value
// really changed. Handlers run directly on the raising thread: a throwing handler reaches the caller
// and the later handlers do not run (the field is updated already).

#include "Base/Event.h"

namespace Qalvi::Core::Util {

template <class TProp>
class PropertyUpdatedEventArgs final {
 public:
  explicit PropertyUpdatedEventArgs(TProp property) : property_(property) {}
  TProp Property() const { return property_; }

 private:
  TProp property_;
};

template <class TProp>
class PropertyUpdatedNotifier final {
 public:
  using PropertyUpdatedEvent =
      sys::Event<const PropertyUpdatedNotifier& /*sender*/, const PropertyUpdatedEventArgs<TProp>&>;

  PropertyUpdatedNotifier() = default;
  PropertyUpdatedNotifier(const PropertyUpdatedNotifier&) = delete;
  PropertyUpdatedNotifier& operator=(const PropertyUpdatedNotifier&) = delete;

  // Subscribing and unsubscribing are safe from any thread.
  PropertyUpdatedEvent& PropertyUpdated() { return propertyUpdated_; }

  // Stores `value` in `current` and raises the event, unless the two are equal (then false).
  template <class TType>
  bool TryNotifyPropertyUpdated(TType& current, const TType& value, TProp property) {
    if (current == value) return false;
    current = value;
    NotifyPropertyUpdated(property);
    return true;
  }

  void NotifyPropertyUpdated(TProp property) {
    if (propertyUpdated_.Count() == 0) return;
    propertyUpdated_.Raise(*this, PropertyUpdatedEventArgs<TProp>(property));
  }

 private:
  PropertyUpdatedEvent propertyUpdated_;
};

}  // namespace Qalvi::Core::Util
