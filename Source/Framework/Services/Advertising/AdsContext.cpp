/*
 * Writes the advertising settings into a Core::Context and reads the slot lists back grouped by ad
 * type. Slots are kept as one flat list per key, in the order they were appended, and GetAdSlots
 * regroups them into a map. AdTestContextInitializer sends its fixed slots through the same
 * Builder path, under the test key.
 */
#include "Source/Framework/Services/Advertising/AdsContext.h"

#include <algorithm>

namespace TovelGames::Framework::Services::Advertising {

AdsContext::Builder::Builder(Core::Context& context)
    : _logger(Core::Logging::Logger::Factory::Create<AdsContext>()), _context(context) {}

// Called before each write, so a Builder works on a Core::Context that has no "AdsContext" yet.
// Appending an empty map writes nothing and therefore does not create it.
void AdsContext::Builder::EnsureContext() {
  if (!_context.HasContext(AdsConsts::Context::Name)) _context.CreateContext(AdsConsts::Context::Name);
}

AdsContext::Builder& AdsContext::Builder::SetData(std::string_view key, sys::Object data) {
  EnsureContext();
  // This check only feeds the log; whether the old value stays is decided by the _overwrite
  // argument of PutData below.
  if (_context.ContainsData(AdsConsts::Context::Name, key)) {
    _logger.Debug("Context has already data for key: {0}. {1}", std::string(key),
                  std::string(_overwrite ? "Overwriting with new one." : "Cannot be overwritten."));
  }
  _context.PutData(AdsConsts::Context::Name, key, std::move(data), _overwrite);
  return *this;
}

AdsContext::Builder& AdsContext::Builder::AppendAdSlot(std::string_view dataKey, AdSlotDefinition definition,
                                                       AdType adType) {
  EnsureContext();
  const sys::Object stored = _context.GetData(AdsConsts::Context::Name, dataKey);
  // Copies the shared pointer, not the vector, so the emplace_back below needs no second PutData.
  AdSlotStoreList list = stored.As<AdSlotStoreList>() != nullptr ? *stored.As<AdSlotStoreList>() : nullptr;
  if (!list) {
    // Puts never update: behind a value of another kind the new list is not kept.
    list = std::make_shared<std::vector<AdSlotStore>>();
    _context.PutData(AdsConsts::Context::Name, dataKey, sys::Object(list), false);
  }
  // Only AdSlot is compared, within this one key. A slot appended first as BannerAd and again as
  // RewardedAd stays a BannerAd, and the second definition is dropped.
  const bool known = std::any_of(list->begin(), list->end(),
                                 [&](const AdSlotStore& store) { return store.Definition.AdSlot == definition.AdSlot; });
  if (!known) list->emplace_back(std::move(definition), adType);
  return *this;
}

AdsContext::Builder& AdsContext::Builder::AppendAll(std::string_view dataKey, const AdSlotMap& slots) {
  for (const auto& [type, definitions] : slots) {
    for (const AdSlotDefinition& definition : definitions) AppendAdSlot(dataKey, definition, type);
  }
  return *this;
}

// A required key that is absent throws inside GetData; nullopt is left for an optional key that is
// absent or a stored null pointer. An empty list would give an empty map, not nullopt.
std::optional<AdSlotMap> AdsContext::Fetcher::GetAdSlots(std::string_view dataKey, bool required) const {
  const std::optional<AdSlotStoreList> list = GetData<AdSlotStoreList>(dataKey, required);
  if (!list || !*list) return std::nullopt;
  AdSlotMap map;
  for (const AdSlotStore& store : **list) {
    // Order within a type is kept: banner A, rewarded B, banner C becomes BannerAd {A, C} and
    // RewardedAd {B}.
    if (auto* definitions = map.Find(store.Type)) {
      definitions->push_back(store.Definition);
    } else {
      map.Set(store.Type, {store.Definition});
    }
  }
  return map;
}

void AdTestContextInitializer::Initialize(Core::Context& context) {
  // Names are prefix, group and network: "MOB_VOK_BAN_" with "ADX" in the first list gives
  // "MOB_VOK_BAN_GAM_ADX". The GAM slots come before the Helium ones.
  const auto slots = [](const char* prefix, std::initializer_list<const char*> gam,
                        std::initializer_list<const char*> helium) {
    std::vector<AdSlotDefinition> definitions;
    for (const char* network : gam) {
      definitions.emplace_back(std::string(prefix) + "GAM_" + network, std::string(AdsConsts::AdSlotGroup::GAM), 1.0F);
    }
    for (const char* network : helium) {
      definitions.emplace_back(std::string(prefix) + "Helium_" + network, std::string(AdsConsts::AdSlotGroup::Helium), 1.0F);
    }
    return definitions;
  };
  // These names are complete as written and get no prefix.
  const auto qalvi = [](std::initializer_list<const char*> names) {
    std::vector<AdSlotDefinition> definitions;
    for (const char* name : names) definitions.emplace_back(name, std::string(AdsConsts::AdSlotGroup::Qalvi), 1.0F);
    return definitions;
  };
  AdSlotMap test;
  test.Set(AdType::BannerAd,
           slots("MOB_VOK_BAN_", {"MediationTest", "ADX", "FACEBOOK", "STAVOADS", "INMOBI", "VUNGLE", "FYBER", "CHARTBOOST", "A9"},
                 {"MediationTest", "ADMOB", "FACEBOOK", "StavoAds", "Inmobi", "FYBER", "CB", "APS"}));
  test.Set(AdType::InterstitialAd,
           slots("MOB_VOK_I12_",
                 {"MediationTest", "ADX", "FACEBOOK", "STAVOADS", "INMOBI", "VUNGLE", "FYBER", "Applovin_AB", "IRONSOURCE",
                  "CHARTBOOST", "A9"},
                 {"MediationTest", "ADMOB", "FACEBOOK", "StavoAds", "Inmobi", "VUNGLE", "FYBER", "Applovin", "IRONSOURCE",
                  "CB", "APS"}));
  test.Set(AdType::RewardedAd,
           slots("MOB_VOK_RWD_",
                 {"MediationTest", "ADX", "FACEBOOK", "STAVOADS", "VUNGLE", "FYBER", "Applovin_AB", "IRONSOURCE", "CHARTBOOST"},
                 {"MediationTest", "ADMOB", "FACEBOOK", "StavoAds", "Inmobi", "VUNGLE", "FYBER", "Applovin", "IRONSOURCE",
                  "CB", "APS"}));
  test.Set(AdType::PrestitialAd,
           qalvi({"MOB_VOK_PRE_IMAGE", "MOB_VOK_PRE_DIRECT_IMAGE", "MOB_VOK_PRE_RICH_URL", "MOB_VOK_PRE_SOCIAL"}));
  test.Set(AdType::CustomContent, qalvi({"MOB_VOK_CC_DEMO", "MOB_VOK_CC_MAX_LINEITEM_TEST", "MOB_VOK_CC_ULM_VAR_TEST"}));
  // Running this again on the same context adds nothing, because slots already in the list are
  // skipped.
  AdsContext::Builder::Create(context).AppendTestAdSlot(test);
}

}  // namespace TovelGames::Framework::Services::Advertising
