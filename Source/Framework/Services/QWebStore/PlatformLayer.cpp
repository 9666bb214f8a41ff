/*
 * Connects the engine's deep links and browser to the web store client. Links that arrive while
 * the app runs become OnDeepLinkReceived events once Initialize has subscribed; the launch link is
 * read on request instead. URLs pass through MaskToken before they reach the log.
 */
#include "Source/Framework/Services/QWebStore/PlatformLayer.h"

#include "Engine/Core/Application.h"
#include "Source/Framework/Services/QWebStore/WebStoreLinks.h"

namespace TovelGames::Framework::Services::QWebStore {

StavoPlatformLayer::StavoPlatformLayer() : logger_(Core::Logging::Logger::Factory::Create("StavoPlatformLayer")) {}

void StavoPlatformLayer::Initialize() {
  logger_.Debug("Initializing...");
  // The callback holds a bare this, so the subscription must end before the object does.
  subscription_ = stavo::DeepLinks::Subscribe([this](const std::string& url) {
    logger_.Debug("DeepLink received from platform: " + MaskToken(url));
    if (OnDeepLinkReceived.Count() > 0) OnDeepLinkReceived.Raise(PlatformLayerDeepLinkReceivedEventArgs{url});
  });
}

std::optional<std::string> StavoPlatformLayer::GetColdBootDeepLink() {
  const std::string& url = stavo::DeepLinks::LaunchUrl();
  // An empty launch URL means no link.
  return url.empty() ? std::nullopt : std::optional<std::string>(url);
}

void StavoPlatformLayer::OpenURL(const std::string& url) {
  logger_.Debug("Opening the URL: " + MaskToken(url));
  stavo::Application::OpenURL(url);
}

void StavoPlatformLayer::Dispose() {
  logger_.Debug("Disposing...");
  subscription_.Reset();
}

}  // namespace TovelGames::Framework::Services::QWebStore
