/*
 * Keeps the player's acceptance of the terms and the known legal versions in the persistency
 * service, and reports the acceptance to the back end. Initialize loads the versions and may ask
 * for the latest one; an unknown version withdraws the acceptance, so the dialog is due again.
 * OnDialogResult records the acceptance, and Synchronize reports it through SyncIfNecessary, which
 * lets callers share one request. The first successful synchronisation also fetches the legal
 * version and stores it as accepted if it is older than the acceptance. Request callbacks hold the
 * adapter weakly, so it must be owned by a shared_ptr.
 */
#include "Source/Framework/Services/Compliance/Adapters/TOSAdapter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Core/Time/DateTimeUtils.h"
#include "Source/Framework/Core/Time/Stamp/TDateTimeUtils.h"
#include "Source/Framework/Services/Compliance/Analytics/ComplianceAnalyticsConsts.h"
#include "Source/Framework/Services/Compliance/Analytics/IAnalyticsBinding.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceInternalProvider.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogResults.h"
#include "Source/Framework/Services/Compliance/Dialogs/IDialogManager.h"
#include "Source/Framework/Services/Compliance/Platform/IPlatformLayer.h"
#include "Source/Framework/Services/Compliance/Rest/IComplianceRestInternal.h"
#include "Source/Framework/Services/Compliance/Rest/Messages/ComplianceResponses.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace TovelGames::Framework::Services::Compliance::Adapter {

namespace {

using Consts = ComplianceServiceConsts;
using AnalyticsConsts = ComplianceServiceConsts::Analytics;

std::string Join(const std::vector<std::string>& values) {
  std::string joined;
  for (const std::string& value : values) joined += (joined.empty() ? "" : ", ") + value;
  return joined;
}

// The answer's amended legal version. An answer without user data carries no signature, so its version
// counts only when it is what a version is, the decimal text of epoch seconds.
std::optional<std::string> VersionOf(const std::shared_ptr<PostGetLastAmendedLegalResponse>& response,
                                     const Core::Logging::Logger& logger) {
  if (!response || !response->Version) return std::nullopt;
  const std::string& version = *response->Version;
  // Without user data, "1700000000" passes and "v2" is dropped; with user data both pass. An empty
  // version also passes, since all_of is true for an empty range, and IsKnownVersion then treats
  // it as nothing new.
  const bool isSigned = response->Userdata && !response->Userdata->empty();
  const bool isNumber = std::all_of(version.begin(), version.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (isSigned || isNumber) return version;
  logger.Warn("An unsigned amended legal version that is not a number has been ignored.");
  return std::nullopt;
}

// Accepts the text only if the whole of it is a number that fits 64 bits. "1700000000" gives that
// value, while "17x" stops before the end and gives none, as do an empty text and an overflowing
// one.
std::optional<std::int64_t> ParseEpochSeconds(const std::string& text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// Throws instead of returning null, so the flag and version methods need no test of their own.
// They must not be called before the service provider has its persistence service.
Persistence::IPersistencyService& TOSAdapter::Persistency() const {
  if (!serviceProvider_ || !serviceProvider_->Persistency()) {
    throw sys::InvalidOperationException("'TOSAdapter' has no persistence service yet.");
  }
  return *serviceProvider_->Persistency();
}

// A flag that was never stored reads as false, so a new player counts as neither accepted nor
// synchronised.
bool TOSAdapter::GetFlag(std::string_view key) const { return Persistency().GetBool(key, false); }

void TOSAdapter::SetFlag(std::string_view key, bool value) const {
  // PersistData follows each change directly, so the flag does not wait for some later write.
  Persistence::IPersistencyService& persistency = Persistency();
  persistency.SetBool(key, value, false);
  persistency.PersistData();
}

bool TOSAdapter::IsAccepted() const { return GetFlag(Consts::PersistencyDataPolicyTermsOfServicesStatus); }

bool TOSAdapter::IsSynchronized() const { return GetFlag(Consts::PersistencyTermsOfServicesStatusSynced); }

void TOSAdapter::LoadAcceptedVersions() {
  // Cleared first, so that loading again replaces the list instead of adding to it, and an early
  // return leaves it empty.
  _amendedLegalVersions.clear();
  const std::string text = Persistency().GetString(Consts::PersistencyAcceptedLegalVersions, std::string()).value_or("");
  if (text.empty()) return;
  try {
    const nlohmann::json json = nlohmann::json::parse(text);
    // A stored JSON null means an empty list. Without this test the conversion to a vector would
    // throw and be logged as an error.
    if (json.is_null()) return;
    _amendedLegalVersions = json.get<std::vector<std::string>>();
  } catch (...) {
    // Unreadable text ends as an empty list and does not stop the start. The next version fetched
    // from the back end is then unknown, and the player is asked again.
    _amendedLegalVersions.clear();
    logger().Error("Cannot deserialize JSON from the database: " + text, std::current_exception());
  }
}

void TOSAdapter::StoreAcceptedVersions() const {
  std::string text;
  try {
    // dump throws on text that is not valid UTF-8. The method then returns before writing, so the
    // previously stored list stays.
    text = nlohmann::json(_amendedLegalVersions).dump();
  } catch (...) {
    logger().Error("Cannot serialize JSON for persisting: " + Join(_amendedLegalVersions), std::current_exception());
    return;
  }
  Persistence::IPersistencyService& persistency = Persistency();
  persistency.SetString(Consts::PersistencyAcceptedLegalVersions, text, false);
  persistency.PersistData();
}

// A missing or empty version counts as known, because there is nothing to ask the player about.
// Callers rely on this: they dereference the version only after this has returned false.
bool TOSAdapter::IsKnownVersion(const std::optional<std::string>& version) const {
  return !version || version->empty() ||
         std::find(_amendedLegalVersions.begin(), _amendedLegalVersions.end(), *version) != _amendedLegalVersions.end();
}

void TOSAdapter::Initialize(Completion onComplete) {
  LoadAcceptedVersions();
  // The flag is set in FetchLastAmendedLegalAfterAcceptance, so until a reported acceptance has
  // led to a version fetch, no amendment is looked for here. Offline, the stored state decides
  // alone.
  if (!platformLayer_->IsInternetReachable() || !GetFlag(Consts::PersistencyLegalVersionSyncedWithServerOnce)) {
    ResolveIfNoInteractionNeeded();
    DoCompleteInitialization(true, onComplete);
    return;
  }
  logger().Debug("Requesting Amended Legal");
  const std::weak_ptr<TOSAdapter> weak = weak_from_this();
  rest_->PostGetLastAmendedLegal(
      [weak, onComplete](const std::shared_ptr<PostGetLastAmendedLegalResponse>& response) {
        const auto self = weak.lock();
        if (!self) return;
        self->_isLegalAmended = false;
        const std::optional<std::string> version = VersionOf(response, self->logger());
        if (self->IsKnownVersion(version)) {
          self->ResolveIfNoInteractionNeeded();
        } else {
          self->logger().Debug("AmendedLegal Version '" + *version + "' acquired and TOS will be shown.");
          // The version is added in memory only; OnDialogResult stores it after the acceptance. If
          // the app ends before that, the next start does not find it in the list and treats it as
          // an amendment again.
          self->_amendedLegalVersions.push_back(*version);
          self->_isLegalAmended = true;
          // Both flags are withdrawn. The first makes OnDialogResult record and track a new
          // acceptance, and the second makes SyncIfNecessary send a new report instead of
          // answering from the old one.
          self->SetFlag(Consts::PersistencyDataPolicyTermsOfServicesStatus, false);
          self->SetFlag(Consts::PersistencyTermsOfServicesStatusSynced, false);
        }
        self->DoCompleteInitialization(true, onComplete);
      },
      [weak, onComplete](const Core::Network::URApiError& error) {
        const auto self = weak.lock();
        if (!self) return;
        self->logger().Error("Couldn't fetch last amended legal version from server. Message: " + error.ErrorMessage);
        // A failed fetch leaves the earlier acceptance in force and still completes with true, so
        // the start does not depend on the back end.
        self->ResolveIfNoInteractionNeeded();
        self->DoCompleteInitialization(true, onComplete);
      });
}

void TOSAdapter::EnqueueDialog(std::shared_ptr<IDialogManager> dialogManager, Action onDismiss) {
  auto* manager = dialogManager.get();
  if (manager == nullptr) {
    logger().Error("The terms-of-service dialog needs the compliance dialog queue.");
    return;
  }
  const std::weak_ptr<TOSAdapter> weak = weak_from_this();
  manager->EnqueueTOSDialog(_isLegalAmended, [weak, onDismiss = std::move(onDismiss)](const Result&) {
    if (const auto self = weak.lock()) self->OnDialogResult(onDismiss);
  });
}

// The dialog offers accept only, so every result is the acceptance.
void TOSAdapter::OnDialogResult(const Action& onDismiss) {
  // The flag is written and tracked only on the change to accepted, so a further result does not
  // count as another acceptance.
  if (!IsAccepted()) {
    SetFlag(Consts::PersistencyDataPolicyTermsOfServicesStatus, true);
    if (analyticsBinding_) {
      // The last entry is the amendment that Initialize has just added, if there was one, and
      // otherwise the newest version already known. With an empty list the event carries no
      // version.
      const std::optional<std::string> lastVersion =
          _amendedLegalVersions.empty() ? std::nullopt : std::optional<std::string>(_amendedLegalVersions.back());
      analyticsBinding_->Track(AnalyticsConsts::TosNotice, AnalyticsConsts::Accept, lastVersion);
    }
  }
  StoreAcceptedVersions();
  // Resolving comes before onDismiss, so that code run from there already finds the adapter
  // resolved and ShouldSynchronize can return true.
  DoResolve();
  if (onDismiss) onDismiss();
}

bool TOSAdapter::ShouldSynchronize() {
  if (!IsResolved() || !IsAccepted()) return false;
  // True even when the acceptance is already reported. Synchronize then gets an immediate success
  // from SyncIfNecessary and goes on to the version fetch that is still due.
  if (!GetFlag(Consts::PersistencyLegalVersionSyncedWithServerOnce)) return true;
  return !IsSynchronized();
}

void TOSAdapter::SyncIfNecessary(Completion onComplete) {
  if (IsSynchronized()) {
    logger().Warn("[TOS] already synced before");
    if (onComplete) onComplete(true);
    return;
  }
  if (!platformLayer_->IsInternetReachable()) {
    logger().Warn("[TOS] Internet is not reachable.");
    if (onComplete) onComplete(false);
    return;
  }
  // A report is already under way, so this caller waits for its result. Only the caller that
  // started the request is answered directly in the response; attached ones hear through
  // ReportInFlight.
  if (_termOfUseCompletionSource) {
    _termOfUseCompletionSource->Attach(std::move(onComplete));
    return;
  }
  logger().Debug("[ToS] Syncing terms of service accepted");
  auto inFlight = std::make_shared<ReportInFlight>();
  // Set before the request is sent, so that a call made from then on attaches to this report
  // instead of sending another.
  _termOfUseCompletionSource = inFlight;
  const std::weak_ptr<TOSAdapter> weak = weak_from_this();
  // Clears the slot only if it still holds this very report, and does so before the waiters are
  // called. The lambda owns the report, so the waiters are answered even if the adapter is gone.
  const auto finish = [weak, inFlight](bool result) {
    if (const auto self = weak.lock(); self && self->_termOfUseCompletionSource == inFlight) {
      self->_termOfUseCompletionSource.reset();
    }
    inFlight->Complete(result);
  };
  rest_->PostAcceptTOS(
      [weak, onComplete, finish](const std::shared_ptr<PostAcceptTOSResponse>&) {
        if (const auto self = weak.lock()) {
          self->logger().Debug("[ToS] AcceptToSRequest sync successful.");
          // The flag is stored before anyone is told, so a caller that asks IsSynchronized from
          // its completion gets true.
          self->SetFlag(Consts::PersistencyTermsOfServicesStatusSynced, true);
        }
        if (onComplete) onComplete(true);
        finish(true);
      },
      [weak, onComplete, finish](const Core::Network::URApiError&) {
        if (onComplete) onComplete(false);
        if (const auto self = weak.lock()) self->logger().Warn("[ToS] AcceptToSRequest sync wasn't successful.");
        finish(false);
      });
}

void TOSAdapter::Synchronize(Completion onComplete) {
  const std::weak_ptr<TOSAdapter> weak = weak_from_this();
  SyncIfNecessary([weak, onComplete = std::move(onComplete)](bool result) {
    const auto self = weak.lock();
    if (self) {
      // The result is also true when the acceptance was reported earlier, so a version fetch that
      // failed then is tried again on the next synchronisation.
      if (result && !self->GetFlag(Consts::PersistencyLegalVersionSyncedWithServerOnce)) {
        self->FetchLastAmendedLegalAfterAcceptance();
      }
      self->logger().Debug("TOS synchronization status: {0}", result);
    }
    if (onComplete) onComplete(result);
  });
}

// Not waited for: the synchronisation goes on while the version is fetched.
void TOSAdapter::FetchLastAmendedLegalAfterAcceptance() {
  const std::weak_ptr<TOSAdapter> weak = weak_from_this();
  rest_->PostGetLastAmendedLegal(
      [weak](const std::shared_ptr<PostGetLastAmendedLegalResponse>& response) {
        const auto self = weak.lock();
        if (!self) return;
        self->logger().Debug("LastAmendedLegal retrieved.");
        // Set for any answer, even one without a usable version. From the next start on,
        // Initialize does the asking.
        self->SetFlag(Consts::PersistencyLegalVersionSyncedWithServerOnce, true);
        const std::optional<std::string> version = VersionOf(response, self->logger());
        if (self->IsKnownVersion(version)) {
          self->logger().Debug("LastAmendedLegal version '" + version.value_or("") + "' processing has been skipped.");
          return;
        }
        self->logger().Debug("LastAmendedLegal version '" + *version + "' is now processing.");
        self->ProcessLegalVersion(*version);
      },
      [weak](const Core::Network::URApiError& error) {
        if (const auto self = weak.lock()) {
          self->logger().Error("Couldn't fetch last amended legal version from server. Message: " + error.ErrorMessage);
        }
      });
}

void TOSAdapter::ProcessLegalVersion(const std::string& version) {
  if (version.empty()) {
    logger().Warn("HandleLegalVersion returning since version is null or empty");
    return;
  }
  const std::weak_ptr<TOSAdapter> weak = weak_from_this();
  // The back end's own acceptance time decides whether the player accepted before or after this
  // version was issued.
  rest_->PostGetUserData(
      [weak, version](const std::shared_ptr<PostGetUserDataResponse>& response) {
        const auto self = weak.lock();
        if (!self) return;
        // Points into the response, which stays alive during this callback; the text is copied out
        // before use. The type is tested first because get would throw on a value that is not a
        // text.
        const nlohmann::ordered_json* acceptedTime = nullptr;
        if (response && response->Userdata) {
          const auto found = response->Userdata->find("policyAcceptedTime");
          if (found != response->Userdata->end() && found->second.is_string()) acceptedTime = &found->second;
        }
        if (acceptedTime == nullptr) {
          self->logger().Error("Invalid response. It is either doesn't has Userdata or expected field in it.");
          return;
        }
        const std::string acceptedText = acceptedTime->get<std::string>();
        const std::optional<sys::DateTime> accepted = Core::Time::ParseIsoUtc(acceptedText);
        if (!accepted) return;
        // A signed version need not be a number, so it can get past VersionOf and still fail here.
        // Without a time to compare, it is not added to the list.
        const std::optional<std::int64_t> versionSeconds = ParseEpochSeconds(version);
        if (!versionSeconds) {
          self->logger().Warn("Legal version '" + version + "' is not a time in epoch seconds; it stays unaccepted.");
          return;
        }
        // A version at or after the acceptance is an amendment the player has not seen yet.
        if (*versionSeconds >= Core::Time::DateTimeExtensions::ToEpochSeconds(*accepted)) return;
        // With a version of 1000 and an acceptance at 2000, the player accepted the newer text, so
        // 1000 is added and stored at once. A version of 2000 returns above, stays unknown, and
        // leads to the dialog when a later Initialize fetches it.
        self->_amendedLegalVersions.push_back(version);
        self->StoreAcceptedVersions();
        self->logger().Debug("Accept Time for TOS is later than version, it will be updated. Accept Time: {0}",
                             acceptedText);
      },
      [weak](const Core::Network::URApiError& error) {
        if (const auto self = weak.lock()) self->logger().Warn("GetUserData couldn't fetch. Error: " + error.ErrorMessage);
      });
}

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
