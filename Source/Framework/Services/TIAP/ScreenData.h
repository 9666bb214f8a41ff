#pragma once
// The back end's purchase-screening verdict, as the store reads it and as it is kept between runs.

#include <cstdint>
#include <string>

#include "Base/Flags.h"
#include "Source/Framework/Core/Infra/SerializableBaseObject.h"

namespace TovelGames::Framework::Services::TIAP {

enum class BlockingFeatures : std::int32_t { Allowed = 0, IAP = 1, LootBox = 2 };

SYS_FLAGS(BlockingFeatures)

class ScreenData final : public Core::Infra::SerializableBaseObject {
 public:
  ScreenData() = default;
  ScreenData(bool allowed, BlockingFeatures blockingFeatures)
      : ScreenAllowed(allowed), BlockingFeatures(blockingFeatures) {}

  bool ScreenAllowed = false;
  TIAP::BlockingFeatures BlockingFeatures = TIAP::BlockingFeatures::Allowed;

  bool IsIAPBlocked() const { return !ScreenAllowed || HasFlag(BlockingFeatures, BlockingFeatures::IAP); }
  bool IsLootBoxBlocked() const { return !ScreenAllowed || HasFlag(BlockingFeatures, BlockingFeatures::LootBox); }

  // For logs: "ScreenData(ScreenAllowed=True, BlockingFeatures=IAP, LootBox)".
  std::string ToString() const;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

}  // namespace TovelGames::Framework::Services::TIAP
