#pragma once
// Why coins were credited or debited; the ledger stores the name.

#include <array>
#include <cstdint>
#include <vector>

#include "Source/Framework/Core/Extensions/EnumMembers.h"

namespace com::tovelgames::wendlow::finance::transactions {

enum class Reason : std::int32_t {
  INVALID = 0,
  INITIAL = 1,
  SPENT = 2,
  PURCHASE = 3,
  ZEROBALANCE = 4,
  SCORE_REWARD = 5,
  VIDEO_REWARD = 6,
  LEVEL_UP = 7,
};

class Transaction;

struct ReasonExtensions {
  // A unique reason appears at most once in a ledger: only INITIAL.
  static bool IsUnique(Reason reason) { return reason == Reason::INITIAL; }
  // The reason is not unique, or no transaction of the list has it.
  static bool IsAvailable(Reason reason, const std::vector<Transaction>& list);
};

}  // namespace com::tovelgames::wendlow::finance::transactions

namespace TovelGames::Framework::Core {

template <>
struct EnumMembers<com::tovelgames::wendlow::finance::transactions::Reason> {
  using Type = com::tovelgames::wendlow::finance::transactions::Reason;
  static constexpr std::array<EnumMember<Type>, 8> list{{
      {Type::INVALID, "INVALID"},
      {Type::INITIAL, "INITIAL"},
      {Type::SPENT, "SPENT"},
      {Type::PURCHASE, "PURCHASE"},
      {Type::ZEROBALANCE, "ZEROBALANCE"},
      {Type::SCORE_REWARD, "SCORE_REWARD"},
      {Type::VIDEO_REWARD, "VIDEO_REWARD"},
      {Type::LEVEL_UP, "LEVEL_UP"},
  }};
};

}  // namespace TovelGames::Framework::Core
