#pragma once
// The debug menu's player-id labels: the game's player id as the ad engine's user context holds it,
// and the native SDK's anonymous player id, each "N/A" when there is none. Written once when the
// component wakes and not refreshed; the facade must exist by then. The scene owns the labels and
// gives them at construction. Main thread.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/TextLabel.h"
#include "Sdk/Ads/Engine/UserContext.h"

namespace Qalvi::QADE::DebugMenu {

class QADEPlayerIdManager final : public stavo::Component {
 public:
  static constexpr std::string_view SNID_18 = "18";
  static constexpr std::string_view NOT_APPLICABLE = "N/A";

  QADEPlayerIdManager(stavo::Ref<stavo::TextLabel> playerIdText, stavo::Ref<stavo::TextLabel> anonymousQidText)
      : playerIdText_(std::move(playerIdText)), anonymousQidText_(std::move(anonymousQidText)) {}

  // "18:" and the player id; "N/A" without a context or with a blank id.
  static std::string PlayerIdSetByGame(const UserContext* userContext);
  // "N/A" in place of a blank value.
  static void SetLabelText(const stavo::Ref<stavo::TextLabel>& label, const std::optional<std::string>& value);

 protected:
  void Awake() override;

 private:
  stavo::Ref<stavo::TextLabel> playerIdText_;
  stavo::Ref<stavo::TextLabel> anonymousQidText_;
};

}  // namespace Qalvi::QADE::DebugMenu
