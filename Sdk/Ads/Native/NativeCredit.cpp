/*
 * Carries a reward credit from the SDK's announcement to the outcome of its validation. An
 * announcement is parsed into a new credit and raised on the class-wide event; Validate then files
 * that object in a process-wide map under its impression id, where a later answer finds it and
 * runs its handlers. Answers whose id matches no filed credit are logged and dropped.
 */
#include "Sdk/Ads/Native/NativeCredit.h"

#include <exception>
#include <map>
#include <mutex>
#include <utility>

#include "Base/Format.h"
#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Native/NativeInterface.h"

namespace Qalvi::QADE {

namespace {

constexpr const char* kAnnouncement = "RaiseEventForNativeMessage";
constexpr const char* kAnswer = "RaiseEventWithParameterForNativeMessage";

// The credits under validation, by impression id.
class ProcessingCredits {
 public:
  // A function-local static is built on first use, and the language makes that safe across
  // threads.
  static ProcessingCredits& Shared() {
    static ProcessingCredits credits;
    return credits;
  }

  // The map shares ownership, which keeps a credit alive until its answer comes even if the game
  // has let go of it.
  void Put(const std::string& impressionId, std::shared_ptr<NativeCredit> credit) {
    const std::lock_guard lock(mutex_);
    credits_[impressionId] = std::move(credit);
  }
  // Returns a shared pointer, not a reference into the map, so the credit survives a later Remove.
  // Callers run handlers after the lock is released; under it, a handler that validates another
  // credit would block on this non-recursive mutex.
  std::shared_ptr<NativeCredit> Get(const std::string& impressionId) const {
    const std::lock_guard lock(mutex_);
    const auto entry = credits_.find(impressionId);
    return entry == credits_.end() ? nullptr : entry->second;
  }
  void Remove(const std::string& impressionId) {
    const std::lock_guard lock(mutex_);
    credits_.erase(impressionId);
  }

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<NativeCredit>, std::less<>> credits_;
};

std::string TextOf(const std::optional<std::string>& text) { return text.value_or(""); }

bool IsEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

// The SDK answers a validation once: both kinds of handler go, and with them whatever they hold (the
// facade's record of the credit holds the credit itself).
void EndValidation(Credit& credit) {
  credit.ResetValidationSuccess();
  credit.ResetValidationFailure();
}

}  // namespace

std::shared_ptr<NativeCredit> NativeCredit::CreateFromJson(const std::optional<std::string>& text) {
  const Core::Util::LooseMapPtr members = AdJson::ReadObject(text);
  if (!members) return nullptr;
  // The constructor is private, which rules out std::make_shared.
  std::shared_ptr<NativeCredit> credit(new NativeCredit());
  credit->ReadFields(AdJson::JsonFields(*members));
  return credit;
}

void NativeCredit::Validate(ValidationSuccessHandler validationSuccess, ValidationFailureHandler validationFailure) {
  // shared_from_this needs a credit already owned by a shared pointer, as CreateFromJson returns
  // it. Filing comes before the SDK call, so that an answer finds the credit however early it
  // arrives.
  if (!AddCredit(shared_from_this())) {
    AdLogger::Info("QADE: method=Validate msg=impressionId is null or empty");
    return;
  }
  // Subscribed before the SDK is asked, for the same reason; an empty handler is left out, so that
  // the test for a set handler stays meaningful.
  if (validationSuccess) ValidationSuccess.Subscribe(std::move(validationSuccess));
  if (validationFailure) ValidationFailure.Subscribe(std::move(validationFailure));
  NativeInterface::ValidateCredit(ImpressionId());
}

// Does not consult the registry, so it works whether or not the credit was filed by Validate.
void NativeCredit::NotifyGranted() {
  AdLogger::Info(sys::Format("QADE: method={0} msg=impressionId={1}", "NotifyGranted", TextOf(ImpressionId())));
  NativeInterface::NotifyCreditGranted(ImpressionId());
}

bool NativeCredit::AddCredit(const std::shared_ptr<NativeCredit>& credit) {
  // This check is what allows the id to be dereferenced on the next line; an empty id counts as
  // none, or all such credits would share one entry.
  if (!credit || IsEmpty(credit->ImpressionId())) return false;
  ProcessingCredits::Shared().Put(*credit->ImpressionId(), credit);
  return true;
}

std::shared_ptr<NativeCredit> NativeCredit::RetrieveCredit(const std::optional<std::string>& impressionId) {
  return impressionId ? ProcessingCredits::Shared().Get(*impressionId) : nullptr;
}

void NativeCredit::RaiseEventForNativeMessage(const std::optional<std::string>& message, std::int32_t type) {
  // The enum has a fixed underlying type, so casting an unknown number is well defined and it
  // simply compares unequal. Types 1 and 2 are turned away here as well, since they belong to the
  // answer messages.
  if (static_cast<NativeMessageType>(type) != NativeMessageType::CreditAvailable) {
    AdLogger::Info(sys::Format("QADE: method={0} message=Unknown Type", kAnnouncement));
    return;
  }
  // The try block also spans the raising of the event, so a std::exception that escapes from there
  // ends in the log line below too.
  try {
    const auto credit = CreateFromJson(message);
    if (!credit) {
      AdLogger::Info(sys::Format("QADE: method={0} msg=Credit Not Found", kAnnouncement));
      return;
    }
    // The announcement does not file the credit. With no listener nobody takes a reference, and
    // the new object is gone on return.
    if (!IsCreditAvailableSet()) {
      AdLogger::Info(sys::Format("QADE: method={0}, msg=msgType={1} impressionId={2} Credit.CreditAvailable is null",
                                 kAnnouncement, "CreditAvailable", TextOf(credit->ImpressionId())));
      return;
    }
    AdLogger::Info(sys::Format("QADE: method={0}, msg=msgType={1} impressionId={2}", kAnnouncement, "CreditAvailable",
                               TextOf(credit->ImpressionId())));
    InvokeCreditAvailable(credit);
  } catch (const std::exception& error) {
    AdLogger::Info(sys::Format("QADE: method={0} msg=Failed to parse credit, ex={1}", kAnnouncement, error.what()));
  }
}

void NativeCredit::RaiseEventWithParameterForNativeMessage(const std::optional<std::string>& message,
                                                           std::int32_t type) {
  // There is no default case, which lets the compiler warn when an enumerator is added and not
  // handled. CreditAvailable and unlisted numbers fall through to the log line.
  switch (static_cast<NativeMessageType>(type)) {
    case NativeMessageType::ValidationSuccess:
      AnswerSuccess(message);
      return;
    case NativeMessageType::ValidationFailure:
      AnswerFailure(message);
      return;
    case NativeMessageType::CreditAvailable:
      break;
  }
  AdLogger::Info(sys::Format("QADE: method={0} msg=payload={1} type=Unknown", kAnswer, TextOf(message)));
}

// An answer that is no JSON object changes nothing.
void NativeCredit::AnswerSuccess(const std::optional<std::string>& message) {
  const auto answer = message ? RewardMsg::CreateFromJson(*message) : std::nullopt;
  if (!answer) return;
  if (IsEmpty(answer->impressionId)) {
    AdLogger::Info(sys::Format("QADE: method={0} msg={1}", kAnswer, "impressionId is null"));
    return;
  }
  const auto credit = RetrieveCredit(answer->impressionId);
  // A repeated success answer ends here: the credit is still filed, but the first answer has
  // cleared its handlers.
  if (!credit || !credit->IsValidationSuccessSet()) {
    AdLogger::Info(sys::Format("QADE: method={0} msg=Credit or Credit.ValidationSuccess is null with ImpressionId={1}",
                               kAnswer, *answer->impressionId));
    return;
  }
  AdLogger::Info(sys::Format("QADE: method={0} msg=Invoking credit.ValidationSuccess with impressionId({1})", kAnswer,
                             TextOf(credit->ImpressionId())));
  // The handlers must run before EndValidation, which would otherwise leave none to call.
  credit->InvokeValidationSuccess(answer->reward);
  EndValidation(*credit);
}

void NativeCredit::AnswerFailure(const std::optional<std::string>& message) {
  const auto answer = message ? RewardErrorMsg::CreateFromJson(*message) : std::nullopt;
  if (!answer) {
    AdLogger::Error(sys::Format("QADE: method={0} msg=Failed to parse RewardError({1})", kAnswer, TextOf(message)));
    return;
  }
  if (IsEmpty(answer->impressionId)) {
    AdLogger::Error(sys::Format("QADE: method={0} msg=RewardError.impressionId is empty, RewardError=({1})", kAnswer,
                                TextOf(message)));
    return;
  }
  AdLogger::Error(sys::Format("QADE: method={0} msg=credit validation fails, impressionId={1}, errorCode={2} errorMessage={3}",
                              kAnswer, *answer->impressionId, TextOf(answer->errorCode), TextOf(answer->errorMsg)));
  const auto credit = RetrieveCredit(answer->impressionId);
  if (!credit) {
    AdLogger::Error(sys::Format("QADE: method={0} msg=CreditValidationFailure: credit is null, impressionId={1}", kAnswer,
                                *answer->impressionId));
    return;
  }
  // Unlike the success path, this one does not test for a handler first, so a credit validated
  // without a failure handler goes through the same steps.
  credit->InvokeValidationFailure(answer->errorCode, answer->errorMsg);
  EndValidation(*credit);
  // Removed under the id from the answer, the key it was found by. A repeated failure answer then
  // takes the null branch above.
  ProcessingCredits::Shared().Remove(*answer->impressionId);
}

}  // namespace Qalvi::QADE
