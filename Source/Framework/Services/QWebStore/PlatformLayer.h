#pragma once
// What the web store client needs of the platform: the link the app was launched with, the links that
// open it while it runs, and the browser. IPlatformLayer is the seam; StavoPlatformLayer is the engine's
// (DeepLinks and Application::OpenURL). Main thread. Logs at Debug, a URL always with its "token" value
// masked: the URL opened carries the player's JWT and stays whole.

#include <optional>
#include <string>

#include "Base/Event.h"
#include "Engine/Core/DeepLinks.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Services::QWebStore {

struct PlatformLayerDeepLinkReceivedEventArgs {
  std::string Url;
};

class IPlatformLayer {
 public:
  virtual ~IPlatformLayer() = default;

  sys::Event<const PlatformLayerDeepLinkReceivedEventArgs&> OnDeepLinkReceived;

  // Starts hearing the platform's links.
  virtual void Initialize() = 0;
  // None when the app was launched without a link.
  virtual std::optional<std::string> GetColdBootDeepLink() = 0;
  virtual void OpenURL(const std::string& url) = 0;
  // Stops hearing them.
  virtual void Dispose() = 0;
};

class StavoPlatformLayer final : public IPlatformLayer {
 public:
  StavoPlatformLayer();

  void Initialize() override;
  std::optional<std::string> GetColdBootDeepLink() override;
  void OpenURL(const std::string& url) override;
  void Dispose() override;

 private:
  Core::Logging::Logger& logger_;
  stavo::DeepLinkSubscription subscription_;
};

}  // namespace TovelGames::Framework::Services::QWebStore
