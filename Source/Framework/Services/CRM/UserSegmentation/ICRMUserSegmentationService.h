#pragma once
// The player's CRM user segments: fetched from the maker's CRM back end on request, the last answer kept
// in memory. Main thread: every callback runs there, once.

#include <functional>
#include <string>
#include <vector>

#include "Source/Framework/Core/Services/IService.h"

namespace TovelGames::Framework::Services::CRM::UserSegmentation {

class ICRMUserSegmentationService : public virtual Core::IService {
 public:
  using Callback = std::function<void()>;

  // Throws TVException 60400001 without an error callback and sends nothing; without a success
  // callback runs the error callback at once instead.
  virtual void FetchUserSegments(Callback successCallback, Callback errorCallback) = 0;
  // A copy of the last fetched segments; empty before the first successful fetch.
  virtual std::vector<std::string> GetUserSegments() = 0;
};

}  // namespace TovelGames::Framework::Services::CRM::UserSegmentation
