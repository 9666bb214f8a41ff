/*
 * Runs the announce-until-granted loop over the shared credit storage. AddCredit and each timer
 * pass both end in SendNotification, which counts, stores and announces a credit or drops it at
 * the limit; ProcessedCredit takes a granted credit out. The passes form a chain in which each one
 * arms the next, and Destroy breaks it by dropping the pending timer. ValidateCredit works outside
 * this loop: it sends one request and turns its answer into a call of one handler.
 */
#include "Sdk/Ads/StavoQade/IncentivizedCreditQueue.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/CollectionUtil.h"
#include "Sdk/Ads/StavoQade/CompleteActivityRequest.h"

namespace Qalvi::QADE {

namespace {

// Falls back to the default when the configuration or its map is absent, so the constructor
// accepts a null configuration.
std::int32_t Setting(const std::shared_ptr<InitializationConfiguration>& config, std::string_view key,
                     std::int32_t defaultValue) {
  if (!config || !config->Configurations()) return defaultValue;
  return Util::CollectionUtil::GetInt(*config->Configurations(), key, defaultValue);
}

}  // namespace

// Compares addresses, not claims: another credit object stored under the same claim does not
// count, and a credit without a claim is not looked up at all.
bool IncentivizedCreditQueue::IsStored(const StavoQadeCredit& credit) const {
  if (!credit.RewardClaim()) return false;
  const std::shared_ptr<StavoQadeCredit>* stored = pendingCreditStorage->GetPendingCredits().Find(*credit.RewardClaim());
  return stored != nullptr && stored->get() == &credit;
}

IncentivizedCreditQueue::IncentivizedCreditQueue(const std::shared_ptr<InitializationConfiguration>& config,
                                                 std::shared_ptr<IReportService> reportService)
    : reportService(std::move(reportService)),
      pendingCreditStorage(PendingCreditStorage::SharedStorage()),
      incentivizedCreditRetryInterval(Setting(config, INC_CREDIT_RETRY_INTERVAL, DEFAULT_RETRY_INTERVAL_SECONDS)),
      incentivizedCreditRetryLimit(Setting(config, INC_CREDIT_RETRY_LIMIT, DEFAULT_RETRY_LIMIT)) {}

void IncentivizedCreditQueue::Start() {
  ProcessPendingCredits();
  ArmTimer();
}

void IncentivizedCreditQueue::Destroy() { pendingCreditsTask.reset(); }

// The timer holds the queue weakly, so a pending pass does not keep it alive. weak_from_this needs
// a shared owner, hence the call from Start and not from the constructor. A negative interval such
// as -5 becomes 0.
void IncentivizedCreditQueue::ArmTimer() {
  const std::weak_ptr<IncentivizedCreditQueue> self = weak_from_this();
  pendingCreditsTask = std::make_unique<TaskDelayer>(std::max(incentivizedCreditRetryInterval, 0), [self] {
    if (const auto queue = self.lock()) queue->OnPendingCreditsScheduler();
  });
}

void IncentivizedCreditQueue::OnPendingCreditsScheduler() {
  ProcessPendingCredits();
  ArmTimer();
}

void IncentivizedCreditQueue::ProcessPendingCredits() {
  // A copy: announcing a credit may remove it, or another, from the storage.
  const PendingCreditStorage::Credits credits = pendingCreditStorage->GetPendingCredits();
  for (const auto& [claim, credit] : credits) SendNotification(credit);
}

void IncentivizedCreditQueue::SendNotification(const std::shared_ptr<StavoQadeCredit>& credit) {
  if (!credit) {
    AdLogger::Error(std::string(LOG_TAG) + " SendNotification: Credit is null");
    return;
  }
  // With a limit of 10, counts 0 to 9 are announced as numbers 1 to 10; the next call finds 10,
  // reports it as final and removes the credit. A limit of 0 drops a credit without any
  // announcement.
  const std::int32_t count = credit->NotificationCount;
  if (count < incentivizedCreditRetryLimit) {
    credit->NotificationCount = count + 1;
    // Stored before the announcement, so that a restart counts it and a listener that processes the
    // credit at once removes it for good; a credit no longer stored stays out.
    if (IsStored(*credit)) pendingCreditStorage->SaveCredit(credit);
    if (reportService) reportService->ReportIncentivizedCreditNotify(credit->SlotName(), count + 1, false, true);
    credit->InvokeCreditAvailable(shared_from_this());
    return;
  }
  if (reportService) reportService->ReportIncentivizedCreditNotify(credit->SlotName(), count, true, true);
  pendingCreditStorage->RemoveCredit(credit);
}

void IncentivizedCreditQueue::AddCredit(const std::shared_ptr<StavoQadeCredit>& credit) {
  if (!credit || !credit->IsValid()) return;
  // Set before the credit is stored and announced, so a listener called from SendNotification
  // already finds the mark.
  credit->ValidationInProgress = true;
  pendingCreditStorage->SaveCredit(credit);
  SendNotification(credit);
}

void IncentivizedCreditQueue::ValidateCredit(const std::shared_ptr<StavoQadeCredit>& credit,
                                             Credit::ValidationSuccessHandler validationSuccess,
                                             Credit::ValidationFailureHandler validationFailure) {
  const Credit::Text slotName = credit ? credit->SlotName() : std::nullopt;
  const Credit::Text impressionId = credit ? credit->ImpressionId() : std::nullopt;
  // The handlers below capture these copies and not the queue, so an answer can still be reported
  // and passed on after the queue is gone.
  const std::shared_ptr<IReportService> reports = reportService;
  const auto fail = [reports, slotName, impressionId, validationFailure](const Credit::Text& code,
                                                                         const Credit::Text& message) {
    if (reports) reports->ReportActivityRewardValidationFailed(slotName, impressionId);
    if (validationFailure) validationFailure(code, message);
  };
  const std::string unknown(ERROR_CODE_UNKNOWN);

  // The answer is read in a fixed order: no response, then errors, then the reward. An error
  // therefore wins over a reward that came with it, and just the first error is passed on with its
  // own code. A null response, a failed request and an answer with neither error nor reward use
  // the unknown code "0".
  std::make_shared<CompleteActivityRequest>()->Execute(
      credit, reportService,
      [reports, slotName, impressionId, validationSuccess, fail,
       unknown](const std::optional<CompleteActivityResponse>& response) {
        if (!response) {
          fail(unknown, std::string(NULL_RESPONSE));
        } else if (!response->errors.empty()) {
          const CompleteActivityResponse::Error& first = response->errors.front();
          fail(std::to_string(first.code), first.description);
        } else if (response->reward) {
          if (reports) reports->ReportActivityRewardValidationSuccess(slotName, impressionId);
          const Reward& reward = *response->reward;
          if (validationSuccess) {
            validationSuccess(Reward(reward.type, reward.value, reward.validity, reward.validitySignature));
          }
        } else {
          fail(unknown, std::string(NO_REWARD) + impressionId.value_or(""));
        }
      },
      [fail, unknown](const std::optional<std::string>& error) { fail(unknown, error); },
      COMPLETE_ACTIVITY_RETRY_LIMIT);
}

void IncentivizedCreditQueue::ProcessedCredit(const std::shared_ptr<StavoQadeCredit>& credit) {
  if (!credit) {
    AdLogger::Error(std::string(LOG_TAG) + " ProcessedCredit: Credit is null");
    return;
  }
  if (reportService) {
    reportService->ReportIncentivizedCreditProcessed(credit->SlotName(), credit->ImpressionId(), credit->SurfaceName());
  }
  pendingCreditStorage->RemoveCredit(credit);
}

}  // namespace Qalvi::QADE
