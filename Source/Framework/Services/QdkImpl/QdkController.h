#pragma once
// The persistent engine object that drives the SDK's application lifecycle: frames, pause, focus and
// quit. Forwards nothing until it is given a container.

#include <memory>

#include "Engine/Scene/Component.h"
#include "Sdk/Core/Qdk/Qdk.h"

namespace TovelGames::Framework::Services::QdkImpl {

class QdkController final : public stavo::Component {
 public:
  void SetQdk(std::shared_ptr<Qalvi::Core::Util::Qdk> qdk) { _qdkInstance = std::move(qdk); }

  // Survives scene loads.
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  // Losing focus pauses, regaining it resumes.
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  template <class Forward>
  void ToProducer(Forward&& forward) const;

  std::shared_ptr<Qalvi::Core::Util::Qdk> _qdkInstance;
};

}  // namespace TovelGames::Framework::Services::QdkImpl
