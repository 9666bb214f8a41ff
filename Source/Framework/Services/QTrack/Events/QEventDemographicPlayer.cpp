/*
 * Builds, checks and serialises a player's demographic event. The builder fills one event through
 * chained setters, and Build validates it before handing it out. BuildBatch then combines its
 * fields with the app id, locale, time and index it is given into a batch record, and does not
 * validate again.
 */
#include "Source/Framework/Services/QTrack/Events/QEventDemographicPlayer.h"

#include <utility>

#include "Source/Framework/Services/Common/Pavix/Validation.h"

namespace TovelGames::Framework::Services::QTrack {

using Common::ValidationHelper;

// The checks run in this order and the first failure throws, so with both Country and SurfaceName
// missing the error names Country. State is not checked.
void QEventDemographicPlayer::Validate() {
  ValidationHelper::ValidateString(FirstName, "FirstName", true);
  ValidationHelper::ValidateString(LastName, "LastName", true);
  ValidationHelper::ValidateString(Email, "Email", true);
  ValidationHelper::ValidateString(Country, "Country", false);
  ValidationHelper::ValidateString(SurfaceName, "SurfaceName", false);
}

std::shared_ptr<const QApi::QLogEventBatchRecord> QEventDemographicPlayer::BuildBatch(
    const std::optional<std::string>& qAppId, const std::string& locale, std::int64_t clientDeviceTs,
    std::int32_t index) {
  // With app id qapp and surface shop, an internal event gets qapp_shop_internal; an absent app id
  // leaves its part blank, as in _shop_internal.
  std::string channel =
      qAppId.value_or("") + "_" + SurfaceName.value_or("") + "_" + (IsInternal ? "internal" : "external");
  return std::make_shared<QApi::QLogEventBatchRecordDemographicPlayer>(FirstName, LastName, State, Country, Email,
                                                                       locale, std::move(channel), clientDeviceTs,
                                                                       index);
}

QEventDemographicPlayer::Builder::Builder() : _parent(std::make_shared<QEventDemographicPlayer>()) {
  // Events from the builder count as internal unless SetIsInternal says otherwise.
  _parent->IsInternal = true;
}

QEventDemographicPlayer::Builder& QEventDemographicPlayer::Builder::SetName(std::optional<std::string> firstName,
                                                                             std::optional<std::string> lastName) {
  _parent->FirstName = std::move(firstName);
  _parent->LastName = std::move(lastName);
  return *this;
}

QEventDemographicPlayer::Builder& QEventDemographicPlayer::Builder::SetEmail(std::optional<std::string> email) {
  _parent->Email = std::move(email);
  return *this;
}

QEventDemographicPlayer::Builder& QEventDemographicPlayer::Builder::SetCountry(std::optional<std::string> country) {
  _parent->Country = std::move(country);
  return *this;
}

QEventDemographicPlayer::Builder& QEventDemographicPlayer::Builder::SetState(std::optional<std::string> state) {
  _parent->State = std::move(state);
  return *this;
}

QEventDemographicPlayer::Builder& QEventDemographicPlayer::Builder::SetIsInternal(bool isInternal) {
  _parent->IsInternal = isInternal;
  return *this;
}

QEventDemographicPlayer::Builder& QEventDemographicPlayer::Builder::SetSurfaceName(
    std::optional<std::string> surfaceName) {
  _parent->SurfaceName = std::move(surfaceName);
  return *this;
}

std::shared_ptr<QEventDemographicPlayer> QEventDemographicPlayer::Builder::Build() {
  _parent->Validate();
  // Returns the builder's own event and not a copy, so a setter called afterwards changes the
  // event already handed out, without a new check.
  return _parent;
}

}  // namespace TovelGames::Framework::Services::QTrack
