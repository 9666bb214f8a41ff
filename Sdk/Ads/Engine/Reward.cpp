/*
 * Builds reward records from JSON text. Each text entry point parses an object first and gives
 * none if that fails, then copies members by name into a fresh record. Reward's member reader
 * serves both a top-level reward and the one nested in a reward message.
 */
#include "Sdk/Ads/Engine/Reward.h"

#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Engine/EnumUtil.h"

namespace Qalvi::QADE {

Reward Reward::CreateFromMembers(const Core::Util::LooseMap& members) {
  const AdJson::JsonFields fields(members);
  Reward reward;
  fields.Read("type", reward.type);
  fields.Read("value", reward.value);
  fields.Read("validity", reward.validity);
  fields.Read("validitySignature", reward.validitySignature);
  return reward;
}

bool Reward::HasWorth() const {
  // The presence test comes first because the comparison dereferences the type; a reward without a
  // type is worth nothing.
  return type && !Util::EnumUtil::detail::EqualIgnoringCase(*type, NO_REWARD_TYPE);
}

std::optional<Reward> Reward::CreateFromJson(std::string_view json) {
  const Core::Util::LooseMapPtr members = AdJson::ReadObject(json);
  if (!members) return std::nullopt;
  return CreateFromMembers(*members);
}

std::optional<RewardMsg> RewardMsg::CreateFromJson(std::string_view json) {
  const Core::Util::LooseMapPtr members = AdJson::ReadObject(json);
  if (!members) return std::nullopt;
  RewardMsg message;
  AdJson::JsonFields(*members).Read("impressionId", message.impressionId);
  if (const sys::Object* reward = members->Find("reward")) {
    // Two checks: the value must hold a map pointer, and that pointer must not be null. Otherwise
    // the message keeps its impression id and has no reward. An empty object does give a reward,
    // one with no fields set.
    if (const auto* rewardMembers = reward->As<Core::Util::LooseMapPtr>(); rewardMembers && *rewardMembers) {
      message.reward = Reward::CreateFromMembers(**rewardMembers);
    }
  }
  return message;
}

std::optional<RewardErrorMsg> RewardErrorMsg::CreateFromJson(std::string_view json) {
  const Core::Util::LooseMapPtr members = AdJson::ReadObject(json);
  if (!members) return std::nullopt;
  const AdJson::JsonFields fields(*members);
  RewardErrorMsg message;
  fields.Read("impressionId", message.impressionId);
  fields.Read("errorCode", message.errorCode);
  fields.Read("errorMsg", message.errorMsg);
  return message;
}

}  // namespace Qalvi::QADE
