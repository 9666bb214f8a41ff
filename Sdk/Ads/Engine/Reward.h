#pragma once
// What the engine server grants for a validated reward credit, and the native SDK's two answers to a
// credit validation: the reward of an impression, or the error that refused it. Plain records read from
// JSON by member name; a member that is missing, or of another type, leaves its field empty. Any thread.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE {

struct Reward {
  // The type of a reward that is worth nothing.
  static constexpr std::string_view NO_REWARD_TYPE = "NO_REWARD";

  Reward() = default;
  Reward(std::optional<std::string> type, std::optional<std::string> value, std::optional<std::string> validity,
         std::optional<std::string> validitySignature)
      : type(std::move(type)),
        value(std::move(value)),
        validity(std::move(validity)),
        validitySignature(std::move(validitySignature)) {}

  // A type is present and is not "NO_REWARD" in any letter case; an empty type is worth something.
  bool HasWorth() const;

  // None for a text that is not a JSON object.
  static std::optional<Reward> CreateFromJson(std::string_view json);
  // From an object's members of the same names.
  static Reward CreateFromMembers(const Core::Util::LooseMap& members);

  std::optional<std::string> type;
  std::optional<std::string> value;
  std::optional<std::string> validity;
  std::optional<std::string> validitySignature;
};

struct RewardMsg {
  // None for a text that is not a JSON object; a "reward" member that is not an object leaves none.
  static std::optional<RewardMsg> CreateFromJson(std::string_view json);

  std::optional<std::string> impressionId;
  std::optional<Reward> reward;
};

struct RewardErrorMsg {
  // None for a text that is not a JSON object.
  static std::optional<RewardErrorMsg> CreateFromJson(std::string_view json);

  std::optional<std::string> impressionId;
  std::optional<std::string> errorCode;
  std::optional<std::string> errorMsg;
};

}  // namespace Qalvi::QADE
