#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "Source/Framework/Services/Compliance/Adapters/IULMAdapter.h"

namespace TovelGames::Framework::Services::Compliance::Adapter {

// Runs `decide` once the ULM configurations are fetched (at once without a ULM adapter), unless the
// adapter that asked is gone by then (`alive` expired).
inline void DecideWhenULMConfigsFetched(const std::shared_ptr<IULMAdapter>& ulmAdapter, std::weak_ptr<const bool> alive,
                                        std::function<void()> decide) {
  if (!ulmAdapter) {
    decide();
    return;
  }
  ulmAdapter->WhenConfigsFetched(
      [alive = std::move(alive), decide = std::move(decide)] {
        if (!alive.expired()) decide();
      },
      false);
}

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
