/*
 * Answers the platform queries from public fields that a test can change at any moment, and turns
 * actions such as opening a page or quitting into no-ops.
 */
#pragma once
// A platform layer whose language and reachability a test sets; it opens and quits nothing.

#include <optional>
#include <string>
#include <string_view>

#include "Source/Framework/Services/Compliance/Platform/IPlatformLayer.h"

namespace TovelGames::Framework::Services::Compliance::Testing {

class FakePlatformLayer final : public IPlatformLayer {
 public:
  // Hands out the public field itself, so a test can raise the event that its subscribers listen
  // to.
  LanguageChangedEvent& OnSystemLanguageChanged() override { return languageChanged; }
  std::string AppName() const override { return "Plovix"; }
  std::optional<LanguageResolveData> Language() const override { return LanguageResolveData{}; }
  void Initialize(const Core::Context&) override {}
  stavo::Ref<DialogRootViewController> LoadDialogRootView() override { return {}; }
  // The output is cleared before reporting failure, so a caller never keeps a text from an earlier
  // lookup.
  bool TryLoadTextResource(std::string_view, std::optional<std::string>& text) const override {
    text.reset();
    return false;
  }
  bool IsInternetReachable() const override { return online; }
  void OpenURL(const std::string&) override {}
  void Quit() override {}
  std::string GetSystemLanguage() const override { return systemLanguage; }

  LanguageChangedEvent languageChanged;
  std::string systemLanguage = "English";
  bool online = true;
};

}  // namespace TovelGames::Framework::Services::Compliance::Testing
