/*
 * Maps the id of a tapped link to an event and raises it with the link's details. The table pairs
 * an id and an optional address with the accessor of an event, and ProcessLinkId walks it until an
 * id matches. The events are static and shared by the whole process, so subscribers hear clicks
 * from any dialog and have to tell them apart by the sender.
 */
#include "Source/Framework/Services/Compliance/Dialogs/DialogLinkHandler.h"

#include <array>

#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

struct LinkEntry {
  std::string_view linkId;
  std::optional<std::string_view> url;
  // An accessor rather than the event itself, so building the table does not create the events.
  DialogLinkHandler::LinkEvent& (*event)();
};

// In this order: the first entry with the id wins.
const std::array<LinkEntry, 5>& UrlMap() {
  static const std::array<LinkEntry, 5> urlMap = {{
      {DialogLinkHandler::TosLinkId, "http://m.qalvi.com/legal/terms-of-service", &DialogLinkHandler::OnTOSLinkRequested},
      {DialogLinkHandler::PrivacyPolicyLinkId, "http://m.qalvi.com/privacy/policy",
       &DialogLinkHandler::OnPrivacyPolicyLinkRequested},
      {DialogLinkHandler::LegalAdsLinkId, "https://www.qalvi.com/legal/ads", &DialogLinkHandler::OnLegalAdsLinkRequested},
      {DialogLinkHandler::QalviCustomerSupportLinkId, "https://m.qalvi.com/support/",
       &DialogLinkHandler::OnQalviCustomerSupportLinkRequested},
      {DialogLinkHandler::AgeGateDeleteAccountLinkId, std::nullopt, &DialogLinkHandler::OnAgeGateDeleteAccountRequested},
  }};
  return urlMap;
}

const Core::Logging::Logger& Log() { return Core::Logging::Logger::Factory::Create<DialogLinkHandler>(); }

}  // namespace

// Created on first use, which lets subscribers call this during static initialization; the
// language makes that creation thread-safe. The other four accessors work the same way.
DialogLinkHandler::LinkEvent& DialogLinkHandler::OnTOSLinkRequested() {
  static LinkEvent event;
  return event;
}
DialogLinkHandler::LinkEvent& DialogLinkHandler::OnPrivacyPolicyLinkRequested() {
  static LinkEvent event;
  return event;
}
DialogLinkHandler::LinkEvent& DialogLinkHandler::OnLegalAdsLinkRequested() {
  static LinkEvent event;
  return event;
}
DialogLinkHandler::LinkEvent& DialogLinkHandler::OnQalviCustomerSupportLinkRequested() {
  static LinkEvent event;
  return event;
}
DialogLinkHandler::LinkEvent& DialogLinkHandler::OnAgeGateDeleteAccountRequested() {
  static LinkEvent event;
  return event;
}

void DialogLinkHandler::ProcessLinkId(std::string_view linkId, IDialogBase* sender) {
  Log().Debug("Processing Dialog Link: " + std::string(linkId) + "...");
  for (const LinkEntry& entry : UrlMap()) {
    // The comparison is exact and case-sensitive: "toslink" does not match "tosLink" and ends in
    // the error below.
    if (entry.linkId != linkId) continue;
    Log().Debug("Dialog Link corresponding event has found.");
    // Owns copies of the texts but lives only until Raise returns, so a subscriber that works
    // later must copy it.
    const DialogLinkInfo info{std::string(linkId), entry.url ? std::optional<std::string>(*entry.url) : std::nullopt, sender};
    entry.event().Raise(sender, info);
    return;
  }
  Log().Error("No Dialog Link config found for: " + std::string(linkId));
}

}  // namespace TovelGames::Framework::Services::Compliance
