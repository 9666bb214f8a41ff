#include "Source/Framework/Services/Compliance/Platform/StavoPlatformLayer.h"

#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Host/Engine.h"
#include "Engine/Host/Screen.h"
#include "Engine/Scene/World.h"
#include "Engine/Templates/TemplateResources.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Source/Framework/Core/AppLifeCycle/AppLifeCycleManager.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogRootViewController.h"
#include "Source/Framework/Services/Compliance/Platform/StavoPlatformExtension.h"

namespace TovelGames::Framework::Services::Compliance {

StavoPlatformLayer::StavoPlatformLayer()
    : StavoPlatformLayer(&stavo::Application::systemLanguage, &stavo::TemplateResources::Load) {}

StavoPlatformLayer::StavoPlatformLayer(SystemLanguageSource systemLanguage, TemplateSource templates)
    : systemLanguage_(std::move(systemLanguage)), templates_(std::move(templates)) {}

StavoPlatformLayer::~StavoPlatformLayer() { StopListeningToResume(); }

Core::Logging::Logger& StavoPlatformLayer::logger() {
  return Core::Logging::Logger::Factory::Create<StavoPlatformLayer>();
}

std::string StavoPlatformLayer::AppName() const { return stavo::Application::productName(); }

void StavoPlatformLayer::Initialize(const Core::Context& context) {
  ReadCanvasSortingOrder(context);
  orientation_ =
      stavo::Screen::width() > stavo::Screen::height() ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
  StopListeningToResume();
  resumeSubscription_ = Core::AppLifeCycleManager::Instance().OnResume().Subscribe(
      [this](Core::LifeCycleEventSender) { SetSystemLanguage(systemLanguage_()); });
  platformBroadcaster_ = Core::StavoPlatformBroadcaster::Initialize();
  SetSystemLanguage(systemLanguage_());
}

void StavoPlatformLayer::ReadCanvasSortingOrder(const Core::Context& context) {
  using Keys = ComplianceServiceConsts::Context;
  canvasSortingOrder_ = DefaultCanvasSortingOrder;
  if (!context.ContainsData(Keys::Name, Keys::KeyUICanvasSortingOrder)) return;
  const sys::Object value = context.GetData(Keys::Name, Keys::KeyUICanvasSortingOrder);
  if (const std::int16_t* order = value.As<std::int16_t>()) {
    canvasSortingOrder_ = *order;
    logger().Debug("Compliance Canvas Sorting Order will be overriden to = {0}", canvasSortingOrder_);
    return;
  }
  logger().Error("Context data to override Sorting Order is not in data type short. Using default value.");
}

void StavoPlatformLayer::SetSystemLanguage(stavo::SystemLanguage language) {
  if (currentNative_ == language) return;
  const bool hadLanguage = currentNative_.has_value();
  currentNative_ = language;
  LanguageResolveData resolved;
  resolved.IsResolved = StavoPlatformExtension::TryGetLocalizationName(language, resolved.Name);
  language_ = resolved;
  if (!hadLanguage) return;
  onSystemLanguageChanged_.Raise(resolved);
}

void StavoPlatformLayer::StopListeningToResume() {
  if (!resumeSubscription_) return;
  Core::AppLifeCycleManager::Instance().OnResume().Unsubscribe(*resumeSubscription_);
  resumeSubscription_.reset();
}

namespace {

// A fresh copy of the named template, or none (logged at Fatal) when it is missing or fails to build.
stavo::Ref<stavo::SceneObject> InstantiateTemplate(const StavoPlatformLayer::TemplateSource& templates,
                                                   std::string_view name, const Core::Logging::Logger& logger) {
  const std::optional<stavo::Prefab> prefab = templates(name);
  if (!prefab) {
    logger.Fatal("The UI template '{0}' cannot be loaded.", std::string(name));
    return {};
  }
  try {
    return prefab->Instantiate(stavo::Engine::Current().GetWorld(), {}, {});
  } catch (const std::exception& error) {
    logger.Fatal("The UI template '{0}' cannot be instantiated: {1}", std::string(name), std::string(error.what()));
    return {};
  }
}

}  // namespace

stavo::Ref<DialogRootViewController> StavoPlatformLayer::LoadDialogRootView() {
  const stavo::Ref<stavo::SceneObject> root = InstantiateTemplate(templates_, TemplateName, logger());
  if (!root) return {};
  stavo::Ref<DialogRootViewController> controller = root->GetComponent<DialogRootViewController>();
  if (!controller) {
    logger().Fatal("The top object of the UI template '{0}' has no DialogRootViewController.",
                   std::string(TemplateName));
    return {};
  }
  root->SetActive(false);
  controller->SetSortingOrder(canvasSortingOrder_);
  if (const stavo::Ref<stavo::SceneObject> canvas = controller->MainCanvas()) {
    if (stavo::Ref<stavo::CanvasScaler> scaler = canvas->GetComponentInChildren<stavo::CanvasScaler>(true)) {
      scaler->SetReferenceResolution(orientation_ == ScreenOrientation::Landscape ? stavo::Vector2{1920, 1080}
                                                                                  : stavo::Vector2{1080, 1920});
    }
  }
  EnsureEventSystem();
  return controller;
}

void StavoPlatformLayer::EnsureEventSystem() const {
  if (stavo::EventSystem::current()) return;
  if (!InstantiateTemplate(templates_, EventSystemTemplateName, logger())) {
    logger().Fatal("There is no UI event system: the compliance UI will not be interactive.");
  }
}

bool StavoPlatformLayer::TryLoadTextResource(std::string_view path, std::optional<std::string>& text) const {
  text = stavo::Engine::Current().GetResources().LoadText(path);
  return text.has_value();
}

bool StavoPlatformLayer::IsInternetReachable() const {
  // The broadcaster is persistent, but an engine that ended took it along: ask the current one.
  if (const Core::StavoPlatformBroadcaster* broadcaster = platformBroadcaster_.Get()) {
    return broadcaster->IsInternetReachable();
  }
  return Core::StavoPlatformBroadcaster::Initialize()->IsInternetReachable();
}

void StavoPlatformLayer::OpenURL(const std::string& url) { stavo::Application::OpenURL(url); }

void StavoPlatformLayer::Quit() { stavo::Application::Quit(); }

std::string StavoPlatformLayer::GetSystemLanguage() const { return std::string(stavo::ToString(systemLanguage_())); }

}  // namespace TovelGames::Framework::Services::Compliance
