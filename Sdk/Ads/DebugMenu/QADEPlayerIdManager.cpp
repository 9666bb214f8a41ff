#include "Sdk/Ads/DebugMenu/QADEPlayerIdManager.h"

#include "Base/WhiteSpace.h"
#include "Sdk/Ads/Integration/QADEManager.h"
#include "Sdk/Ads/Native/NativeInterface.h"

namespace Qalvi::QADE::DebugMenu {
std::string QADEPlayerIdManager::PlayerIdSetByGame(const UserContext* userContext) {
  const auto playerId = userContext ? userContext->PlayerId() : std::nullopt;
  if (sys::IsNullOrWhiteSpace(playerId)) return std::string(NOT_APPLICABLE);
  return std::string(SNID_18) + ":" + *playerId;
}

void QADEPlayerIdManager::SetLabelText(const stavo::Ref<stavo::TextLabel>& label,
                                       const std::optional<std::string>& value) {
  if (label) label->SetText(sys::IsNullOrWhiteSpace(value) ? std::string(NOT_APPLICABLE) : *value);
}

void QADEPlayerIdManager::Awake() {
  const auto facade = QADEManager::Instance();
  const auto context = facade ? facade->qadeContext() : nullptr;
  const auto user = context ? context->UserContext() : nullptr;
  SetLabelText(playerIdText_, PlayerIdSetByGame(user.get()));
  const bool engineSide = facade && facade->IsStavoQade();
  SetLabelText(anonymousQidText_, engineSide ? std::optional<std::string>() : NativeInterface::getAnonymousQid());
}

}  // namespace Qalvi::QADE::DebugMenu
