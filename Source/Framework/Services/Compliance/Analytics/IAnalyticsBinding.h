#pragma once
// The compliance funnel as the adapters and the dialog queue report to it. Absent texts are left out
// of the event; see each operation for which parameters are optional.

#include <optional>
#include <string>
#include <string_view>

namespace TovelGames::Framework::Services::Compliance {

class IDialogBase;

class IAnalyticsBinding {
 public:
  virtual ~IAnalyticsBinding() = default;

  // "gdpr_funnel"; the legal version only when given and not empty.
  virtual void Track(std::string_view type, std::string_view step,
                     const std::optional<std::string>& legalVersion = std::nullopt) = 0;
  // "consent_funnel"; status and access type only when not empty.
  virtual void TrackConsent(std::string_view screen, std::string_view step, std::string_view status,
                            std::string_view accessType) = 0;
  // By the dialog's tracking options and event name.
  virtual void TrackDialogOpened(const IDialogBase& dialog) = 0;
  virtual void TrackDialogDismissed(const IDialogBase& dialog) = 0;
  // "uk_aadc_funnel"; the age input whenever given, an empty one too.
  virtual void TrackAgeGate(std::string_view screen, std::string_view type,
                            const std::optional<std::string>& ageInput = std::nullopt) = 0;
};

}  // namespace TovelGames::Framework::Services::Compliance
