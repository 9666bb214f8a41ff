#pragma once
// A Qid service that answers at once: the Qid it holds, or a failure when it holds none.

#include <optional>
#include <string>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/QId/IQidService.h"

namespace TovelGames::Framework::Services::QApi::Testing {

class ScriptedQidService : public Core::AbstractService, public QId::IQidService {
 public:
  std::optional<std::string> qid = "Q";

  void Get(SuccessCallback onSuccess, ErrorCallback onError) override {
    if (qid) {
      if (onSuccess) onSuccess(*qid);
    } else if (onError) {
      onError();
    }
  }
  sys::Task<std::optional<std::string>> GetAsync() override { return sys::Task<>::FromResult(qid); }
};

}  // namespace TovelGames::Framework::Services::QApi::Testing
