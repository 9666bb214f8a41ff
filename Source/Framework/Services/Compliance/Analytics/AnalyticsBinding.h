/*
 * Implements the funnel interface over a shared analytics service, with both dialog calls meeting
 * in one private method that differs only by the moment passed in.
 */
#pragma once
// Turns compliance funnel steps into analytics events.

#include <memory>

#include "Source/Framework/Services/Analytics/IAnalyticsService.h"
#include "Source/Framework/Services/Compliance/Analytics/AnalyticsOptions.h"
#include "Source/Framework/Services/Compliance/Analytics/IAnalyticsBinding.h"

namespace TovelGames::Framework::Services::Compliance {

class AnalyticsBinding final : public IAnalyticsBinding {
 public:
  explicit AnalyticsBinding(std::shared_ptr<Analytics::IAnalyticsService> service);

  // Default arguments follow the static type of the caller's pointer, so this one must stay equal
  // to the interface's; the same holds for TrackAgeGate.
  void Track(std::string_view type, std::string_view step,
             const std::optional<std::string>& legalVersion = std::nullopt) override;
  void TrackConsent(std::string_view screen, std::string_view step, std::string_view status,
                    std::string_view accessType) override;
  void TrackDialogOpened(const IDialogBase& dialog) override;
  void TrackDialogDismissed(const IDialogBase& dialog) override;
  void TrackAgeGate(std::string_view screen, std::string_view type,
                    const std::optional<std::string>& ageInput = std::nullopt) override;

 private:
  // Defined in the source file, which is enough because the header only refers to it by reference.
  struct DialogMoment;
  void TrackDialog(const IDialogBase& dialog, const DialogMoment& moment);

  // Must not be null, since the tracking methods dereference it without a check.
  std::shared_ptr<Analytics::IAnalyticsService> _service;
};

}  // namespace TovelGames::Framework::Services::Compliance
