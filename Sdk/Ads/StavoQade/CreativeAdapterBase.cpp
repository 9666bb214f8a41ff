#include "Sdk/Ads/StavoQade/CreativeAdapterBase.h"

#include <exception>

#include "Base/Base64.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/ClientParameters.h"
#include "Sdk/Ads/Engine/DeviceInfo.h"
#include "Sdk/Ads/Engine/IAdEngineFacade.h"
#include "Sdk/Ads/StavoQade/ReportService.h"
#include "Sdk/Core/JsonUtil/JsonWriter.h"

namespace Qalvi::QADE {

namespace {

std::optional<AdContent> ChooseContent(const LineItem* lineItem, std::optional<AdContent> given) {
  if (given || lineItem == nullptr) return given;
  for (const AdContent& content : lineItem->AdContents) {
    if (content.ContentClass == AdContent::ContentClassType::Content ||
        content.ContentClass == AdContent::ContentClassType::ThirdParty) {
      return content;
    }
  }
  return std::nullopt;
}

}  // namespace

CreativeAdapterBase::CreativeAdapterBase(std::shared_ptr<LineItem> lineItem, Delegate creativeAdapterDelegate,
                                         std::shared_ptr<ReportService> reportService,
                                         std::optional<AdContent> content)
    : creativeAdapterDelegate(std::move(creativeAdapterDelegate)),
      lineItem(std::move(lineItem)),
      adContent(ChooseContent(this->lineItem.get(), std::move(content))),
      reportService(std::move(reportService)) {}

std::optional<double> CreativeAdapterBase::GetRevenue() const { return lineItem ? lineItem->CPM / 1000.0 : 0.0; }

ICreativeAdapter::Text CreativeAdapterBase::GetVic() const { return adContent ? adContent->Vic : std::nullopt; }

AdValidation CreativeAdapterBase::ValidateAd() const {
  if (!adContent) return {std::string(NO_CONTENT)};
  return {};
}

void CreativeAdapterBase::DestroyAd() { creativeAdapterDelegate.reset(); }

ICreativeAdapter::Text CreativeAdapterBase::GetAdGroupId() const {
  return lineItem ? std::optional(std::to_string(lineItem->LineItemId)) : std::nullopt;
}

ICreativeAdapter::Text CreativeAdapterBase::GetAdGroupName() const {
  return lineItem ? lineItem->AdSlotName : std::nullopt;
}

ICreativeAdapter::Text CreativeAdapterBase::GetCountry() const { return DeviceInfo::Instance().CountryCode; }

ICreativeAdapter::Text CreativeAdapterBase::GetAdUnitFormat() const {
  if (!lineItem) return std::nullopt;
  switch (lineItem->Type) {
    case LineItem::AdSlotType::Banner:
      return "Banner";
    case LineItem::AdSlotType::Interstitial:
      return "Interstitial";
    case LineItem::AdSlotType::Rewarded:
      return "Rewarded Video";
    default:
      return std::nullopt;
  }
}

ICreativeAdapter::Text CreativeAdapterBase::GetCreativeId() const {
  if (!lineItem || lineItem->CreativeId <= 0) return std::nullopt;
  return std::to_string(lineItem->CreativeId);
}

ICreativeAdapter::Text CreativeAdapterBase::GetImpressionId() const {
  return lineItem ? lineItem->ImpressionId : std::nullopt;
}

std::shared_ptr<UserContext> CreativeAdapterBase::FacadeUserContext() {
  const IAdEngineFacade* facade = IAdEngineFacade::Current();
  const std::shared_ptr<QadeContext> context = facade != nullptr ? facade->qadeContext() : nullptr;
  return context ? context->UserContext() : nullptr;
}

ICreativeAdapter::Text CreativeAdapterBase::CreateCustomData(const Text& surfaceName) const {
  try {
    const ClientParameters& client = ClientParameters::Instance();
    const std::shared_ptr<UserContext> user = FacadeUserContext();
    const UserAuthInfo authInfo = user ? user->GetUserAuthInfo() : UserAuthInfo{};
    std::string json;
    Core::JsonUtil::JsonWriter writer(json, false);
    writer.ObjectBegin();
    writer.Put("appId", client.AppId);
    writer.Put("clientId", client.ClientId);
    writer.Put("snid", authInfo.snId);
    writer.Put("qid", authInfo.snQid);
    writer.Put("adSlotName", lineItem ? lineItem->AdSlotName.value_or("") : std::string());
    writer.Put("lineItemId", lineItem ? lineItem->LineItemId : 0);
    writer.Put("creativeId", lineItem ? lineItem->CreativeId : 0);
    writer.Put("impressionId", GetImpressionId().value_or(""));
    writer.Put("surfaceName", surfaceName.value_or(""));
    writer.Put("adUnitId", GetVic().value_or(""));
    writer.ObjectEnd();
    return sys::ToBase64(json);
  } catch (const std::exception& error) {
    AdLogger::Error("CreativeAdapterBase Failed to build custom data for Rewarded Ads  " + GetVic().value_or("") +
                    ", " + error.what());
    return std::nullopt;
  }
}

}  // namespace Qalvi::QADE
