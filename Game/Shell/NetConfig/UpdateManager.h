#pragma once
// Decides, from the bound NetConfigManager's required version, whether the player must update the app,
// and hands the offer to its listeners at most once per process. A provider of the scene registry.
// Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "Base/Event.h"
#include "Game/Shell/NetConfig/NetConfigManager.h"
#include "Game/Shell/Providers/Provider.h"

namespace Plovix::Shell {

class UpdateManager final : public Provider {
 public:
  // This platform's key in NetConfigManager::forceUpdateVersion.
  static constexpr std::string_view PlatformString = "Android";
  // The store's details link, followed by the app's package id.
  static constexpr std::string_view StoreDetailsLink = "https://play.google.com/store/apps/details?id=";

  UpdateManager() = default;
  UpdateManager(const UpdateManager&) = delete;
  UpdateManager& operator=(const UpdateManager&) = delete;
  ~UpdateManager() override;

  void Awake() override {}
  // Checks once, and again whenever the bound NetConfigManager fetches its configuration.
  void Start() override;
  // Leaves the configuration's fetch event, whose handler would otherwise outlive the binding.
  void Destroy() override;

  // Nothing happens unless both the required and the installed version parse and the installed one is
  // lower; the listeners then get the required version text, unless they already had the offer.
  void CheckForUpdateAvailability();
  // The app's page in the platform's app store, for the package id the build was made with.
  void OpenStorePage() const;
  // The player has been shown the offer some other way: no check notifies any more.
  void OnHandleUpdateManually() { didNotifyListeners_ = true; }

  bool isUpdateAvailable() const { return isUpdateAvailable_; }
  bool didNotifyListeners() const { return didNotifyListeners_; }

  // The handler takes the required version text.
  sys::Event<const std::string&>& OnUpdateAvailable() { return onUpdateAvailable_; }

 private:
  void LeaveFetchEvent();

  bool isUpdateAvailable_ = false;
  bool didNotifyListeners_ = false;
  sys::Event<const std::string&> onUpdateAvailable_;
  std::weak_ptr<NetConfigManager> fetchSource_;
  sys::SubscriptionId fetchSubscription_ = 0;
};

}  // namespace Plovix::Shell
