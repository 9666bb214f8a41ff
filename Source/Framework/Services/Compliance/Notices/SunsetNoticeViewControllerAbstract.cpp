/*
 * Reads the sunset link and the phase 2 start date on first use, keeps them in the controller, and
 * passes text keys on to the phase's own lookup. Once a value is read, a later change of the
 * setting is seen only by a new controller.
 */
#include "Source/Framework/Services/Compliance/Notices/SunsetNoticeViewControllerAbstract.h"

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetPhase2StartDate.h"

namespace TovelGames::Framework::Services::Compliance {

std::string SunsetNoticeViewControllerAbstract::GetLearnMoreLink() {
  // The empty optional marks "not read yet", so an empty link that was read successfully still
  // counts as cached.
  if (!learnMoreLinkCache_) {
    std::string value;
    std::optional<std::string> errorMessage;
    if (!Core::Context::GetInstance().TryGet(ComplianceServiceConsts::Context::Name,
                                             ComplianceServiceConsts::Context::KeySunsetLearnMoreLink, value,
                                             errorMessage)) {
      throw Core::TVException(0, errorMessage.value_or(std::string()));
    }
    learnMoreLinkCache_ = std::move(value);
  }
  return *learnMoreLinkCache_;
}

sys::DateTime SunsetNoticeViewControllerAbstract::GetPhase2StartDate() {
  if (!phase2StartDateCache_) {
    // If the read throws, the assignment never happens and the cache stays empty for the next
    // call.
    phase2StartDateCache_ = ReadSunsetPhase2StartDate();
  }
  return *phase2StartDateCache_;
}

std::optional<std::string> SunsetNoticeViewControllerAbstract::GetLocalization(const NoticeTextKey& key) {
  const auto sunsetKey = key.As<SunsetDialogLocalizationKeys>();
  // The inner call goes to the pure virtual overload, which the derived class implements.
  return sunsetKey ? GetLocalization(*sunsetKey) : std::nullopt;
}

void SunsetNoticeViewControllerAbstract::OnLearnModeLink() {
  Log().Debug("OnLearnModeLink");
  onLearnMoreLinkRequested_.Raise(*this);
}

}  // namespace TovelGames::Framework::Services::Compliance
