#pragma once
// What the engine's own parts need of the facade, which sits above them (Sdk/Ads/Integration): the
// persistent object that hosts their frame routines, the environment the game gave it and its current
// engine context. The facade installs a lookup of the registered facade when it wakes; without a lookup,
// or while no facade is registered, Current() answers none and the parts act as without a facade.
// Main thread only. The engine owns the facade; nobody keeps what Current() answers beyond one call.

#include <functional>
#include <memory>

#include "Engine/Scene/Component.h"
#include "Sdk/Ads/Engine/QADEConstants.h"
#include "Sdk/Ads/Engine/QadeContext.h"

namespace Qalvi::QADE {

class IAdEngineFacade {
 public:
  using Lookup = std::function<IAdEngineFacade*()>;

  virtual ~IAdEngineFacade() = default;

  // The component on the facade's persistent object.
  virtual stavo::Component& RoutineHost() = 0;
  virtual QAPEnvironment GetEnvironment() const = 0;
  virtual std::shared_ptr<QadeContext> qadeContext() const = 0;

  static void InstallLookup(Lookup lookup);
  // The registered facade, or none.
  static IAdEngineFacade* Current();
};

}  // namespace Qalvi::QADE
