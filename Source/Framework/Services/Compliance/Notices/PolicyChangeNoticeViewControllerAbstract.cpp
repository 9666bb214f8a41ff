/*
 * Answers a notice's text keys from the localisation and raises its link event. A NoticeTextKey is
 * first narrowed to the policy-change enumeration and then goes to the virtual overload, so a
 * derived notice that overrides that overload supplies its own texts through the same route.
 */
#include "Source/Framework/Services/Compliance/Notices/PolicyChangeNoticeViewControllerAbstract.h"

#include "Source/Framework/Services/Compliance/LegalTexts/ILocalization.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationKeys.h"

namespace TovelGames::Framework::Services::Compliance {

std::optional<std::string> PolicyChangeNoticeViewControllerAbstract::GetLocalization(PolicyChangeDialogLocalizationKeys key) {
  using Keys = LocalizationKeys;
  // Before Initialize there is nothing to read from, so the answer is none, without a log line.
  if (!Localization()) return std::nullopt;
  switch (key) {
    case PolicyChangeDialogLocalizationKeys::Header:
      return Localization()->GetDefault(Keys::PolicyChange_Brannock_Header);
    case PolicyChangeDialogLocalizationKeys::Subheader:
      return Localization()->GetDefault(Keys::PolicyChange_Brannock_SubHeader);
    case PolicyChangeDialogLocalizationKeys::Body:
      return Localization()->GetDefault(Keys::PolicyChange_Brannock_Body);
    case PolicyChangeDialogLocalizationKeys::LinkText:
      return Localization()->GetDefault(Keys::PolicyChange_Brannock_LinkText);
  }
  // The switch has no default, so a value cast from outside 0 to 3, such as 4, ends here.
  return Unhandled(key);
}

std::optional<std::string> PolicyChangeNoticeViewControllerAbstract::GetLocalization(const NoticeTextKey& key) {
  const auto policyKey = key.As<PolicyChangeDialogLocalizationKeys>();
  // The enumeration decides, not the number: SunsetDialogLocalizationKeys::Body is 1, as Subheader
  // is, yet As gives none for it.
  return policyKey ? GetLocalization(*policyKey) : std::nullopt;
}

void PolicyChangeNoticeViewControllerAbstract::OnPolicyLink() {
  Log().Debug("OnPolicyLinkRequested");
  onPolicyLinkRequested_.Raise(*this);
}

std::optional<std::string> PolicyChangeNoticeViewControllerAbstract::Unhandled(PolicyChangeDialogLocalizationKeys key) const {
  Log().Error("Unhandled PolicyChangeLocalizationKey: {0}", static_cast<std::int32_t>(key));
  return std::nullopt;
}

}  // namespace TovelGames::Framework::Services::Compliance
