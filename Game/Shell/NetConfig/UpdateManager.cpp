/*
 * Compares the required version with the installed one at Start and again on each fetch event.
 * Start, Destroy and the destructor all drop the subscription through LeaveFetchEvent, so at most
 * one is held. didNotifyListeners_ ends further offers, whether set by a raise or by
 * OnHandleUpdateManually.
 */
#include "Game/Shell/NetConfig/UpdateManager.h"

#include <optional>

#include "Engine/Core/Application.h"
#include "Game/Shell/NetConfig/DottedVersion.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"

namespace Plovix::Shell {
namespace {

bool IsUnreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// A package id is plain in practice; anything else must not change the link's meaning.
std::string EncodeQueryValue(std::string_view value) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : value) {
    if (IsUnreserved(c)) {
      encoded += c;
    } else {
      // Unsigned, so that a byte above 0x7F still gives table indexes from 0 to 15. For example
      // '/' is 0x2F and becomes "%2F".
      const auto byte = static_cast<unsigned char>(c);
      encoded += '%';
      encoded += Hex[byte >> 4];
      encoded += Hex[byte & 0x0F];
    }
  }
  return encoded;
}

}  // namespace

// The handler captures this, so it has to be gone before the object is, even if Destroy was not
// called.
UpdateManager::~UpdateManager() { LeaveFetchEvent(); }

void UpdateManager::Start() {
  CheckForUpdateAvailability();
  // Drops the subscription of an earlier Start, which would otherwise leave two handlers.
  LeaveFetchEvent();
  const std::shared_ptr<NetConfigManager> config = PlovixServiceProvider::GetService<NetConfigManager>();
  if (!config) return;
  fetchSubscription_ = config->OnFetchConfig().Subscribe([this] { CheckForUpdateAvailability(); });
  fetchSource_ = config;
}

void UpdateManager::Destroy() { LeaveFetchEvent(); }

void UpdateManager::LeaveFetchEvent() {
  // Held weakly: if the manager is gone, its event went with it and there is nothing to leave. The
  // reset below makes repeated calls harmless.
  if (const std::shared_ptr<NetConfigManager> source = fetchSource_.lock()) {
    source->OnFetchConfig().Unsubscribe(fetchSubscription_);
  }
  fetchSource_.reset();
}

void UpdateManager::CheckForUpdateAvailability() {
  const std::shared_ptr<NetConfigManager> config = PlovixServiceProvider::GetService<NetConfigManager>();
  if (!config) return;
  // Kept in a local because entry and requiredText point into this map until the raise.
  const NetConfigManager::ForceUpdateVersions versions = config->forceUpdateVersion();
  const auto entry = versions.find(std::string(PlatformString));
  if (entry == versions.end()) return;
  const std::string& requiredText = entry->second;
  const std::optional<DottedVersion> required = DottedVersion::Parse(requiredText);
  const std::optional<DottedVersion> installed =
      DottedVersion::Parse(TovelGames::Framework::Core::Infra::ApplicationInfo::Version());
  if (!required || !installed) return;
  // Numbers are compared from the left, so "1.9.3" is lower than "1.10" because 9 < 10. Equal
  // versions need no update.
  if (!(*installed < *required) || didNotifyListeners_) return;
  isUpdateAvailable_ = true;
  // With nobody listening the offer does not count as given, and a later check can still deliver
  // it.
  if (onUpdateAvailable_.Count() == 0) return;
  onUpdateAvailable_.Raise(requiredText);
  didNotifyListeners_ = true;
}

void UpdateManager::OpenStorePage() const {
  const std::string packageId = TovelGames::Framework::Core::Infra::ApplicationInfo::BundleIdentifier();
  stavo::Application::OpenURL(std::string(StoreDetailsLink) + EncodeQueryValue(packageId));
}

}  // namespace Plovix::Shell
