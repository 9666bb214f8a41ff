#pragma once
// A set of readiness flags seen without its flag type: whether all have arrived, and waiting for that.

#include <functional>
#include <optional>
#include <string>

#include "Base/Event.h"

namespace TovelGames::Framework::Core {

class IStateBagBase {
 public:
  virtual ~IStateBagBase() = default;

  // Raised with the bag once per transition from open to all resolved.
  virtual sys::Event<IStateBagBase&>& OnAllResolved() = 0;
  virtual bool IsAllResolved() const = 0;
  // True after running `onResolved` at once when all are resolved; else false, and it runs then.
  virtual bool WhenAllResolved(std::function<void()> onResolved) = 0;
  // The names of the missing flags joined by ", "; none when none is missing.
  virtual std::optional<std::string> DumpRemainingFlags() const = 0;
  // Back to the initial flags; subscribers stay.
  virtual void Reset() = 0;
};

}  // namespace TovelGames::Framework::Core
