/*
 * Forwards settings to the installed native calls, releases a waiting mediator report when a
 * consent run completes, and stores the last impression's revenue. The static state is shared by
 * all runners, so whether a setting is forwarded depends on the current Implementation as well as
 * on installed calls. The consent callback reads the report when it runs, not when it is made.
 */
#include "Sdk/Ads/Engine/AdsRunnerBase.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "Engine/Host/Valstash.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Core/Collections/LooseData.h"
#include "Sdk/Core/JsonUtil/PlainJson.h"

namespace Qalvi::QADE {

// The value is stored before the check, so the getter returns it even when nothing is sent.
// InstallNativeCalls does not send values stored earlier.
void AdsRunnerBase::SetMemoryThresholdEnabled(bool enabled) {
  memoryThresholdEnabled = enabled;
  if (IsNative() && nativeCalls) nativeCalls->SetMemoryThresholdEnabled(enabled);
}

void AdsRunnerBase::SetMemoryThreshold(std::int64_t threshold) {
  memoryThreshold = threshold;
  if (IsNative() && nativeCalls) nativeCalls->SetMemoryThreshold(threshold);
}

void AdsRunnerBase::SetQadeAppLoadId(std::int64_t appLoadId) {
  if (IsNative() && nativeCalls) nativeCalls->SetQadeAppLoadId(appLoadId);
}

namespace {

namespace PlainJson = Core::JsonUtil::PlainJson;
using Core::Util::LooseMap;

constexpr std::string_view kPersistTag = "AdsRunnerBase PersistRevenueDetailsInValstash: ";

bool IsBannerSlotType(const std::string& slotType) {
  constexpr std::string_view kBanner = "banner";
  // The four-iterator form also compares lengths: "Banner" matches, "banners" does not. The cast
  // keeps negative chars out of tolower, where they are undefined.
  const bool banner = std::equal(slotType.begin(), slotType.end(), kBanner.begin(), kBanner.end(),
                                 [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  return banner || slotType == "1";
}

std::string RevenueDetailsJson(const AdRevenueDetails& revenue) {
  LooseMap details;
  details.Set("revenue", revenue.revenue);
  details.Set("currencyType", revenue.currencyType ? sys::Object(*revenue.currencyType) : sys::Object());
  return PlainJson::Serialize(std::make_shared<LooseMap>(std::move(details)), false);
}

}  // namespace

std::function<void()> AdsRunnerBase::GetConsentManagementActionCompleteCallback(
    std::shared_ptr<UserContext> userContext) {
  // The callback shares ownership of the user context, which therefore lives at least as long as
  // the callback.
  return [userContext = std::move(userContext)] {
    auto& report = mediatorSdkInitializedFinishedContext;
    if (report.hasReceivedCallback && !report.hasInvokedCallback) {
      // Set before the event is raised, so a handler that runs a consent callback again cannot
      // release the same report twice.
      report.hasInvokedCallback = true;
      // A copy: a handler may start a runner that replaces the report.
      const MediatorSdkInitializedContext released = report;
      InvokeMediatorSdkInitializationFinished(released.sdk, released.log, released.initialized.value_or(true));
      const auto consentManager = ConsentManager::Instance();
      // Passive mode ends the run here only when this run released a report; a run without one
      // goes on to the user context below.
      if (consentManager->EnablePassiveMode()) return;
      if (!userContext) {
        InvokeConsentChanged(consentManager->ConsentStatusAtInitialization());
        return;
      }
    } else if (!userContext) {
      return;
    }
    const auto consentManager = ConsentManager::Instance();
    userContext->OnSetPlayerIdCompleted(consentManager->CmpEnabled());
    // With no subscriber the status is not built at all. The count is read after the user context
    // call, so a handler added during that call is included.
    if (ConsentChanged.Count() == 0) return;
    const auto& configuration = consentManager->GetConsentManagementConfiguration();
    InvokeConsentChanged(ConsentManagementStatus::FromSdk(configuration ? &configuration->DpsMappings : nullptr));
  };
}

void AdsRunnerBase::PersistRevenueDetailsInValstash(const AdImpressionData* impression) {
  try {
    if (impression == nullptr) {
      AdLogger::Info(std::string(kPersistTag) + "impression data is null");
      return;
    }
    const auto& details = impression->impressionDetails;
    // The order matters: each test guards the dereference after it, and both optionals are known
    // to be set once this check is passed.
    if (!details || !details->slotType || *details->slotType == "0" || !details->impressionId) {
      AdLogger::Info(std::string(kPersistTag) +
                     "impressionsDetails or, impressionDetails.impressionId or, impressionDetails.slotType is null "
                     "or of type \"0\"");
      return;
    }
    if (!impression->revenueDetails) {
      AdLogger::Info(std::string(kPersistTag) + "revenueDetails is null");
      return;
    }
    LooseMap value;
    // The details go in as text, not as a nested object, so a reader must parse twice: impression
    // "abc" gives {"abc":"{\"revenue\":0.5,...}"}.
    value.Set(*details->impressionId, RevenueDetailsJson(*impression->revenueDetails));
    stavo::Valstash::SetString(IsBannerSlotType(*details->slotType) ? BannerRevenueKey : FullScreenRevenueKey,
                               PlainJson::Serialize(std::make_shared<LooseMap>(std::move(value)), false));
  } catch (const std::exception& error) {
    AdLogger::Warning(std::string(kPersistTag) + "unable to set revenue details in valstash. " + error.what());
  }
}

// Passing null leaves the setters storing only and makes both screen sizes read 0.
void AdsRunnerBase::InstallNativeCalls(std::shared_ptr<NativeCalls> calls) { nativeCalls = std::move(calls); }

std::int32_t AdsRunnerBase::GetNativeScreenHeight() const {
  return nativeCalls ? nativeCalls->GetNativeScreenHeight() : 0;
}

std::int32_t AdsRunnerBase::GetNativeScreenWidth() const {
  return nativeCalls ? nativeCalls->GetNativeScreenWidth() : 0;
}

}  // namespace Qalvi::QADE
