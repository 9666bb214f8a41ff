/*
 * Answers static queries about the application by forwarding each to one process-wide
 * IApplicationInfo. The object is created on the first query and kept in a slot whose mutex covers
 * creation and replacement, but not the calls made on the object afterwards.
 */
#include "Source/Framework/Core/Infra/ApplicationInfo.h"

#include <mutex>

#include "Engine/Core/Application.h"
#include "Source/Framework/Core/Infra/AndroidApplicationInfo.h"

namespace TovelGames::Framework::Core::Infra {
namespace {

// The mutex guards the pointer, not the object it owns.
struct PlatformInfoSlot {
  std::mutex mutex;
  std::unique_ptr<IApplicationInfo> info;
};

PlatformInfoSlot& Slot() {
  // A local static is built once, on first use, even with several threads, and does not depend on
  // the initialization order of other files.
  static PlatformInfoSlot slot;
  return slot;
}

std::unique_ptr<IApplicationInfo> CreatePlatformInfo() {
  if (stavo::Application::platform() == stavo::RuntimePlatform::Android) {
    return std::make_unique<AndroidApplicationInfo>();
  }
  return std::make_unique<DefaultApplicationInfo>();
}

}  // namespace

IApplicationInfo& ApplicationInfo::GetPlatformApplicationInfo() {
  auto& slot = Slot();
  std::lock_guard lock(slot.mutex);
  // If creation throws, as Android's can, the slot stays empty and the next call tries again.
  if (!slot.info) slot.info = CreatePlatformInfo();
  return *slot.info;
}

void ApplicationInfo::SetPlatformApplicationInfo(std::unique_ptr<IApplicationInfo> info) {
  auto& slot = Slot();
  std::lock_guard lock(slot.mutex);
  // Destroys the previous object, so references obtained earlier must no longer be in use.
  slot.info = std::move(info);
}

std::string ApplicationInfo::Version() { return GetPlatformApplicationInfo().Version(); }
std::int32_t ApplicationInfo::BuildNumber() { return GetPlatformApplicationInfo().BuildNumber(); }
std::string ApplicationInfo::BundleIdentifier() { return GetPlatformApplicationInfo().BundleIdentifier(); }
Environment ApplicationInfo::Environment() { return GetPlatformApplicationInfo().Environment(); }
Mode ApplicationInfo::RunMode() { return GetPlatformApplicationInfo().RunMode(); }
std::optional<std::string> ApplicationInfo::ApplicationId() { return GetPlatformApplicationInfo().ApplicationId(); }
std::string ApplicationInfo::CurrentLocale() { return GetPlatformApplicationInfo().CurrentLocale(); }
std::int32_t ApplicationInfo::ApplicationIconBadgeNumber() {
  return GetPlatformApplicationInfo().ApplicationIconBadgeNumber();
}
void ApplicationInfo::SetApplicationIconBadgeNumber(std::int32_t number) {
  GetPlatformApplicationInfo().SetApplicationIconBadgeNumber(number);
}

}  // namespace TovelGames::Framework::Core::Infra
