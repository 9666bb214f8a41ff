#include "Source/Framework/Services/Common/Service/Internal/RequirementsData.h"

namespace TovelGames::Framework::Services::Common::Service {
namespace {
bool HasText(const std::optional<std::string>& text) { return text && !text->empty(); }
}  // namespace

bool RequirementsData::IsReady(RequirementsOptions options) const {
  return (!HasFlag(options, RequirementsOptions::QAppId) || HasText(QAppId)) &&
         (!HasFlag(options, RequirementsOptions::Qid) || HasText(Qid)) &&
         (!HasFlag(options, RequirementsOptions::TJwtToken) || TJwtToken != nullptr) &&
         (!HasFlag(options, RequirementsOptions::QJwtToken) || QJwtToken != nullptr);
}

std::string RequirementsData::ToString() const {
  const auto state = [](bool present) { return present ? std::string("present") : std::string("none"); };
  return "RequirementsData(QAppId=" + QAppId.value_or("") + ", Qid=" + Qid.value_or("") +
         ", TJwtToken=" + state(TJwtToken != nullptr) + ", QJwtToken=" + state(QJwtToken != nullptr) +
         ", ErrorMessage=" + ErrorMessage().value_or("") + ")";
}

}  // namespace TovelGames::Framework::Services::Common::Service
