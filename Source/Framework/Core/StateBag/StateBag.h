/*
 * Keeps the flags as bits of one integer and compares it with the union of the listed members to
 * learn when all have arrived. AddFlag sets the bits, raises the per-flag event and then checks
 * for completion, which raises the second event once. The two waiting methods either run their
 * callback at once or subscribe to one of these events. After completion the flags are frozen
 * until Reset.
 */
#pragma once
// Readiness flags of a flags enumeration over std::uint32_t whose members are single bits (plus zero);
// the enumeration lists its members through EnumMembers.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "Base/Exception.h"
#include "Base/TypeName.h"
#include "Source/Framework/Core/Extensions/EnumMembers.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/StateBag/IStateBag.h"

namespace TovelGames::Framework::Core {

template <ListedEnum T>
class StateBag : public IStateBag<T> {
 public:
  // sys::Exception when T is not over std::uint32_t, has a member of several bits, or no non-zero member.
  explicit StateBag(T initialState) {
    if (!std::is_same_v<std::underlying_type_t<T>, std::uint32_t>) throw sys::Exception("Enum should be extended from uint.");
    std::uint32_t complete = 0;
    for (const auto& member : EnumMembers<T>::list) {
      const auto bits = Bits(member.value);
      // Clearing the lowest set bit must leave nothing: 4 & 3 is 0 and passes, 6 & 5 is 4 and
      // throws. Zero passes too, since 0 & anything is 0.
      if ((bits & (bits - 1)) != 0) throw sys::Exception("Please use power of two values including zero on your Enum.");
      complete |= bits;
    }
    if (complete == 0) throw sys::Exception("Please provide an enum that has at least power of two integer value.");
    state_ = initialState_ = Bits(initialState);
    completeState_ = complete;
    Log().Debug("Initiating the state bag with initials: {0} ({1}) Max={2}", initialState, state_, completeState_);
    // Silent, because nobody can have subscribed during construction; a complete initial state
    // only sets isAllResolved_.
    CheckCompletion(true);
  }

  sys::Event<IStateBagBase&, T>& OnResolved() override { return onResolved_; }
  sys::Event<IStateBagBase&>& OnAllResolved() override { return onAllResolved_; }

  bool HasFlag(T flag) const override { return (state_ & Bits(flag)) == Bits(flag); }

  void AddFlag(T flag) override {
    // A repeated flag raises nothing. The zero member counts as set in every state, so adding it
    // ends here too.
    if (HasFlag(flag)) return;
    state_ |= Bits(flag);
    // The bits are stored first, so handlers already see the flag. If a handler adds the last
    // missing flag, the nested call completes the bag and the check below finds nothing left to
    // do.
    onResolved_.Raise(*this, flag);
    CheckCompletion(false);
  }

  void RemoveFlag(T flag) override {
    if (isAllResolved_ || !HasFlag(flag)) return;
    state_ &= ~Bits(flag);
  }

  std::vector<T> GetRemainingFlags() const override {
    std::vector<T> remaining;
    for (const auto& member : EnumMembers<T>::list) {
      // Zero is skipped because it can never be missing.
      if (Bits(member.value) != 0 && !HasFlag(member.value)) remaining.push_back(member.value);
    }
    std::sort(remaining.begin(), remaining.end(), [](T a, T b) { return Bits(a) < Bits(b); });
    return remaining;
  }

  std::optional<std::string> DumpRemainingFlags() const override {
    std::string names;
    for (T flag : GetRemainingFlags()) {
      if (!names.empty()) names += ", ";
      names += NameOf(flag);
    }
    if (names.empty()) return std::nullopt;
    return names;
  }

  bool IsAllResolved() const override { return isAllResolved_; }

  bool WhenResolved(T flag, std::function<void()> onResolved) override {
    if (HasFlag(flag)) {
      if (onResolved) onResolved();
      return true;
    }
    // The id exists only after Subscribe returns, while the handler needs it to unsubscribe
    // itself; the shared holder lets it be filled in afterwards.
    auto subscription = std::make_shared<sys::SubscriptionId>();
    *subscription = onResolved_.Subscribe([this, flag, subscription, onResolved](IStateBagBase&, T raised) {
      if (raised != flag) return;
      // Unsubscribed before the callback runs, so a flag added again from inside it cannot call it
      // twice.
      onResolved_.Unsubscribe(*subscription);
      if (onResolved) onResolved();
    });
    return false;
  }

  bool WhenAllResolved(std::function<void()> onResolved) override {
    if (isAllResolved_) {
      if (onResolved) onResolved();
      return true;
    }
    onAllResolved_.SubscribeOnce([onResolved](IStateBagBase&) {
      if (onResolved) onResolved();
    });
    return false;
  }

  void Reset() override {
    isAllResolved_ = false;
    state_ = initialState_;
  }

 private:
  static std::uint32_t Bits(T flag) { return static_cast<std::uint32_t>(flag); }

  static std::string NameOf(T flag) {
    for (const auto& member : EnumMembers<T>::list) {
      if (member.value == flag) return std::string(member.name);
    }
    return std::to_string(Bits(flag));
  }

  static Logging::Logger::Adhoc Log() {
    static const Logging::Logger::Adhoc logger = [] {
      // Keeps the part after the last dot. Without a dot, rfind gives npos and npos + 1 wraps to
      // 0, which keeps the whole name.
      const auto typeName = sys::TypeName<T>();
      return Logging::Logger::Factory::Create("StateBag." + typeName.substr(typeName.rfind('.') + 1)).AdhocOnly();
    }();
    return logger;
  }

  void CheckCompletion(bool silent) {
    // With members 1, 2 and 4 the complete value is 7, and every state lacking one of them is
    // smaller, such as 6 without 1.
    if (isAllResolved_ || state_ < completeState_) return;
    // Set before the event is raised, so handlers see the bag as resolved and cannot trigger a
    // second completion.
    isAllResolved_ = true;
    if (silent) return;
    Log().Debug("Resolving the state. Current={0} Max={1}", state_, completeState_);
    onAllResolved_.Raise(*this);
  }

  std::uint32_t state_ = 0;
  std::uint32_t initialState_ = 0;
  std::uint32_t completeState_ = 0;
  bool isAllResolved_ = false;
  sys::Event<IStateBagBase&, T> onResolved_;
  sys::Event<IStateBagBase&> onAllResolved_;
};

}  // namespace TovelGames::Framework::Core
