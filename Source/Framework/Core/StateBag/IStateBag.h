#pragma once
// A set of readiness flags of one flags enumeration.

#include <functional>
#include <vector>

#include "Source/Framework/Core/StateBag/IStateBagBase.h"

namespace TovelGames::Framework::Core {

template <class T>
class IStateBag : public virtual IStateBagBase {
 public:
  // Raised with the bag and the flag as AddFlag was given it.
  virtual sys::Event<IStateBagBase&, T>& OnResolved() = 0;
  virtual bool HasFlag(T flag) const = 0;
  virtual void AddFlag(T flag) = 0;
  virtual void RemoveFlag(T flag) = 0;
  virtual std::vector<T> GetRemainingFlags() const = 0;
  // True after running `onResolved` at once when `flag` is set; else false, and it runs when AddFlag
  // is given exactly `flag`.
  virtual bool WhenResolved(T flag, std::function<void()> onResolved) = 0;
};

}  // namespace TovelGames::Framework::Core
