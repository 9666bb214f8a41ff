/*
 * Holds one process-wide atomic pointer to the active platform, null at first and never owned.
 */
#include "Engine/Social/SocialPlatform.h"

#include <atomic>

namespace stavo {
namespace {

std::atomic<ISocialPlatform*> gActive{nullptr};

}  // namespace

ISocialPlatform* Social::Active() { return gActive; }

void Social::SetActive(ISocialPlatform* platform) { gActive = platform; }

}  // namespace stavo
