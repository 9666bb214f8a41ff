#pragma once
// The hard age gate dialog: update age is a success that closes it; the end of the waiting time is a
// deferred result (expired) that leaves it open.

#include <cstdint>
#include <optional>
#include <string>

#include "Source/Framework/Services/Compliance/Dialogs/DialogAbstract.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogOptions.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogResults.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/HardAgeGateDialogView.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ViewEventSubscription.h"

namespace TovelGames::Framework::Services::Compliance {

class HardAgeGateDialogOptions final : public IDialogOptions {
 public:
  HardAgeGateDialogOptions() = default;
  HardAgeGateDialogOptions(std::string userId, std::optional<std::int64_t> cooldownWillExpireAt)
      : _cooldownWillExpireAt(cooldownWillExpireAt), _userId(std::move(userId)), _isNotEmpty(true) {}

  // UTC epoch seconds; none for no waiting time.
  std::optional<std::int64_t> CooldownWillExpireAt() const { return _cooldownWillExpireAt; }
  const std::string& UserId() const { return _userId; }
  bool IsNotEmpty() const override { return _isNotEmpty; }
  bool IsValid(std::string& errorMessage) const override {
    errorMessage = _userId.empty() ? "UserId is not set." : "";
    return !_userId.empty();
  }

 private:
  std::optional<std::int64_t> _cooldownWillExpireAt;
  std::string _userId;
  bool _isNotEmpty = false;
};

class HardAgeGateDialogResult final : public IDialogResult {
 public:
  HardAgeGateDialogResult(ResultType resultType, bool isExpired) : _resultType(resultType), _isExpired(isExpired) {}

  ResultType GetResultType() const override { return _resultType; }
  bool IsExpired() const { return _isExpired; }

 private:
  ResultType _resultType;
  bool _isExpired;
};

class HardAgeGateDialog final
    : public DialogAbstract<HardAgeGateDialogView, HardAgeGateDialogOptions, HardAgeGateDialogResult> {
 public:
  std::string TrackEventName() const override { return IsCooldownExpired() ? "age_gate_expired" : "hard_age_gate"; }
  AnalyticsOptions TrackingOptions() const override { return AnalyticsOptions::OnOpen | AnalyticsOptions::AgeGateTracking; }
  // The waiting time had an end and it has come.
  bool IsCooldownExpired() const;

  HardAgeGateDialogView* InitializeView() override;
  void Initialize() override;
  void PreOpen() override;
  void PostClose() override;

 private:
  ViewEventSubscription<HardAgeGateDialogView> _updateSubscription;
  ViewEventSubscription<HardAgeGateDialogView> _expirySubscription;
};

}  // namespace TovelGames::Framework::Services::Compliance
