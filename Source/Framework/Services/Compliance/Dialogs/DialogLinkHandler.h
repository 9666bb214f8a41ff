#pragma once
// The clickable phrases of the legal texts: a link id found under the player's tap is looked up in a
// fixed table of five links and raised as that link's event. What a click does is up to the
// subscribers. Dispatch runs on the main thread; subscribing is safe from any thread.

#include <optional>
#include <string>
#include <string_view>

#include "Base/Event.h"

namespace TovelGames::Framework::Services::Compliance {

class IDialogBase;

struct DialogLinkInfo {
  std::string LinkId;
  // The link table's address; none for the delete-account link.
  std::optional<std::string> Url;
  // The dialog whose text was clicked, when known. Not owned.
  IDialogBase* Sender = nullptr;
};

class DialogLinkHandler {
 public:
  using LinkEvent = sys::Event<IDialogBase*, const DialogLinkInfo&>;

  static constexpr std::string_view TosLinkId = "tosLink";
  static constexpr std::string_view PrivacyPolicyLinkId = "privacyPolicyLink";
  static constexpr std::string_view LegalAdsLinkId = "legalAds";
  static constexpr std::string_view QalviCustomerSupportLinkId = "qalviCustomerSupport";
  static constexpr std::string_view AgeGateDeleteAccountLinkId = "ageGateDeleteAccountLink";

  static LinkEvent& OnTOSLinkRequested();
  static LinkEvent& OnPrivacyPolicyLinkRequested();
  static LinkEvent& OnLegalAdsLinkRequested();
  static LinkEvent& OnQalviCustomerSupportLinkRequested();
  static LinkEvent& OnAgeGateDeleteAccountRequested();

  // Raises the event of the link with exactly this id; an unknown id is logged and raises nothing.
  static void ProcessLinkId(std::string_view linkId, IDialogBase* sender);
};

}  // namespace TovelGames::Framework::Services::Compliance
