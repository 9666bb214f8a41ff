#pragma once
// The parent company's gateway as the rest of the system asks it for the device's location.

#include <functional>
#include <memory>

#include "Base/Tasks/Task.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiError.h"
#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/QApi/Responses/QApiResponses.h"

namespace TovelGames::Framework::Services::QApi {

class IQApiService : public virtual Core::IService {
 public:
  template <class TResponse>
  using OnSuccess = std::function<void(std::shared_ptr<TResponse> response)>;
  using OnFail = std::function<void(const Core::Network::URApiError& error)>;
  template <class TResponse>
  using ResponseTask = sys::Task<std::shared_ptr<TResponse>>;

  // Gives up after 3 s. The first accepted answer is kept for the process and served to every later call.
  virtual void GetLocation(OnSuccess<QGetLocationResponse> onSuccess, OnFail onFail) = 0;
  virtual ResponseTask<QGetLocationResponse> GetLocationAsync() = 0;
  // As GetLocation, waiting up to 20 s.
  virtual void GetLocationInsistent(OnSuccess<QGetLocationResponse> onSuccess, OnFail onFail) = 0;
  virtual ResponseTask<QGetLocationResponse> GetLocationInsistentAsync() = 0;
};

}  // namespace TovelGames::Framework::Services::QApi
