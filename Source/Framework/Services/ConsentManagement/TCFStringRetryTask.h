#pragma once
// Asks the consent-management service for the consent string once a second of frame time until it
// arrives or the attempts run out; the completion runs exactly once. A service that has gone away
// counts as no string.

#include <cstdint>
#include <functional>
#include <memory>

#include "Source/Framework/Core/Tasks/FrameControlledTaskRunnableAbstract.h"
#include "Source/Framework/Services/ConsentManagement/ICMPBase.h"

namespace TovelGames::Framework::Services::ConsentManagement {

class TCFStringRetryTask final : public Core::FrameControlledTaskRunnableAbstract,
                                 public std::enable_shared_from_this<TCFStringRetryTask> {
 public:
  // maxRetryCount below 1 counts as 1. Made with std::make_shared.
  TCFStringRetryTask(std::weak_ptr<ICMPBase> service, ICMPBase::Completion onComplete, std::int32_t maxRetryCount);

  std::string Subject() const override { return "TCFStringRetryTask"; }
  Core::FrameControlledTaskOptions Options() const override {
    return Core::FrameControlledTaskOptions::TimeBasedExecution;
  }
  std::optional<std::vector<std::int64_t>> GetIteratorThresholdList() const override {
    return std::vector<std::int64_t>{1};
  }
  Core::FrameControlledTaskExecutionState Run() override;

 private:
  void OnChecked(bool found, bool lastAttempt);
  void Complete(bool found);

  std::weak_ptr<ICMPBase> service_;
  ICMPBase::Completion onComplete_;
  std::int32_t maxRetryCount_;
  std::int32_t retryCount_ = 0;
  bool inProgress_ = false;
  bool completed_ = false;
};

}  // namespace TovelGames::Framework::Services::ConsentManagement
