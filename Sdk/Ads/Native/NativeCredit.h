#pragma once
// The native path's reward credit: read from the native ad SDK's announcement, handed to the engine on
// the class-wide Credit::CreditAvailable, validated by the SDK and answered by its validation messages
// (frame phase 4), which find the credit by impression id among those under validation. A credit is
// registered by Validate and answered once: the answer runs its handlers of that kind and then drops
// both kinds. On failure the credit is forgotten; after a success it stays registered.
//
// Main thread only, like the SDK's messages; the registry of credits under validation has its own lock
// all the same.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Sdk/Ads/Engine/Credit.h"

namespace Qalvi::QADE {

class NativeCredit final : public Credit, public std::enable_shared_from_this<NativeCredit> {
 public:
  enum class NativeMessageType : std::int32_t { CreditAvailable = 0, ValidationSuccess = 1, ValidationFailure = 2 };

  // None for an absent or empty text and for one that is not a JSON object.
  static std::shared_ptr<NativeCredit> CreateFromJson(const std::optional<std::string>& text);

  // Registers the credit and asks the SDK to validate it; the handlers are added after any already
  // there. A credit without an impression id is not sent and never answers.
  void Validate(ValidationSuccessHandler validationSuccess, ValidationFailureHandler validationFailure) override;
  void NotifyGranted() override;

  // Under its impression id, replacing a credit of the same id; false without one.
  static bool AddCredit(const std::shared_ptr<NativeCredit>& credit);
  static std::shared_ptr<NativeCredit> RetrieveCredit(const std::optional<std::string>& impressionId);

  // The announcement (type 0).
  static void RaiseEventForNativeMessage(const std::optional<std::string>& message, std::int32_t type);
  // The validation answers: success (type 1) and failure (type 2).
  static void RaiseEventWithParameterForNativeMessage(const std::optional<std::string>& message, std::int32_t type);

 private:
  NativeCredit() = default;

  static void AnswerSuccess(const std::optional<std::string>& message);
  static void AnswerFailure(const std::optional<std::string>& message);
};

}  // namespace Qalvi::QADE
