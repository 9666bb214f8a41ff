#pragma once
// Collects the gifts the CRM back end holds for the player each time the app comes back to the
// foreground. Features that deliver gifts through the back end register their source type and switch
// it on and off through the controller they get back; while any registered source is off, or while
// none is registered, the listener asks nothing. On a resume with every source on it asks for the
// gifts of all registered sources at once, then runs every registration's completer, whatever the
// outcome. Main thread only: registration, switching, the pause handler and the answer.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Source/Framework/Core/Attachment/SceneAttachment.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/CRM/ICRMService.h"

namespace TovelGames::Framework::Services::CRM {

class CRMStateListenerService final : public Core::AbstractService,
                                      public std::enable_shared_from_this<CRMStateListenerService> {
 public:
  // One registration; a source type has at most one.
  struct ServiceState {
    const std::string SourceType;
    bool IsEnabled = false;
    // May be empty.
    const std::function<void()> Completer;
  };

  // The handle a registering feature keeps. It switches the registration of its type while that
  // exists; after the type was unregistered, or the listener is gone, it changes nothing.
  class Controller {
   public:
    Controller(std::weak_ptr<CRMStateListenerService> serviceListener, std::string sourceType);

    void Enable() { Switch(true); }
    void Disable() { Switch(false); }
    const std::string& SourceType() const { return _sourceType; }

   private:
    void Switch(bool enabled) const;

    const Core::Logging::Logger* _logger;
    std::weak_ptr<CRMStateListenerService> _serviceListener;
    std::string _sourceType;
  };

  CRMStateListenerService() = default;
  ~CRMStateListenerService() override { Dispose(); }

  // Adds a switched-off registration unless the type has one (which keeps its completer).
  Controller RegisterSourceType(const std::string& sourceType, std::function<void()> completer = {});
  void UnregisterSourceType(const std::string& sourceType);

  // Listens to the app's pause changes.
  void Awake() override;
  // Stops listening; again does nothing.
  void Dispose();

 private:
  void OnPauseStateChanged(bool paused);
  // The completers of the registrations as they are now, in order; a completer may register or
  // unregister types while they run.
  void RunCompleters() const;
  ServiceState* Find(const std::string& sourceType);

  std::vector<std::shared_ptr<ServiceState>> Source;
  std::shared_ptr<ICRMService> _crmService;
  Core::SceneAttachment::PauseListener _pauseListener;
};

}  // namespace TovelGames::Framework::Services::CRM
