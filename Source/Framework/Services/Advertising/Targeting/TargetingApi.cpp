#include "Source/Framework/Services/Advertising/Targeting/TargetingApi.h"

#include "Base/Exception.h"

namespace TovelGames::Framework::Services::Advertising::Targeting {

// The service is only checked: every call goes to the adapter.
TargetingApi::TargetingApi(AdvertisingService* service, std::shared_ptr<ITargetingApi> internalAdapter)
    : _internalAdapter(std::move(internalAdapter)) {
  if (service == nullptr) throw sys::ArgumentNullException("service");
  if (!_internalAdapter) throw sys::ArgumentNullException("internalAdapter");
}

}  // namespace TovelGames::Framework::Services::Advertising::Targeting
