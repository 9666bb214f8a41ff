/*
 * Passes each consent call from the component on to the one UsercentricsPlatform::Shared(), so
 * readiness, consents and the shown screen live there and outlast a component. The component holds
 * only the settings that Initialize copies across. A function-local reference remembers the
 * component that woke last: Awake overwrites it and OnDestroy empties it.
 */
#include "Engine/Consent/Usercentrics.h"

#include <utility>

#include "Engine/Consent/UsercentricsPlatform.h"

namespace stavo {

namespace {
Ref<Usercentrics>& CurrentInstance() {
  static Ref<Usercentrics> instance;
  return instance;
}
}  // namespace

Ref<Usercentrics> Usercentrics::Instance() { return CurrentInstance(); }

void Usercentrics::Awake() { CurrentInstance() = Ref<Usercentrics>(*this); }

void Usercentrics::OnDestroy() {
  // Only the current holder clears the reference: if A wakes, then B, destroying A leaves B as the
  // instance.
  if (CurrentInstance().Get() == this) CurrentInstance() = nullptr;
}

void Usercentrics::Initialize(ReadyCallback onSuccess, ErrorCallback onError) {
  // The three fields are copied at this moment; changing them later reaches the platform only
  // through another Initialize.
  UsercentricsPlatform::Shared().Initialize({SettingsID, RulesetID, Options}, std::move(onSuccess), std::move(onError));
}

bool Usercentrics::IsInitialized() const { return UsercentricsPlatform::Shared().IsReady(); }

void Usercentrics::ShowFirstLayer(const std::optional<UsercentricsBannerSettings>&, DismissCallback onDismiss) {
  UsercentricsPlatform::Shared().Show(UsercentricsPlatform::Layer::First, std::move(onDismiss));
}

void Usercentrics::ShowSecondLayer(const std::optional<UsercentricsBannerSettings>&, DismissCallback onDismiss) {
  UsercentricsPlatform::Shared().Show(UsercentricsPlatform::Layer::Second, std::move(onDismiss));
}

std::optional<std::vector<UsercentricsServiceConsent>> Usercentrics::GetConsents() const {
  return UsercentricsPlatform::Shared().Consents();
}

void Usercentrics::GetTCFData(const std::function<void(const std::optional<UsercentricsTCFData>&)>& callback) const {
  // Without a callback the platform is not asked, so its request count stays put.
  if (callback) callback(UsercentricsPlatform::Shared().RequestTCFData());
}

void Usercentrics::RestoreUserSession(const std::string& controllerId, ReadyCallback onSuccess, ErrorCallback onError) {
  UsercentricsPlatform::Shared().RestoreUserSession(controllerId, std::move(onSuccess), std::move(onError));
}

void Usercentrics::ClearUserSession(ReadyCallback onSuccess, ErrorCallback onError) {
  UsercentricsPlatform::Shared().ClearUserSession(std::move(onSuccess), std::move(onError));
}

}  // namespace stavo
