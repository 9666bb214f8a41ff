#pragma once
// The engine-side implementation has no custom content: this loader stands in the facade's slot table
// so that the game's calls succeed, and never loads, reports or raises anything. Its events keep their
// subscribers like any event. Main thread, like every ad object.

#include <optional>
#include <string>

#include "Sdk/Ads/Engine/CustomContentLoader.h"

namespace Qalvi::QADE {

class StavoQadeCustomContentLoader final : public CustomContentLoader {
 public:
  using CustomContentLoader::Dispose;

  std::optional<std::string> SlotName() const override { return std::nullopt; }
  void loadCustomContent(const std::optional<std::string>& /*adSlotName*/) override {}
  // No items, no error.
  ContentLoadedEventArgs CreateCustomContent(const std::optional<std::string>& /*message*/) override { return {}; }

 protected:
  void Dispose(bool /*disposing*/) override {}
};

}  // namespace Qalvi::QADE
