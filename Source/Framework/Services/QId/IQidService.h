#pragma once
// The player's id in the parent company's network (the Qid), mapped once from the install's user id.

#include <functional>
#include <optional>
#include <string>

#include "Base/Tasks/Task.h"
#include "Source/Framework/Core/Services/IService.h"

namespace TovelGames::Framework::Services::QId {

class IQidService : public virtual Core::IService {
 public:
  using SuccessCallback = std::function<void(const std::string& qid)>;
  using ErrorCallback = std::function<void()>;

  // Either callback may be absent. A known Qid is given before the call returns.
  virtual void Get(SuccessCallback successCallback, ErrorCallback errorCallback) = 0;
  // None when the mapping failed.
  virtual sys::Task<std::optional<std::string>> GetAsync() = 0;
};

}  // namespace TovelGames::Framework::Services::QId
