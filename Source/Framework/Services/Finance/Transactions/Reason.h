#pragma once
// Why coins were credited or debited; the ledger stores the name.

#include <cstdint>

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

}  // namespace com::tovelgames::wendlow::finance::transactions
