/*
 * Turns the loosely typed answer into slots and line items in two passes over one table: the slots
 * first, then the errors, which attach to slots the first pass stored. A line item is built in
 * layers on one object: the slot's values, then its own fields, then its first creative, then that
 * creative's overrides. Each later layer passes the current value as the reader's default, so a
 * key it lacks changes nothing. The order of the layers therefore decides which value wins.
 */
#include "Sdk/Ads/StavoQade/AdSlotConfigurationMapper.h"

#include <algorithm>
#include <utility>

#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/CollectionUtil.h"
#include "Sdk/Ads/Engine/EnumUtil.h"
#include "Sdk/Ads/StavoQade/StavoQadeCredit.h"
#include "Sdk/Core/Conversion/StringUtil.h"

namespace Qalvi::QADE {

namespace {

namespace CollectionUtil = Util::CollectionUtil;
using Core::Util::LooseList;
using Core::Util::LooseMap;
using Core::Util::LooseMapPtr;
using Slot = AdSlotConfigurationMapper::AdSlotJson;
using Item = AdSlotConfigurationMapper::LineItemJson;
using Creative = AdSlotConfigurationMapper::CreativeJson;
using Content = AdSlotConfigurationMapper::AdContentJson;
using RewardJson = AdSlotConfigurationMapper::IncentivizedRewardJson;

// Marks a number the answer did not give, so that it stays distinct from a sent 0.
constexpr std::int32_t UNSET = -1;
// Serves as the default, the upper bound and the divisor of the opacity, which keeps the three
// consistent.
constexpr std::int32_t FULL_OPACITY_PERCENT = 100;
constexpr std::string_view PROTOCOL_RELATIVE = "//";

// Takes the AdLogger function for the level as a pointer, so the tag and operation prefix is the
// same at each level.
void Log(void (*write)(std::string_view), std::string_view operation, const std::string& message) {
  write(std::string(AdEntityMapper::LOG_TAG) + " " + std::string(operation) + ": " + message);
}

// The object an entry holds; null for a null entry or one of another kind.
const LooseMap* AsObject(const sys::Object& entry) {
  // Two checks are needed: As gives null for another kind, and the map pointer it finds may itself
  // be null. The result is borrowed from the answer and must not be kept beyond it.
  const auto* map = entry.As<LooseMapPtr>();
  return map != nullptr && *map ? map->get() : nullptr;
}

// The list under the key; null when missing or not a list.
const LooseList* ListOf(const LooseMap& dict, std::string_view key) {
  // The list lives in the answer, which outlives the mapping.
  return CollectionUtil::GetList(dict, key, nullptr).get();
}

// The first element of a non-empty list under the key.
const sys::Object* FirstOf(const LooseMap& dict, std::string_view key) {
  // Null covers a missing key, another kind and an empty list alike. The element returned can
  // still be a null entry, so callers pass it through AsObject.
  const LooseList* list = ListOf(dict, key);
  return list != nullptr && !list->empty() ? &list->front() : nullptr;
}

// A missing key gives an empty text by default, so an optional field filled from here holds "" and
// not nullopt.
std::string Text(const LooseMap& dict, std::string_view key, std::string defaultValue = {}) {
  return CollectionUtil::GetString(dict, key, std::move(defaultValue));
}

template <class E>
E EnumOf(const LooseMap& dict, std::string_view key, E defaultValue) {
  // A missing key arrives as an empty text, which names no member and so ends in defaultValue.
  return Util::EnumUtil::ToEnum(std::optional<std::string>(Text(dict, key)), defaultValue);
}

// The "value" of the first object of a non-empty list under the key, else the key read plainly.
std::int32_t NestedInt(const LooseMap& dict, std::string_view key, std::int32_t defaultValue) {
  // Both 5 and [{"value": 5}] give 5, and [{"value": 30}, {"value": 60}] gives 30. If the first
  // entry is not an object, the default is returned at once. An empty list falls through to the
  // plain read, which finds no number and gives the default too.
  if (const sys::Object* first = FirstOf(dict, key)) {
    const LooseMap* nested = AsObject(*first);
    return nested ? CollectionUtil::GetInt(*nested, Slot::NESTED_VALUE, defaultValue) : defaultValue;
  }
  return CollectionUtil::GetInt(dict, key, defaultValue);
}

// The same two forms as NestedInt, for a flag: true and [{"value": true}] both give true.
bool NestedBool(const LooseMap& dict, std::string_view key, bool defaultValue) {
  if (const sys::Object* first = FirstOf(dict, key)) {
    const LooseMap* nested = AsObject(*first);
    return nested ? CollectionUtil::GetBool(*nested, Slot::NESTED_VALUE, defaultValue) : defaultValue;
  }
  return CollectionUtil::GetBool(dict, key, defaultValue);
}

// Protocol-relative URLs get a secure scheme; other payloads pass unchanged.
std::string ProcessPayload(std::string payload, AdContent::PayloadType payloadType) {
  // HTML and other non-URL payloads may begin with two slashes for their own reasons, so the type
  // is checked before the prefix.
  if (payloadType != AdContent::PayloadType::Url || payload.empty()) return payload;
  AdLogger::Warning(payload);
  // The slashes stay, with the modifier in front of them. A URL that already names a scheme, even
  // a plain http one, does not match the prefix and is left alone.
  if (payload.starts_with(PROTOCOL_RELATIVE)) payload.insert(0, AdEntityMapper::HTTPS_MODIFIER);
  return payload;
}

// A null entry gives a default AdContent rather than nothing, so the line item's contents keep the
// count and positions of the answer's list.
AdContent ParseAdContent(const LooseMap* content) {
  AdContent adContent;
  if (content == nullptr) {
    Log(&AdLogger::Error, "ParseAdContent", "ad content is null");
    return adContent;
  }
  adContent.Id = CollectionUtil::GetLong(*content, Content::ID, 0);
  adContent.SubType = Text(*content, Content::SUBTYPE);
  adContent.PayloadDataType = EnumOf(*content, Content::PAYLOAD_TYPE, AdContent::PayloadType::None);
  // Needs PayloadDataType from the line above; read earlier, it would still hold its default and
  // URLs would not be recognized.
  adContent.Payload = ProcessPayload(Text(*content, Content::PAYLOAD), adContent.PayloadDataType);
  adContent.PayloadBaseUrl = Text(*content, Content::PAYLOAD_BASE_URL);
  adContent.Bitrate = CollectionUtil::GetInt(*content, Content::BITRATE, 0);
  adContent.OfferText = Text(*content, Content::TEXT);
  adContent.OfferSubText = Text(*content, Content::SUBTEXT);
  adContent.VideoProgressType = EnumOf(*content, Content::VIDEO_PROGRESS_TYPE, AdContent::ProgressType::None);
  adContent.ContentClass = EnumOf(*content, Content::CLASS, AdContent::ContentClassType::Unsupported);
  // The general key wins; the w2e key is just its default, used when the first is missing.
  adContent.Vic = Text(*content, Content::VENDOR_INTEGRATION_CODE, Text(*content, Content::W2E_VENDOR_INTEGRATION_CODE));
  adContent.ThirdPartyUserId = Text(*content, Content::THIRD_PARTY_USER_ID);
  const std::int32_t opacity = CollectionUtil::GetInt(*content, Content::OPACITY, FULL_OPACITY_PERCENT);
  // Percent to fraction: 50 gives 0.5, 150 is clamped to 100 and gives 1.0, -20 gives 0, and a
  // missing value gives 1.0. The cast comes before the division, since dividing integers would
  // turn 50 into 0.
  adContent.Opacity = static_cast<float>(std::clamp(opacity, 0, FULL_OPACITY_PERCENT)) / FULL_OPACITY_PERCENT;
  adContent.Height = CollectionUtil::GetInt(*content, Content::HEIGHT, 0);
  adContent.Width = CollectionUtil::GetInt(*content, Content::WIDTH, 0);
  adContent.SizeType = Text(*content, Content::SIZE_TYPE);
  return adContent;
}

LineItem::TargetingGroups CreateTargetingItems(const LooseMap& targeting) {
  LineItem::TargetingGroups groups;
  for (const auto& [group, value] : targeting) {
    if (value.IsNull()) {
      Log(&AdLogger::Warning, "CreateTargetingItems", "null targeting value for key " + group);
      continue;
    }
    const LooseMap* pairs = AsObject(value);
    if (pairs == nullptr) continue;
    // The group is created after the checks, so a null or non-object value leaves no entry, while
    // an empty object leaves a group without pairs. Null texts inside a group are not filtered
    // out, unlike in ParseLocalizationMap.
    LineItem::Texts& texts = groups[group];
    for (const auto& [key, text] : *pairs) texts[key] = Core::Util::StringUtil::ToStringInvariant(text);
  }
  return groups;
}

// A field of the line item's current credit; empty without one.
std::string CurrentOr(const std::shared_ptr<StavoQadeCredit>& credit,
                      const std::optional<std::string>& (Credit::*field)() const) {
  // The getter is passed as a member pointer so one helper serves the five credit fields. An unset
  // field becomes an empty text, like a missing credit.
  return credit ? ((*credit).*field)().value_or("") : std::string();
}

// The nullopt for a null entry is assigned by ParseIncentivization, so an overrides list that
// starts with null removes the reward the slot gave. A missing or empty list keeps it.
std::optional<Reward> CreateIncentivizedReward(const LooseMap* reward) {
  if (reward == nullptr) {
    Log(&AdLogger::Error, "CreateIncentivizedReward", "reward dictionary is null");
    return std::nullopt;
  }
  return Reward(Text(*reward, RewardJson::TYPE), Text(*reward, RewardJson::VALUE), Text(*reward, RewardJson::VALIDITY),
                Text(*reward, RewardJson::VALIDITY_SIGNATURE));
}

// The source is the slot object or the first creative's overrides; an overrides object replaces only
// the credit fields it carries.
void ParseIncentivization(LineItem& lineItem, const LooseMap& source) {
  // Type and RewardCreative are already set when this is asked, both for the slot and for the
  // overrides.
  if (!lineItem.IsIncentivized()) return;
  const std::shared_ptr<StavoQadeCredit>& current = lineItem.IncentivizedCredit;
  // `current` refers to the very member assigned here. That works because the arguments are read
  // and the new credit is complete before the assignment drops the old one. If the slot gave claim
  // A and payload P and the overrides carry just claim B, the result is B with P. On the first
  // pass there is no credit yet, so missing fields become empty.
  lineItem.IncentivizedCredit = std::make_shared<StavoQadeCredit>(
      Text(source, Slot::NAME, CurrentOr(current, &Credit::SlotName)),
      Text(source, Slot::W2E_REWARD_CLAIM, CurrentOr(current, &Credit::RewardClaim)),
      Text(source, Slot::W2E_REWARD_CLAIM_SIGNATURE, CurrentOr(current, &Credit::RewardClaimSignature)),
      Text(source, Slot::W2E_PROVIDER_PAYLOAD, CurrentOr(current, &Credit::ProviderPayload)),
      Text(source, Slot::W2E_PROVIDER_PAYLOAD_SIGNATURE, CurrentOr(current, &Credit::ProviderPayloadSignature)));
  lineItem.IncentivizedActivityId = Text(source, Slot::W2E_ACTIVITY_ID, lineItem.IncentivizedActivityId.value_or(""));
  if (const sys::Object* reward = FirstOf(source, Slot::W2E_REWARDS)) {
    lineItem.IncentivizedReward = CreateIncentivizedReward(AsObject(*reward));
  }
}

// Unlike the credit, a later map replaces the earlier one whole: a slot map with title and body,
// followed by an override with title alone, leaves just title. Without a usable first entry the
// earlier map stays.
void ParseLocalizationMap(LineItem& lineItem, const LooseMap& source) {
  const sys::Object* first = FirstOf(source, Slot::W2E_LOCALIZATION_MAPS);
  if (first == nullptr) return;
  const LooseMap* localizations = AsObject(*first);
  if (localizations == nullptr) return;
  LineItem::Texts texts;
  for (const auto& [key, text] : *localizations) {
    if (!text.IsNull()) texts[key] = Core::Util::StringUtil::ToStringInvariant(text);
  }
  lineItem.IncentivizedLocalizations = std::move(texts);
}

void SetOverridesIfPresent(LineItem& lineItem, const LooseMap& overrides) {
  // Overrides use the plural keys, usually absent from the slot object, and accept the list form.
  // A slot interval of 30 with rotationIntervals [{"value": 45}] ends as 45; without the key it
  // stays 30.
  lineItem.RotationInterval = NestedInt(overrides, Slot::ROTATION_INTERVALS, lineItem.RotationInterval);
  lineItem.RotationCap = NestedInt(overrides, Slot::ROTATION_CAPS, lineItem.RotationCap);
  // The current type goes through its name so that it can serve as the text default. A missing key
  // thus converts back to the same type, but an override that names no known type gives None and
  // does not keep the current one.
  const std::string currentType(sys::EnumNames<LineItem::AdSlotType>::Name(lineItem.Type));
  lineItem.Type = Util::EnumUtil::ToEnum(std::optional<std::string>(Text(overrides, Slot::TYPE, currentType)),
                                         LineItem::AdSlotType::None);
  lineItem.CloseDelay = CollectionUtil::GetInt(overrides, Slot::INTERSTITIAL_CLOSE_DELAY, lineItem.CloseDelay);
  lineItem.LoadTimeout = CollectionUtil::GetInt(overrides, Slot::LOAD_TIMEOUT, lineItem.LoadTimeout);
  lineItem.ProviderTimeout = NestedInt(overrides, Slot::PROVIDER_TIMEOUT, lineItem.ProviderTimeout);
  lineItem.ToastDuration = NestedInt(overrides, Slot::TOAST_DURATION, lineItem.ToastDuration);
  lineItem.ClickThroughEnabled = NestedBool(overrides, Slot::CLICK_THROUGH_ENABLED, lineItem.ClickThroughEnabled);
  lineItem.PrecacheTTL = NestedInt(overrides, Slot::PRECACHE_TTL, lineItem.PrecacheTTL);
  // Runs after Type is overridden, so the incentivized check sees the new type.
  ParseIncentivization(lineItem, overrides);
  ParseLocalizationMap(lineItem, overrides);
}

// For a null creative the fields keep the defaults of a new LineItem, so the duration is then not
// set to UNSET here.
void ParseCreative(LineItem& lineItem, const LooseMap* creative) {
  if (creative == nullptr) {
    Log(&AdLogger::Error, "ParseCreative", "creative is null");
    return;
  }
  lineItem.CreativeId = CollectionUtil::GetInt(*creative, Creative::ID, 0);
  lineItem.CreativeType = EnumOf(*creative, Creative::TYPE, LineItem::AdCreativeType::None);
  lineItem.RedirectUrl = Text(*creative, Creative::REDIRECT);
  lineItem.Duration = CollectionUtil::GetInt(*creative, Creative::DURATION, UNSET);
  lineItem.ProviderId = Text(*creative, Creative::PROVIDER_ID);
  lineItem.InternalFeaturesAccess = CollectionUtil::GetBool(*creative, Creative::INTERNAL_FEATURES_ACCESS, false);
  lineItem.CloseAdOnClickthrough = CollectionUtil::GetBool(*creative, Creative::CLOSE_AD_ON_CLICKTHROUGH, false);
  lineItem.UseThirdPartyRefreshRate = CollectionUtil::GetBool(*creative, Creative::USE_THIRD_PARTY_REFRESH_RATE, false);
  // The old contents are dropped only when a list is present; an empty list clears them as well.
  if (const LooseList* contents = ListOf(*creative, Creative::CONTENTS)) {
    lineItem.AdContents.clear();
    for (const sys::Object& content : *contents) lineItem.AdContents.push_back(ParseAdContent(AsObject(content)));
  }
  if (const LooseList* urls = ListOf(*creative, Creative::TRACKING_URLS)) {
    lineItem.TrackingUrls.clear();
    for (const sys::Object& url : *urls) {
      // Entries that are not strings are dropped, so positions here need not match the answer's,
      // in contrast to the contents above.
      if (const auto* text = url.As<std::string>()) lineItem.TrackingUrls.push_back(*text);
    }
  }
}

// Reads one flag from the first creative ahead of the full ParseCreative, because the slot's
// incentivization is parsed before the creative. Without a readable creative the flag keeps its
// default.
void ParseRewardEligibility(LineItem& lineItem, const LooseMap* lineItemObject) {
  if (lineItemObject == nullptr) {
    Log(&AdLogger::Error, "ParseRewardEligibility", "line item is null");
    return;
  }
  if (const sys::Object* first = FirstOf(*lineItemObject, Item::CREATIVES)) {
    if (const LooseMap* creative = AsObject(*first)) {
      lineItem.RewardCreative = CollectionUtil::GetBool(*creative, Creative::INCENTIVIZED, false);
    }
  }
}

void ParseLineItemAndCreatives(LineItem& lineItem, const LooseMap* lineItemObject) {
  if (lineItemObject == nullptr) {
    Log(&AdLogger::Error, "ParseLineItemAndCreatives", "line item is null");
    return;
  }
  const LooseMap& item = *lineItemObject;
  lineItem.LineItemId = CollectionUtil::GetInt(item, Item::ID, 0);
  lineItem.ImpressionId = Text(item, Item::IMPRESSION_ID);
  // The pointer lives in the condition, so the map is held for the whole call. Without the key the
  // line item's targeting stays as it was.
  if (const LooseMapPtr targeting = CollectionUtil::GetDictionary(item, Item::THIRD_PARTY_TARGETING, nullptr)) {
    lineItem.ThirdPartyTargetingParam = CreateTargetingItems(*targeting);
  }
  if (const LooseMapPtr targeting = CollectionUtil::GetDictionary(item, Item::FIRST_PARTY_TARGETING, nullptr)) {
    lineItem.FirstPartyTargetingParam = CreateTargetingItems(*targeting);
  }
  lineItem.ImpressionCap = CollectionUtil::GetLong(item, Item::IMPRESSION_CAP, 0);
  lineItem.EventCap = CollectionUtil::GetLong(item, Item::EVENT_CAP, 0);
  lineItem.EventDailyCap = CollectionUtil::GetLong(item, Item::EVENT_DAILY_CAP, 0);
  lineItem.Priority = CollectionUtil::GetInt(item, Item::PRIORITY, 0);
  lineItem.CPM = CollectionUtil::GetDouble(item, Item::CPM, 0.0);
  // One creative per line item is used; any after the first are ignored.
  if (const sys::Object* first = FirstOf(item, Item::CREATIVES)) {
    const LooseMap* creative = AsObject(*first);
    ParseCreative(lineItem, creative);
    if (creative != nullptr) {
      // Applied after the creative and slot fields are in place, since overrides fall back on the
      // values they find there.
      if (const LooseMapPtr overrides = CollectionUtil::GetDictionary(*creative, Creative::AD_SLOT_OVERRIDES, nullptr)) {
        SetOverridesIfPresent(lineItem, *overrides);
      }
    }
  }
  // Must stay last: overrides may have replaced the credit with a new object, and an id set before
  // that would be lost with the old one.
  if (lineItem.IncentivizedCredit) lineItem.IncentivizedCredit->SetImpressionId(lineItem.ImpressionId);
}

// Slot-level values are copied into each line item, so one creative's overrides do not reach its
// neighbours in the waterfall. A null lineItemObject still gives a line item, holding the slot's
// values alone.
std::shared_ptr<LineItem> CreateLineItem(const LooseMap& slot, const LooseMap* lineItemObject,
                                         const std::optional<std::string>& requestId) {
  auto lineItem = std::make_shared<LineItem>();
  lineItem->RequestId = requestId;
  lineItem->AdSlotName = Text(slot, Slot::NAME);
  lineItem->RotationInterval = CollectionUtil::GetInt(slot, Slot::ROTATION_INTERVAL, UNSET);
  lineItem->PrestitialLoadInterval = CollectionUtil::GetInt(slot, Slot::PRESTITIAL_LOAD_INTERVAL, UNSET);
  // The rotation cap and the toast duration have real defaults, where the other missing numbers
  // become UNSET.
  lineItem->RotationCap = CollectionUtil::GetInt(slot, Slot::ROTATION_CAP, AdEntityMapper::DEFAULT_ROTATION_CAP);
  lineItem->Type = EnumOf(slot, Slot::TYPE, LineItem::AdSlotType::None);
  lineItem->CloseDelay = CollectionUtil::GetInt(slot, Slot::INTERSTITIAL_CLOSE_DELAY, UNSET);
  lineItem->LoadTimeout = CollectionUtil::GetInt(slot, Slot::LOAD_TIMEOUT, UNSET);
  lineItem->ProviderTimeout = NestedInt(slot, Slot::PROVIDER_TIMEOUT, UNSET);
  lineItem->ToastDuration = NestedInt(slot, Slot::TOAST_DURATION, AdEntityMapper::DEFAULT_TOAST_DURATION);
  lineItem->ClickThroughEnabled = NestedBool(slot, Slot::CLICK_THROUGH_ENABLED, false);
  lineItem->PrecacheTTL = NestedInt(slot, Slot::PRECACHE_TTL, UNSET);
  // This order is required: the reward flag first, then the slot's credit and texts, and last the
  // line item, whose overrides build on them.
  ParseRewardEligibility(*lineItem, lineItemObject);
  ParseIncentivization(*lineItem, slot);
  ParseLocalizationMap(*lineItem, slot);
  ParseLineItemAndCreatives(*lineItem, lineItemObject);
  return lineItem;
}

std::vector<std::shared_ptr<LineItem>> CreateLineItems(const LooseMap& slot, const std::optional<std::string>& requestId) {
  std::vector<std::shared_ptr<LineItem>> lineItems;
  if (const LooseList* entries = ListOf(slot, Slot::LINE_ITEMS)) {
    // An entry that is not an object still adds a line item, so Ads has as many elements as the
    // list.
    for (const sys::Object& entry : *entries) lineItems.push_back(CreateLineItem(slot, AsObject(entry), requestId));
  }
  return lineItems;
}

void ParseAdSlots(AdSlotTable& table, const LooseMap& answer, const std::optional<std::string>& requestId) {
  const LooseList* slots = ListOf(answer, Slot::AD_SLOTS);
  if (slots == nullptr) return;
  for (const sys::Object& entry : *slots) {
    const LooseMap* slotObject = AsObject(entry);
    if (slotObject == nullptr) continue;
    auto slot = std::make_shared<AdSlot>();
    slot->AdSlotName = Text(*slotObject, Slot::NAME);
    slot->RequestId = requestId;
    slot->ShouldRetryLoad = CollectionUtil::GetBool(*slotObject, Slot::SHOULD_RETRY_LOAD, false);
    slot->LoadTimeoutSeconds = CollectionUtil::GetInt(*slotObject, Slot::LOAD_TIMEOUT_SECONDS, 0);
    slot->LoadRetryDurationSeconds = CollectionUtil::GetInt(*slotObject, Slot::LOAD_RETRY_DURATION_SECONDS, 0);
    slot->LoadRetryBackoffExponent = CollectionUtil::GetFloat(*slotObject, Slot::LOAD_RETRY_BACKOFF_EXPONENT, 0.0F);
    slot->Ads = CreateLineItems(*slotObject, requestId);
    // The first slot of a name wins and a later one is logged and dropped with its line items.
    // Slots without a name share the empty key, so a second unnamed one counts as a duplicate.
    if (!table.TryAdd(*slot->AdSlotName, slot)) {
      Log(&AdLogger::Error, "ParseAdSlots", "Duplicate ad slot " + *slot->AdSlotName + " found");
    }
  }
}

// Has to run after ParseAdSlots: a slot stored here first would make the real one a duplicate.
void ParseAdSlotErrors(AdSlotTable& table, const LooseMap& answer, const std::optional<std::string>& requestId) {
  const LooseList* errors = ListOf(answer, Slot::ERRORS);
  if (errors == nullptr) return;
  for (const sys::Object& entry : *errors) {
    const LooseMap* error = AsObject(entry);
    if (error == nullptr) continue;
    const std::string name = Text(*error, Slot::ERROR_AD_SLOT_NAME);
    if (name.empty()) {
      Log(&AdLogger::Warning, "ParseAdSlotErrors", "ad slot name is empty");
      continue;
    }
    std::shared_ptr<AdSlot>* existing = table.Find(name);
    // An existing slot is changed in place and keeps its line items and load settings. For a name
    // not in the table, an empty slot is added. Two errors for one name leave the texts of the
    // second.
    std::shared_ptr<AdSlot> slot = existing != nullptr ? *existing : std::make_shared<AdSlot>();
    if (existing == nullptr) table.Set(name, slot);
    slot->AdSlotName = name;
    slot->RequestId = requestId;
    // A missing description is stored as "", so a set ErrorMessage shows that an error entry was
    // found, even when it has no text.
    slot->ErrorMessage = Text(*error, Slot::ERROR_DESCRIPTION);
    slot->ServerUnfulfilledBitmask = Text(*error, Slot::ERROR_UNFULFILLED_CAUSE);
  }
}

}  // namespace

// An answer with a dictionary but neither list gives an empty table, so callers can tell it from
// the null of an absent dictionary.
std::shared_ptr<AdSlotTable> AdSlotConfigurationMapper::From(const SelectAdsResponse& response) {
  if (!response.ResponseDictionary) {
    Log(&AdLogger::Info, "From", "response dictionary null");
    return nullptr;
  }
  auto table = std::make_shared<AdSlotTable>();
  ParseAdSlots(*table, *response.ResponseDictionary, response.RequestId);
  ParseAdSlotErrors(*table, *response.ResponseDictionary, response.RequestId);
  return table;
}

}  // namespace Qalvi::QADE
