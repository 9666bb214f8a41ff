#pragma once
// The consent-management SDK's engine component. The SDK reaches its native part only through the
// component that woke last (Instance); set the settings and options before Initialize, which hands
// them to the native part. Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Consent/UsercentricsTypes.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"

namespace stavo {

class Usercentrics final : public Component {
 public:
  using ReadyCallback = std::function<void(const UsercentricsReadyStatus&)>;
  using ErrorCallback = std::function<void(const std::string&)>;
  using DismissCallback = std::function<void(const UsercentricsConsentUserResponse&)>;

  // The SDK's singleton; gone before a component woke and once it is destroyed.
  static Ref<Usercentrics> Instance();

  std::string SettingsID;
  std::optional<std::string> RulesetID;
  UsercentricsOptions Options;

  // May throw synchronously.
  void Initialize(ReadyCallback onSuccess, ErrorCallback onError);
  bool IsInitialized() const;
  void ShowFirstLayer(const std::optional<UsercentricsBannerSettings>& bannerSettings, DismissCallback onDismiss);
  void ShowSecondLayer(const std::optional<UsercentricsBannerSettings>& bannerSettings, DismissCallback onDismiss);
  std::optional<std::vector<UsercentricsServiceConsent>> GetConsents() const;
  void GetTCFData(const std::function<void(const std::optional<UsercentricsTCFData>&)>& callback) const;
  void RestoreUserSession(const std::string& controllerId, ReadyCallback onSuccess, ErrorCallback onError);
  void ClearUserSession(ReadyCallback onSuccess, ErrorCallback onError);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace stavo
