#pragma once
// The compliance layer's platform over the engine: system language and its legal-text language,
// the dialog root view from the UI template "Compliance", text resources, reachability, links and
// quitting. Main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Base/Event.h"
#include "Engine/Core/SystemLanguage.h"
#include "Engine/Scene/Prefab.h"
#include "Engine/Scene/Ref.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Platform/StavoPlatformBroadcaster.h"
#include "Source/Framework/Services/Compliance/Platform/IPlatformLayer.h"

namespace TovelGames::Framework::Services::Compliance {

class StavoPlatformLayer final : public IPlatformLayer {
 public:
  enum class ScreenOrientation { Portrait, Landscape };

  using SystemLanguageSource = std::function<stavo::SystemLanguage()>;
  // The UI templates by name; none when there is no such template.
  using TemplateSource = std::function<std::optional<stavo::Prefab>(std::string_view name)>;

  static constexpr std::string_view TemplateName = "Compliance";
  static constexpr std::string_view EventSystemTemplateName = "EventSystem";
  // Above everything else on screen.
  static constexpr std::int16_t DefaultCanvasSortingOrder = 32767;

  // The engine's system language and its template resources unless told otherwise.
  StavoPlatformLayer();
  StavoPlatformLayer(SystemLanguageSource systemLanguage, TemplateSource templates);
  ~StavoPlatformLayer() override;
  StavoPlatformLayer(const StavoPlatformLayer&) = delete;
  StavoPlatformLayer& operator=(const StavoPlatformLayer&) = delete;

  LanguageChangedEvent& OnSystemLanguageChanged() override { return onSystemLanguageChanged_; }
  std::string AppName() const override;
  std::optional<LanguageResolveData> Language() const override { return language_; }
  void Initialize(const Core::Context& context) override;
  stavo::Ref<DialogRootViewController> LoadDialogRootView() override;
  bool TryLoadTextResource(std::string_view path, std::optional<std::string>& text) const override;
  bool IsInternetReachable() const override;
  void OpenURL(const std::string& url) override;
  void Quit() override;
  std::string GetSystemLanguage() const override;

  // As read by Initialize.
  std::int16_t CanvasSortingOrder() const { return canvasSortingOrder_; }
  ScreenOrientation Orientation() const { return orientation_; }

 private:
  static Core::Logging::Logger& logger();
  void ReadCanvasSortingOrder(const Core::Context& context);
  void SetSystemLanguage(stavo::SystemLanguage language);
  void StopListeningToResume();
  void EnsureEventSystem() const;

  SystemLanguageSource systemLanguage_;
  TemplateSource templates_;
  LanguageChangedEvent onSystemLanguageChanged_;
  std::optional<LanguageResolveData> language_;
  std::optional<stavo::SystemLanguage> currentNative_;
  std::int16_t canvasSortingOrder_ = DefaultCanvasSortingOrder;
  ScreenOrientation orientation_ = ScreenOrientation::Portrait;
  stavo::Ref<Core::StavoPlatformBroadcaster> platformBroadcaster_;
  std::optional<sys::SubscriptionId> resumeSubscription_;
};

}  // namespace TovelGames::Framework::Services::Compliance
