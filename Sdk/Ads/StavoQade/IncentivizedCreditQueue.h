#pragma once
// The engine-side credit queue: every credit a rewarded ad earned is stored (PendingCreditStorage) and
// announced on Credit::CreditAvailable at once, then again on every pass (at Start and after each
// retry interval) until the game has processed it, or until it has been announced as often as the
// retry limit allows: then it is reported one last time and dropped. Each raised announcement count is
// stored at once, so the limit holds across restarts. Validation goes to the engine server as a
// completeActivity request and ends in exactly one of the credit's two handlers.
//
// Interval and limit come from the init configuration ("incentivizedCreditRetryInterval", seconds,
// default 300; "incentivizedCreditRetryLimit", default 10), read as whole numbers in any numeric form.
// Main thread: its timer runs there. Hold it by a shared pointer: credits keep it weakly.

#include <cstdint>
#include <memory>
#include <string_view>

#include "Sdk/Ads/Engine/IReportService.h"
#include "Sdk/Ads/Engine/InitializationConfiguration.h"
#include "Sdk/Ads/Engine/TaskDelayer.h"
#include "Sdk/Ads/StavoQade/IIncentivizedCreditQueue.h"
#include "Sdk/Ads/StavoQade/PendingCreditStorage.h"

namespace Qalvi::QADE {

class IncentivizedCreditQueue final : public IIncentivizedCreditQueue,
                                      public std::enable_shared_from_this<IncentivizedCreditQueue> {
 public:
  static constexpr std::string_view INC_CREDIT_RETRY_INTERVAL = "incentivizedCreditRetryInterval";
  static constexpr std::string_view INC_CREDIT_RETRY_LIMIT = "incentivizedCreditRetryLimit";
  static constexpr std::int32_t DEFAULT_RETRY_INTERVAL_SECONDS = 300;
  static constexpr std::int32_t DEFAULT_RETRY_LIMIT = 10;
  static constexpr std::string_view ERROR_CODE_UNKNOWN = "0";
  static constexpr std::string_view LOG_TAG = "IncentivizedCreditQueue";
  static constexpr int COMPLETE_ACTIVITY_RETRY_LIMIT = 5;
  static constexpr std::string_view NULL_RESPONSE = "Null reponse for complete activity";
  static constexpr std::string_view NO_REWARD = "No reward available in reponse for ";

  // The configuration and the report service may be none.
  IncentivizedCreditQueue(const std::shared_ptr<InitializationConfiguration>& config,
                          std::shared_ptr<IReportService> reportService);

  // A present, valid credit is marked in validation, stored and announced; any other is ignored.
  void AddCredit(const std::shared_ptr<StavoQadeCredit>& credit) override;
  // Reports the credit processed and drops it from the storage.
  void ProcessedCredit(const std::shared_ptr<StavoQadeCredit>& credit) override;
  void ValidateCredit(const std::shared_ptr<StavoQadeCredit>& credit, Credit::ValidationSuccessHandler validationSuccess,
                      Credit::ValidationFailureHandler validationFailure) override;
  // A pass now, then one after every interval until Destroy.
  void Start() override;
  // Cancels the next pass; stored credits wait for the next Start.
  void Destroy() override;

  // Announces every stored credit once more, or drops it at the limit.
  void ProcessPendingCredits();
  void SendNotification(const std::shared_ptr<StavoQadeCredit>& credit);

  std::int32_t RetryIntervalSeconds() const { return incentivizedCreditRetryInterval; }
  std::int32_t RetryLimit() const { return incentivizedCreditRetryLimit; }

 private:
  void OnPendingCreditsScheduler();
  // This very credit is the stored one of its claim.
  bool IsStored(const StavoQadeCredit& credit) const;
  void ArmTimer();

  std::shared_ptr<IReportService> reportService;
  // Kept alive by the queue: a reset of the shared storage leaves this one to the queue.
  std::shared_ptr<PendingCreditStorage> pendingCreditStorage;
  std::unique_ptr<TaskDelayer> pendingCreditsTask;
  std::int32_t incentivizedCreditRetryInterval = DEFAULT_RETRY_INTERVAL_SECONDS;
  std::int32_t incentivizedCreditRetryLimit = DEFAULT_RETRY_LIMIT;
};

}  // namespace Qalvi::QADE
