// Lets the framework's attribution adapter put this game's scene component on its object.

#include <string>
#include <utility>

#include "Base/TypeRegistry.h"
#include "Game/Shell/Attribution/AppsFlyerSceneComponent.h"
#include "Source/Framework/Services/Analytics/AppsFlyerSceneComponentInstaller.h"

namespace Plovix::Shell {
namespace {

using Installer = TovelGames::Framework::Services::Analytics::AppsFlyerSceneComponentInstaller;

// Runs the setup in a fixed order and returns the callbacks through which the SDK's texts reach
// the component.
stavo::AppsFlyerCallbacks Install(stavo::SceneObject& object, Installer::AdapterHandle adapter,
                                  std::function<void()> onInitialize) {
  // The adapter and the start action are set before the component is added, because its Start
  // raises the event once and then clears it.
  AppsFlyerSceneComponent::SetAdapter(std::move(adapter));
  AppsFlyerSceneComponent::AddOnInitialize(std::move(onInitialize));
  const stavo::Ref<AppsFlyerSceneComponent> component = object.AddComponent<AppsFlyerSceneComponent>();
  using Callback = void (AppsFlyerSceneComponent::*)(std::string);
  // Wraps a member function so that it holds a reference, not a bare pointer: a text that arrives
  // after the component is gone is dropped.
  const auto forward = [component](Callback callback) {
    return [component, callback](std::string text) {
      if (AppsFlyerSceneComponent* receiver = component.Get()) (receiver->*callback)(std::move(text));
    };
  };
  // The members are filled by position and share one signature, so a swapped pair would still
  // compile.
  return stavo::AppsFlyerCallbacks{forward(&AppsFlyerSceneComponent::onConversionDataSuccess),
                                   forward(&AppsFlyerSceneComponent::onConversionDataFail),
                                   forward(&AppsFlyerSceneComponent::onAppOpenAttribution),
                                   forward(&AppsFlyerSceneComponent::onAppOpenAttributionFailure)};
}

// Built during static initialization. The operation is registered under the installer's own type
// and operation names, and Install has to keep matching Installer::Signature.
const sys::TypeRegistrar kRegistration([](sys::TypeRegistry& registry) {
  registry.RegisterStaticOperation<Installer::Signature>(std::string(Installer::TypeName),
                                                         std::string(Installer::OperationName), Install);
});

}  // namespace
}  // namespace Plovix::Shell

// Referred to by the link option that keeps this registration in every program.
extern "C" void plovix_shell_appsflyer_scene_component_registration() {}
