#pragma once
// The player's demographics as a tracked event.

#include <memory>
#include <optional>
#include <string>

#include "Source/Framework/Services/QTrack/Events/QEvent.h"

namespace TovelGames::Framework::Services::QTrack {

class QEventDemographicPlayer final : public QEvent {
 public:
  class Builder;

  std::optional<std::string> FirstName;
  std::optional<std::string> LastName;
  std::optional<std::string> Email;
  // Never checked; left out of the record when none.
  std::optional<std::string> State;
  std::optional<std::string> Country;
  // Names the surface the data was entered on; part of the channel.
  std::optional<std::string> SurfaceName;
  bool IsInternal = false;

  // Names, e-mail present (may be empty); country and surface name not empty.
  void Validate() override;
  // The channel is "<app id>_<surface>_internal" or "…_external", an empty app id when none.
  std::shared_ptr<const QApi::QLogEventBatchRecord> BuildBatch(const std::optional<std::string>& qAppId,
                                                               const std::string& locale, std::int64_t clientDeviceTs,
                                                               std::int32_t index) override;
};

// Every Build answers the same event, and later setters change it.
class QEventDemographicPlayer::Builder {
 public:
  // Starts with IsInternal true.
  Builder();

  Builder& SetName(std::optional<std::string> firstName, std::optional<std::string> lastName);
  Builder& SetEmail(std::optional<std::string> email);
  Builder& SetCountry(std::optional<std::string> country);
  Builder& SetState(std::optional<std::string> state);
  Builder& SetIsInternal(bool isInternal);
  Builder& SetSurfaceName(std::optional<std::string> surfaceName);
  // Validates first (Common::ValidationException).
  std::shared_ptr<QEventDemographicPlayer> Build();

 private:
  std::shared_ptr<QEventDemographicPlayer> _parent;
};

}  // namespace TovelGames::Framework::Services::QTrack
