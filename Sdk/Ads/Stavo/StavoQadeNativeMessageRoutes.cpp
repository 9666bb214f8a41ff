#include "Sdk/Ads/Stavo/StavoQadeNativeMessageRoutes.h"

#include <array>

#include "Base/Object.h"
#include "Engine/Scene/Component.h"
#include "Sdk/Ads/Engine/AdLogger.h"

namespace Qalvi::QADE {

namespace {

using Route = StavoQadeMessageRoute;
using Creative = CreativeNativeMessageType;
using Remote = RemoteServiceNativeMessageType;
using Report = ReportNativeMessageType;
using Container = AdContainerNativeMessageType;
using Dialog = ConfirmationDialogNativeMessageType;

template <class Kind>
constexpr StavoQadeNativeMessage Message(std::string_view name, Route route, Kind type) {
  return {name, route, static_cast<std::int32_t>(type)};
}

constexpr std::array kMessages{
    Message("OnCreativeAdapterAdLoaded", Route::Creative, Creative::AdLoaded),
    Message("OnCreativeAdapterAdFailedToLoad", Route::Creative, Creative::AdFailedToLoad),
    Message("OnCreativeAdapterRequestClose", Route::Creative, Creative::RequestClose),
    Message("OnCreativeAdapterIncentivizedAdCredit", Route::Creative, Creative::IncentivizedAdCredit),
    Message("OnCreativeAdapterAdClicked", Route::Creative, Creative::AdClicked),
    Message("OnCreativeAdapterAdResized", Route::Creative, Creative::AdResized),
    Message("OnCreativeAdapterAdCollapsed", Route::Creative, Creative::AdCollapsed),
    Message("OnCreativeAdapterSetCloseAllowed", Route::Creative, Creative::SetCloseAllowed),
    Message("OnCreativeAdapterRestartCloseDelay", Route::Creative, Creative::RestartCloseDelay),
    Message("OnCreativeAdapterPauseCloseDelay", Route::Creative, Creative::PauseCloseDelayTimer),
    Message("OnCreativeAdapterResumeCloseDelay", Route::Creative, Creative::ResumeCloseDelayTimer),
    Message("OnVerifyRewardGrant", Route::RemoteService, Remote::VerifyRewardGrant),
    Message("OnReportServiceReport", Route::Report, Report::Report),
    Message("OnReportServiceReportClick", Route::Report, Report::ReportClick),
    Message("OnReportServiceReportStop", Route::Report, Report::ReportStop),
    Message("OnReportServiceReportQuartile", Route::Report, Report::ReportQuartile),
    Message("OnReportServiceReportConsent", Route::Report, Report::ReportConsent),
    Message("OnIncentivizedCreditUpdate", Route::Report, Report::IncentiveCreditPayload),
    Message("OnAdContainerCreated", Route::Container, Container::AdContainerCreated),
    Message("OnAdContainerDestroyed", Route::Container, Container::AdContainerDestroyed),
    Message("OnAdContainerVisible", Route::Container, Container::AdContainerVisible),
    Message("OnUserRequestedClose", Route::Container, Container::UserRequestedClose),
    Message("OnConfirmationDialogPositiveButton", Route::Dialog, Dialog::PositiveButton),
    Message("OnConfirmationDialogNegativeButton", Route::Dialog, Dialog::NegativeButton),
};

constexpr std::size_t kRouteCount = static_cast<std::size_t>(Route::Dialog) + 1;

std::array<StavoQadeNativeMessageRoutes::EntryPoint, kRouteCount>& EntryPoints() {
  static std::array<StavoQadeNativeMessageRoutes::EntryPoint, kRouteCount> entryPoints{};
  return entryPoints;
}

}  // namespace

std::span<const StavoQadeNativeMessage> StavoQadeNativeMessageRoutes::All() { return kMessages; }

void StavoQadeNativeMessageRoutes::Install(StavoQadeMessageRoute route, EntryPoint entryPoint) {
  EntryPoints()[static_cast<std::size_t>(route)] = entryPoint;
}

void StavoQadeNativeMessageRoutes::Deliver(const StavoQadeNativeMessage& message,
                                           const std::optional<std::string>& text) {
  const EntryPoint entryPoint = EntryPoints()[static_cast<std::size_t>(message.route)];
  if (entryPoint == nullptr) {
    AdLogger::Warning("StavoQadeNativeMessageReceiver " + std::string(message.name) +
                      "() nothing receives this message yet; dropped.");
    return;
  }
  entryPoint(text, message.type);
}

void StavoQadeNativeMessageRoutes::Register(stavo::Component& receiver) {
  for (const StavoQadeNativeMessage& message : kMessages) {
    receiver.RegisterMessage(std::string(message.name), [&message](const sys::Object& value) {
      const auto* text = value.As<std::string>();
      Deliver(message, text ? std::optional<std::string>(*text) : std::nullopt);
    });
  }
}

}  // namespace Qalvi::QADE
