// What concerns the player rather than one ad: the validation and grant of reward credits, and the
// player's ids, tokens, auth info and targeting parameters in the engine context's user context.
#include <memory>
#include <string>

#include "Base/WhiteSpace.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Integration/QADEManager.h"

namespace Qalvi::QADE {

namespace {

// Picks the failure codes after which the credit is still told it was granted. A missing code
// matches none of them, so a failure without a code leaves the credit ungranted.
bool ConfirmsGrant(const std::optional<std::string>& errorCode) {
  return errorCode == Credit::E_W2E_EXCEEDED_LIMIT_FOR_TIME_PERIOD || errorCode == Credit::E_W2E_INVALID_SIGNATURE ||
         errorCode == Credit::E_W2E_EXPIRED_CLAIM || errorCode == Credit::E_W2E_REWARD_CLAIMED;
}

// What a validation's answers need, taken when the validation starts: the credit's own fields may
// change before it answers. The credit keeps the handlers that hold this record, so the record holds
// the credit weakly: whoever announced the credit keeps it while it validates.
struct ValidationRecord {
  std::weak_ptr<Credit> credit;
  // A handle rather than a pointer, because the answer may come after the facade has gone. Get()
  // is checked for null before each use.
  stavo::Ref<QADEManager> facade;
  std::optional<std::string> slotName;
  std::optional<std::string> surfaceName;
  std::optional<std::string> impressionId;

  // Both failing outcomes end here: an error answer, and a success answer that carries no reward.
  // Without a facade or a listener it returns before tracing, so the "invoking" line appears only
  // when the event is really raised.
  void RaiseFailure() const {
    auto* target = facade.Get();
    if (!target || target->OnCreditValidationFailure.Count() == 0) return;
    AdLogger::Trace(QADEManager::RWD_LOG_TAG, "CreditAvailable", impressionId,
                    std::string("invoking OnCreditValidationFailure"));
    // Listeners get the fixed VALIDATION_ERROR_STRING, not the code that came back; that code goes
    // only to the trace line written by the error handler.
    target->OnCreditValidationFailure.Raise(CreditFailureEventArgs(slotName, surfaceName, std::string(),
                                                                   std::string(QADEManager::VALIDATION_ERROR_STRING)));
  }
};

}  // namespace

// --- credits

void QADEManager::SubscribeToCredits() {
  // Keeps this facade to one subscription. StartRunner comes here on each start, and a leftover
  // subscription would validate every announced credit twice.
  UnsubscribeFromCredits();
  const stavo::Ref<QADEManager> self(*this);
  creditAvailableSubscription_ = Credit::CreditAvailable.Subscribe([self](const std::shared_ptr<Credit>& credit) {
    if (auto* facade = self.Get()) facade->CreditAvailable(credit);
  });
}

// May be called repeatedly: SubscribeToCredits, Dispose and OnDestroy all do so. Resetting the
// stored token makes the next call return at once instead of unsubscribing the same token again.
void QADEManager::UnsubscribeFromCredits() {
  if (!creditAvailableSubscription_) return;
  Credit::CreditAvailable.Unsubscribe(*creditAvailableSubscription_);
  creditAvailableSubscription_.reset();
}

// Starts one credit's validation and returns; the outcome arrives in one of the two handlers. Both
// share a single read-only record, so they see the names and impression id as they were when the
// credit was announced.
void QADEManager::CreditAvailable(const std::shared_ptr<Credit>& credit) {
  if (!credit) return;
  auto record = std::make_shared<const ValidationRecord>(ValidationRecord{
      credit, stavo::Ref<QADEManager>(*this), credit->SlotName(), credit->SurfaceName(), credit->ImpressionId()});
  credit->Validate(
      [record](const std::optional<Reward>& reward) {
        // An answer without a reward counts as a failure even though it came through the success
        // handler: the credit is not marked granted and listeners hear OnCreditValidationFailure.
        if (!reward) {
          AdLogger::Trace(RWD_LOG_TAG, "CreditAvailable", record->impressionId, std::string("ValidationSuccess"));
          record->RaiseFailure();
          return;
        }
        // The signature is wrapped in AdLogger::Secret for the log, while the event below hands
        // listeners the plain value. Keep the wrapper if this line changes.
        AdLogger::Trace(RWD_LOG_TAG, "CreditAvailable", record->impressionId, reward->type, reward->value,
                        reward->validity, AdLogger::Secret(reward->validitySignature), record->surfaceName);
        // Comes before the facade check on purpose of order: the credit learns of its grant even
        // when the facade is gone or nobody listens. If the credit itself has been released,
        // lock() gives null and the step is skipped.
        if (const auto credit = record->credit.lock()) credit->NotifyGranted();
        auto* facade = record->facade.Get();
        if (!facade || facade->OnCreditValidationSuccess.Count() == 0) return;
        AdLogger::Trace(RWD_LOG_TAG, "CreditAvailable", record->impressionId,
                        std::string("invoking OnCreditValidationSuccess"));
        facade->OnCreditValidationSuccess.Raise(CreditSuccessEventArgs(record->slotName, record->surfaceName,
                                                                       reward->type, reward->value, reward->validity,
                                                                       reward->validitySignature));
      },
      [record](const std::optional<std::string>& errorCode, const std::optional<std::string>&) {
        AdLogger::Trace(RWD_LOG_TAG, "CreditAvailable", record->impressionId, errorCode,
                        std::string("ValidationFailure"));
        // Marking the credit and telling the game are separate here. With E_W2E_REWARD_CLAIMED,
        // for example, the credit is notified as granted and listeners still get the failure
        // event; with a code outside ConfirmsGrant they get only the failure event.
        if (const auto credit = record->credit.lock(); credit && ConfirmsGrant(errorCode)) credit->NotifyGranted();
        record->RaiseFailure();
      });
}

// --- the player

void QADEManager::SetUserAuthInfo(const std::optional<std::string>& snId, const std::optional<std::string>& snQid,
                                  const std::optional<std::string>& snAuthToken) {
  // Needs qadeContext_ and its user context to be in place, as do the other player methods below;
  // none of them checks.
  qadeContext_->UserContext()->UserAuthInfo(snId, snQid, snAuthToken);
}

QADE::UserAuthInfo QADEManager::GetUserAuthInfo() const { return qadeContext_->UserContext()->GetUserAuthInfo(); }

void QADEManager::SetUserPlayerId(const std::optional<std::string>& playerId) {
  auto& user = *qadeContext_->UserContext();
  // Each call subscribes a new relay, so the earlier ones are cleared first; otherwise a second
  // player id would raise the facade's event twice. This empties the whole event, including
  // handlers that others put on this user context.
  user.ClearOnSetPlayerIdCompletedSubscriptions();
  const stavo::Ref<QADEManager> self(*this);
  user.SetPlayerIdCompleted().Subscribe([self](UserContext& context, bool cmpEnabled) {
    if (auto* facade = self.Get()) facade->OnSetPlayerIdCompleted.Raise(context, cmpEnabled);
  });
  // Set only after the relay is subscribed, so that a completion raised during this very call
  // still reaches OnSetPlayerIdCompleted.
  user.SetPlayerId(playerId);
}

void QADEManager::SetUserFacebook(const std::optional<std::string>& facebookId,
                                  const std::optional<std::string>& facebookToken) {
  auto& user = *qadeContext_->UserContext();
  user.SetFacebookId(facebookId);
  user.SetFacebookToken(facebookToken);
}

void QADEManager::SetUserQLive(const std::optional<std::string>& qLiveId,
                               const std::optional<std::string>& qLiveToken) {
  auto& user = *qadeContext_->UserContext();
  user.SetQLiveId(qLiveId);
  user.SetQLiveToken(qLiveToken);
}

void QADEManager::SetUserPob(const std::optional<std::string>& pobId, const std::optional<std::string>& pobToken) {
  auto& user = *qadeContext_->UserContext();
  user.SetPobId(pobId);
  user.SetPobToken(pobToken);
}

void QADEManager::AddCustomTargetingParameter(const std::optional<std::string>& key,
                                              const std::optional<std::string>& value) {
  qadeContext_->UserContext()->AddCustomTargetingParameter(TargetingParameter{key, value});
}

void QADEManager::RemoveCustomTargetingParameter(const std::optional<std::string>& key) {
  qadeContext_->UserContext()->RemoveCustomTargetingParameter(key);
}

// --- the cascade

void QADEManager::CascadeProperties(const std::shared_ptr<QadeContext>& source,
                                    const std::shared_ptr<QadeContext>& destination) {
  // Nothing is copied unless both contexts and both user contexts exist, so a start with no
  // earlier context passes through here without effect.
  if (!source || !destination || !source->UserContext() || !destination->UserContext()) return;
  CascadeProperties(*source->UserContext(), *destination->UserContext());
}

// Fills the gaps in the destination and overwrites nothing it already has. A destination player id
// of "  " counts as blank and takes the source's "p1", while a destination id of "p2" stays.
void QADEManager::CascadeProperties(const UserContext& source, UserContext& destination) {
  // Takes the setter as a member pointer so that one rule serves all the single texts. A blank
  // source is never written, so it cannot replace one kind of blank with another.
  const auto take = [&](const UserContext::Text& from, const UserContext::Text& to, auto setter) {
    if (sys::IsNullOrWhiteSpace(to) && !sys::IsNullOrWhiteSpace(from)) (destination.*setter)(from);
  };
  take(source.PlayerId(), destination.PlayerId(), &UserContext::SetPlayerId);
  take(source.FacebookId(), destination.FacebookId(), &UserContext::SetFacebookId);
  take(source.FacebookToken(), destination.FacebookToken(), &UserContext::SetFacebookToken);
  take(source.PobId(), destination.PobId(), &UserContext::SetPobId);
  take(source.PobToken(), destination.PobToken(), &UserContext::SetPobToken);
  take(source.QLiveId(), destination.QLiveId(), &UserContext::SetQLiveId);
  take(source.QLiveToken(), destination.QLiveToken(), &UserContext::SetQLiveToken);
  CascadeAuthInfo(source, destination);
  CascadeTargetingParameters(source, destination);
}

// The three auth fields move as a set or not at all, which keeps ids and token from different
// sources from being mixed. If the destination has only an snId, it keeps just that, even when the
// source has all three.
void QADEManager::CascadeAuthInfo(const UserContext& source, UserContext& destination) {
  const auto to = destination.GetUserAuthInfo();
  const auto from = source.GetUserAuthInfo();
  const bool destinationEmpty = sys::IsNullOrWhiteSpace(to.snId) && sys::IsNullOrWhiteSpace(to.snQid) && sys::IsNullOrWhiteSpace(to.SnAuthToken);
  const bool sourceHasAny = !sys::IsNullOrWhiteSpace(from.snId) || !sys::IsNullOrWhiteSpace(from.snQid) || !sys::IsNullOrWhiteSpace(from.SnAuthToken);
  if (destinationEmpty && sourceHasAny) destination.UserAuthInfo(from.snId, from.snQid, from.SnAuthToken);
}

// Merges key by key, and the destination wins on a shared key. With source {a:1, b:2} and
// destination {b:9}, the result is {b:9, a:1}.
void QADEManager::CascadeTargetingParameters(const UserContext& source, UserContext& destination) {
  for (const auto& [key, parameter] : source.TargetingParameters()) {
    // Only the key's presence counts: unlike the texts above, a destination parameter with a blank
    // value is still kept.
    if (!destination.TargetingParameters().Contains(key)) {
      destination.AddCustomTargetingParameter(TargetingParameter{key, parameter.value});
    }
  }
}

}  // namespace Qalvi::QADE
