/*
 * Answers the compliance interface without any state beyond its two events: calls are logged,
 * callbacks run before the call returns, and queries report everything as resolved. Callers
 * therefore see the finished state even before Initialize, which only raises the events.
 */
#include "Source/Framework/Services/Compliance/Utils/MockComplianceServiceInternal.h"

#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

Core::Logging::Logger& logger() { return Core::Logging::Logger::Factory::Create<MockComplianceServiceInternal>(); }

}  // namespace

void MockComplianceServiceInternal::SetServiceProvider(std::shared_ptr<const ComplianceServiceInternalProvider>) {
  logger().Debug("SetServiceProvider");
}

void MockComplianceServiceInternal::Initialize() {
  logger().Debug("Initialize");
  // Raised inside this call, so handlers must be subscribed beforehand to hear it; later callers
  // can use the When methods, which do not depend on the events.
  onAgeGateVerified_.Raise(this);
  onAllResolved_.Raise(this);
}

void MockComplianceServiceInternal::ShowPrivacySettingsDialog(Action onDismiss) {
  logger().Debug("ShowPrivacySettingsDialog");
  if (onDismiss) onDismiss();
}

// Only logs, in line with CanShowNoticePopup answering false.
void MockComplianceServiceInternal::ShowPolicyChangeNoticePopup(ViewController) {
  logger().Debug("ShowPolicyChangeNoticePopup");
}

void MockComplianceServiceInternal::ShowSunsetPhase1NoticePopup(ViewController) {
  logger().Debug("ShowSunsetPhase1NoticePopup");
}

void MockComplianceServiceInternal::ShowSunsetPhase2NoticePopup(ViewController) {
  logger().Debug("ShowSunsetPhase2NoticePopup");
}

bool MockComplianceServiceInternal::WhenAllResolved(Action onComplete) {
  logger().Debug("WhenOnAllResolved");
  if (onComplete) onComplete();
  return true;
}

bool MockComplianceServiceInternal::WhenAgeGateVerified(Action onComplete) {
  logger().Debug("WhenAgeGateVerified");
  if (onComplete) onComplete();
  return true;
}

bool MockComplianceServiceInternal::TryGetAdapter(const std::type_info&,
                                                  std::shared_ptr<IComplianceAdapter>& adapter) const {
  // Clears whatever the caller's pointer held, so a failed lookup leaves no earlier adapter
  // behind.
  adapter.reset();
  return false;
}

}  // namespace TovelGames::Framework::Services::Compliance
