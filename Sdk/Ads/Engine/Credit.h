#pragma once
// A reward credit: the claim a player earned by watching a rewarded ad to its end, with the ad
// provider's payload, each with its signature. The runner's credit kinds (the native SDK's, the
// engine-side one) derive from it, announce themselves on the class-wide CreditAvailable event and
// validate themselves with the engine; the facade then confirms the grant with NotifyGranted.
//
// The events may be subscribed and unsubscribed from any thread (each change swaps the handler list at
// once); they are raised on the main thread, where the SDK's messages arrive. Whoever announces a
// credit shares it with its listeners, who may keep it until its validation has answered.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Base/Event.h"
#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Engine/Reward.h"

namespace Qalvi::QADE {

class Credit {
 public:
  using Text = std::optional<std::string>;
  // The reward granted; none when the validation succeeded without one.
  using ValidationSuccessHandler = std::function<void(const std::optional<Reward>& reward)>;
  using ValidationFailureHandler = std::function<void(const Text& errorCode, const Text& errorMessage)>;
  using ValidationSuccessEvent = sys::Event<const std::optional<Reward>&>;
  using ValidationFailureEvent = sys::Event<const Text&, const Text&>;
  using CreditAvailableEvent = sys::Event<const std::shared_ptr<Credit>&>;

  // The validation error codes after which a credit counts as processed.
  static constexpr std::string_view E_W2E_EXCEEDED_LIMIT_FOR_TIME_PERIOD = "40961";
  static constexpr std::string_view E_W2E_INVALID_SIGNATURE = "40962";
  static constexpr std::string_view E_W2E_EXPIRED_CLAIM = "40963";
  static constexpr std::string_view E_W2E_REWARD_CLAIMED = "40964";

  // A credit was announced and waits for validation.
  static inline CreditAvailableEvent CreditAvailable;
  static bool IsCreditAvailableSet() { return CreditAvailable.Count() > 0; }
  static void InvokeCreditAvailable(const std::shared_ptr<Credit>& credit) { CreditAvailable.Raise(credit); }

  Credit() = default;
  Credit(const Credit&) = delete;
  Credit& operator=(const Credit&) = delete;
  virtual ~Credit() = default;

  // Asks for the credit's validation; exactly one of the handlers answers, later.
  virtual void Validate(ValidationSuccessHandler validationSuccess, ValidationFailureHandler validationFailure) = 0;
  // Tells the credit's source that the game has granted the reward, or that it never will.
  virtual void NotifyGranted() = 0;

  const Text& ImpressionId() const { return impressionId; }
  const Text& ProviderPayload() const { return providerPayload; }
  const Text& ProviderPayloadSignature() const { return providerPayloadSignature; }
  const Text& RewardClaim() const { return rewardClaim; }
  const Text& RewardClaimSignature() const { return rewardClaimSignature; }
  const Text& SlotName() const { return slotName; }
  const Text& SurfaceName() const { return surfaceName; }

  ValidationSuccessEvent ValidationSuccess;
  ValidationFailureEvent ValidationFailure;
  bool IsValidationSuccessSet() const { return ValidationSuccess.Count() > 0; }
  void ResetValidationSuccess() { ValidationSuccess.Clear(); }
  void InvokeValidationSuccess(const std::optional<Reward>& reward) { ValidationSuccess.Raise(reward); }
  bool IsValidationFailureSet() const { return ValidationFailure.Count() > 0; }
  void ResetValidationFailure() { ValidationFailure.Clear(); }
  void InvokeValidationFailure(const Text& errorCode, const Text& errorMessage) {
    ValidationFailure.Raise(errorCode, errorMessage);
  }

 protected:
  // Reads the seven fields from a JSON object's members of the same names.
  void ReadFields(const AdJson::JsonFields& fields);

  Text impressionId;
  Text providerPayload;
  Text providerPayloadSignature;
  Text rewardClaim;
  Text rewardClaimSignature;
  Text slotName;
  Text surfaceName;
};

}  // namespace Qalvi::QADE
