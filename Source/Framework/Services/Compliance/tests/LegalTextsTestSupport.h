/*
 * Lets a test drive compliance code through plain public fields on a platform object: assign a
 * language, reachability or root view, run the code, then read back how often the root view was
 * loaded. The user service answers with one constant id, and the bag factory puts it into an
 * otherwise empty provider. A localization is built from that bag together with the platform, so
 * whatever it asks of the bag besides the user service comes back null.
 */
#pragma once
// What the localization and dialog tests share: a platform layer whose language, reachability and
// root view a test scripts, a user service with a fixed id, and a service bag carrying it.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceInternalProvider.h"
#include "Source/Framework/Services/Compliance/Platform/IPlatformLayer.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::Compliance::DialogTesting {

class ScriptedPlatformLayer final : public IPlatformLayer {
 public:
  LanguageChangedEvent& OnSystemLanguageChanged() override { return languageChanged; }
  std::string AppName() const override { return appName; }
  std::optional<LanguageResolveData> Language() const override { return language; }
  void Initialize(const Core::Context&) override {}
  stavo::Ref<DialogRootViewController> LoadDialogRootView() override {
    ++rootViewLoads;
    return rootView;
  }
  // Clears the caller's optional before refusing, so an older text left in it cannot be mistaken
  // for a loaded one.
  bool TryLoadTextResource(std::string_view, std::optional<std::string>& text) const override {
    text.reset();
    return false;
  }
  bool IsInternetReachable() const override { return online; }
  void OpenURL(const std::string&) override {}
  void Quit() override {}
  std::string GetSystemLanguage() const override { return "English"; }

  LanguageChangedEvent languageChanged;
  std::string appName = "Plovix";
  // Set this before the localization's Initialize: empty, or a value flagged false, makes it start
  // in English.
  std::optional<LanguageResolveData> language;
  stavo::Ref<DialogRootViewController> rootView;
  int rootViewLoads = 0;
  bool online = true;
};

class FixedUserService final : public Core::AbstractService, public User::IUserService {
 public:
  std::string GetUserId() override { return "player-42"; }
  bool IsFirstInstall() override { return false; }
  void Delete() override {}
};

inline std::shared_ptr<const ComplianceServiceInternalProvider> BagWithUser() {
  // The arguments are positional: the user service is the fourth of eleven, and moving it would
  // fill another service's slot.
  return std::make_shared<ComplianceServiceInternalProvider>(nullptr, nullptr, nullptr,
                                                             std::make_shared<FixedUserService>(), nullptr, nullptr,
                                                             nullptr, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace TovelGames::Framework::Services::Compliance::DialogTesting
