#pragma once
// Once the attribution SDK knows its device id, hands it to the maker's analytics: an
// "appsflyer_id_mapping" once-only request and the attribution id itself. Retried on the frame
// schedule until the id is known; once per process.

#include <atomic>
#include <string>

#include "Source/Framework/Core/Tasks/FrameControlledTaskRunnableAbstract.h"

namespace TovelGames::Framework::Services::Analytics {

class SendAppsFlyerAttributionIdToTorvaneTask final : public Core::FrameControlledTaskRunnableAbstract {
 public:
  // Set once the id was handed over in this process.
  static std::atomic<bool> _sentOnceToken;

  std::string Subject() const override { return "Sending Attribution ID from AppsFlyer to Torvane"; }
  Core::FrameControlledTaskExecutionState Run() override;
};

}  // namespace TovelGames::Framework::Services::Analytics
