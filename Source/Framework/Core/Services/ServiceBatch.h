#pragma once
// The services one LoadServices call loads, keyed by the type each is registered under, in
// insertion order:  ServiceBatch().Add<IPersistencyService>(persistency).Add<IUserService>(user)

#include <concepts>
#include <memory>
#include <utility>

#include "Base/OrderedMap.h"
#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Core/Services/ServiceKey.h"

namespace TovelGames::Framework::Core {

class ServiceBatch {
 public:
  using Entries = sys::OrderedMap<ServiceKey, std::shared_ptr<IService>>;

  // Throws the duplicate-key sys::ArgumentException for a key added before.
  template <class TInterface, class TImpl>
    requires std::derived_from<TInterface, IService> && std::derived_from<TImpl, TInterface>
  ServiceBatch& Add(std::shared_ptr<TImpl> instance) {
    entries_.Add(ServiceKey::Of<TInterface>(), std::shared_ptr<IService>(std::move(instance)));
    return *this;
  }

  const Entries& Services() const { return entries_; }

 private:
  Entries entries_;
};

}  // namespace TovelGames::Framework::Core
