/*
 * Pairs a Facebook user with a score, which is 0 until one is given.
 */
#pragma once

#include <cstdint>

#include "Source/Framework/Services/Social/Facebook/FacebookModel.h"

namespace TovelGames::Framework::Services::Social::Facebook {

struct ScoredFBUser : FBUser {
  std::int64_t Score = 0;
};

}  // namespace TovelGames::Framework::Services::Social::Facebook
