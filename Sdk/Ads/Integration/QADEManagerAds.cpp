// The facade's per-slot ad operations, one family per ad kind. The ads are the native wrappers, or on
// the engine-side road the engine-side runner's ad factory's controllers and the inert placements of
// the engine-side implementation; a table that the runner has not made yet holds no slot, so its
// operations answer their neutral value.
#include <string>

#include "Base/Format.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Integration/QADEManager.h"
#include "Sdk/Ads/Native/NativeBannerAd.h"
#include "Sdk/Ads/Native/NativeCustomContentLoader.h"
#include "Sdk/Ads/Native/NativeDynamicAdPlacement.h"
#include "Sdk/Ads/Native/NativeInterstitialAd.h"
#include "Sdk/Ads/Native/NativePrestitialAd.h"
#include "Sdk/Ads/Native/NativeRewardedAd.h"
#include "Sdk/Ads/Stavo/StavoQadeCustomContentLoader.h"
#include "Sdk/Ads/Stavo/StavoQadeDynamicAdPlacement.h"
#include "Sdk/Ads/StavoQade/IAdFactory.h"

namespace Qalvi::QADE {

namespace {

template <class Ad>
using Table = QADEManager::AdTable<Ad>;

template <class Ad>
std::shared_ptr<Ad> Find(const Table<Ad>& table, const std::string& slot) {
  const auto entry = table.find(slot);
  return entry == table.end() ? nullptr : entry->second;
}

template <class Ad>
std::shared_ptr<Ad> Find(const std::optional<Table<Ad>>& table, const std::string& slot) {
  return table ? Find(*table, slot) : nullptr;
}

// Takes the slot's ad out of the table; none when there is none.
template <class Ad>
std::shared_ptr<Ad> Take(std::optional<Table<Ad>>& table, const std::string& slot) {
  if (!table) return nullptr;
  const auto entry = table->find(slot);
  if (entry == table->end()) return nullptr;
  auto ad = entry->second;
  table->erase(entry);
  return ad;
}

// The info line of a show with an empty surface name.
void NoteEmptySurface(const char* method, const IQADEManager::SurfaceName& surfaceName) {
  if (!surfaceName || surfaceName->empty()) {
    AdLogger::Info(sys::Format(
        "QADE: method={0} msg=Empty surfaceName passed. You should be passing a non-empty surfaceName.", method));
  }
}

}  // namespace

template <class Native, class Ad>
std::shared_ptr<Ad> QADEManager::CreateFullScreenAd(const std::string& slot,
                                                    std::shared_ptr<Ad> (IAdFactory::*create)(const std::string&)) const {
  if (!IsStavoQade()) return Native::Create(slot);
  const auto factory = EngineSideFactory();
  return factory ? ((*factory).*create)(slot) : nullptr;
}

// --- rewarded

void QADEManager::CreateRewardedAd(const std::string& slot) {
  if (slot.empty()) {
    AdLogger::Warning("CreateRewardedAd: null or empty Ad Slot.");
    return;
  }
  auto& table = RewardedAds();
  if (!table || table->contains(slot)) return;
  const std::shared_ptr<RewardedAd> ad = CreateFullScreenAd<NativeRewardedAd>(slot, &IAdFactory::CreateRewardedAd);
  if (!ad) return;
  table->emplace(slot, ad);
  HookRelays(*ad);
}

std::shared_ptr<RewardedAd> QADEManager::CreateRewardedAdIfNotExists(const std::string& slot) {
  if (slot.empty()) {
    AdLogger::Warning("QADE: method=CreateRewardedAdIfNotExists msg=Rewarded Ad: null or empty Ad Slot.");
    return nullptr;
  }
  if (!IsRewardedAdExists(slot)) CreateRewardedAd(slot);
  return Find(RewardedAds(), slot);
}

bool QADEManager::IsRewardedAdExists(const std::string& slot) const { return Find(RewardedAds(), slot) != nullptr; }

std::shared_ptr<const RewardedAd> QADEManager::GetRewardedAd(const std::string& slot) const {
  return Find(RewardedAds(), slot);
}

void QADEManager::PrecacheRewardedAd(const std::string& slot) {
  const auto ad = CreateRewardedAdIfNotExists(slot);
  if (!ad) return;
  ad->Precache();
  AdLogger::Trace("QADEManagerRewardedAd", "PrecacheRewardedAd", slot);
}

void QADEManager::ShowRewardedAd(const std::string& slot, const SurfaceName& surfaceName) {
  const auto ad = CreateRewardedAdIfNotExists(slot);
  NoteEmptySurface("ShowRewardedAd", surfaceName);
  if (!ad) return;
  ad->Show(surfaceName);
  AdLogger::Trace("QADEManagerRewardedAd", "ShowRewardedAd", slot, surfaceName);
}

bool QADEManager::IsRewardedAdAvailable(const std::string& slot) const {
  const auto ad = Find(RewardedAds(), slot);
  return ad && ad->Available();
}

AdText QADEManager::GetRewardedAdImageURL(const std::string& slot) const {
  const auto ad = Find(RewardedAds(), slot);
  return ad ? ad->OfferImageUrl() : std::nullopt;
}

std::optional<BrandedHudIcon> QADEManager::GetRewardedAdBrandedHudIcon(const std::string& slot) const {
  const auto ad = Find(RewardedAds(), slot);
  return ad ? ad->BrandedHudIcon() : std::nullopt;
}

void QADEManager::DidPromptRewardedAd(const std::string& slot, const SurfaceName& surfaceName) {
  if (const auto ad = Find(RewardedAds(), slot)) ad->DidPrompt(surfaceName);
}

void QADEManager::DidPromptAcceptRewardedAd(const std::string& slot, const SurfaceName& surfaceName) {
  if (const auto ad = Find(RewardedAds(), slot)) ad->DidPromptAccept(surfaceName);
}

void QADEManager::DidSurfaceRewardedAd(const std::string& slot, const SurfaceName& surfaceName) {
  if (const auto ad = Find(RewardedAds(), slot)) ad->DidSurface(surfaceName);
}

void QADEManager::DidSurfaceClickRewardedAd(const std::string& slot, const SurfaceName& surfaceName) {
  if (const auto ad = Find(RewardedAds(), slot)) ad->DidSurfaceClick(surfaceName);
}

void QADEManager::DidNotOfferAdRewardedAd(const std::string& slot) {
  if (const auto ad = Find(RewardedAds(), slot)) ad->DidNotOfferAd();
}

void QADEManager::DestroyRewardedAd(const std::string& slot) {
  const auto ad = Take(RewardedAds(), slot);
  if (!ad) return;
  Unhook(*ad);
  ad->Dispose();
}

// --- interstitial

void QADEManager::CreateInterstitialAd(const std::string& slot) {
  if (slot.empty()) {
    AdLogger::Warning("CreateInterstitialAd: null or empty Ad Slot.");
    return;
  }
  auto& table = InterstitialAds();
  if (!table || table->contains(slot)) return;
  const std::shared_ptr<InterstitialAd> ad = CreateFullScreenAd<NativeInterstitialAd>(slot, &IAdFactory::CreateInterstitialAd);
  if (!ad) return;
  table->emplace(slot, ad);
  HookRelays(*ad);
}

std::shared_ptr<InterstitialAd> QADEManager::CreateInterstitialAdIfNotExists(const std::string& slot) {
  if (slot.empty()) {
    AdLogger::Warning("Interstitial Ad: null or empty Ad Slot.");
    return nullptr;
  }
  if (!IsInterstitialAdExists(slot)) CreateInterstitialAd(slot);
  return Find(InterstitialAds(), slot);
}

bool QADEManager::IsInterstitialAdExists(const std::string& slot) const {
  return Find(InterstitialAds(), slot) != nullptr;
}

std::shared_ptr<const InterstitialAd> QADEManager::GetInterstitialAd(const std::string& slot) const {
  return Find(InterstitialAds(), slot);
}

void QADEManager::PrecacheInterstitialAd(const std::string& slot) {
  const auto ad = CreateInterstitialAdIfNotExists(slot);
  if (!ad) return;
  ad->Precache();
  AdLogger::Trace("QADEManagerInterstitialAd", "PrecacheInterstitialAd", slot);
}

void QADEManager::ShowInterstitialAd(const std::string& slot, const SurfaceName& surfaceName) {
  const auto ad = CreateInterstitialAdIfNotExists(slot);
  NoteEmptySurface("ShowInterstitialAd", surfaceName);
  if (!ad) return;
  ad->Show(surfaceName);
  AdLogger::Trace("QADEManagerInterstitialAd", "ShowInterstitialAd", slot, surfaceName);
}

bool QADEManager::IsInterstitialAdAvailable(const std::string& slot) const {
  const auto ad = Find(InterstitialAds(), slot);
  return ad && ad->Available();
}

AdText QADEManager::GetInterstitialImageURL(const std::string& slot) const {
  const auto ad = Find(InterstitialAds(), slot);
  return ad ? ad->OfferImageUrl() : std::nullopt;
}

std::optional<BrandedHudIcon> QADEManager::GetInterstitialBrandedHudIcon(const std::string& slot) const {
  const auto ad = Find(InterstitialAds(), slot);
  return ad ? ad->BrandedHudIcon() : std::nullopt;
}

void QADEManager::DestroyInterstitialAd(const std::string& slot) {
  const auto ad = Take(InterstitialAds(), slot);
  if (!ad) return;
  Unhook(*ad);
  ad->Dispose();
}

// --- prestitial

void QADEManager::CreatePrestitialAd(const std::string& slot) {
  if (slot.empty()) {
    AdLogger::Warning("CreatePrestitialAd: null or empty Ad Slot.");
    return;
  }
  auto& table = PrestitialAds();
  if (!table || table->contains(slot)) return;
  const std::shared_ptr<PrestitialAd> ad = CreateFullScreenAd<NativePrestitialAd>(slot, &IAdFactory::CreatePrestitialAd);
  if (!ad) return;
  table->emplace(slot, ad);
  HookRelays(*ad);
}

std::shared_ptr<PrestitialAd> QADEManager::CreatePrestitialAdIfNotExists(const std::string& slot) {
  if (slot.empty()) {
    AdLogger::Warning("Prestitial Ad: null or empty Ad Slot.");
    return nullptr;
  }
  if (!IsPrestitialAdExists(slot)) CreatePrestitialAd(slot);
  return Find(PrestitialAds(), slot);
}

bool QADEManager::IsPrestitialAdExists(const std::string& slot) const { return Find(PrestitialAds(), slot) != nullptr; }

std::shared_ptr<const PrestitialAd> QADEManager::GetPrestitialAd(const std::string& slot) const {
  return Find(PrestitialAds(), slot);
}

void QADEManager::PrecachePrestitialAd(const std::string& slot) {
  if (const auto ad = CreatePrestitialAdIfNotExists(slot)) ad->Precache();
}

void QADEManager::ShowPrestitialAd(const std::string& slot) {
  if (const auto ad = CreatePrestitialAdIfNotExists(slot)) ad->Show();
}

bool QADEManager::IsPrestitialAdAvailable(const std::string& slot) const {
  const auto ad = Find(PrestitialAds(), slot);
  return ad && ad->Available();
}

void QADEManager::DestroyPrestitialAd(const std::string& slot) {
  const auto ad = Take(PrestitialAds(), slot);
  if (!ad) return;
  Unhook(*ad);
  ad->Dispose();
}

// --- dynamic ad placement

void QADEManager::CreateDAPIcon(const std::string& slot, std::int32_t maxAdWidth, std::int32_t maxAdHeight) {
  if (slot.empty()) {
    AdLogger::Warning("DAP: null or empty Ad Slot.");
    return;
  }
  auto& table = DAPs();
  if (!table) return;
  if (table->contains(slot)) {
    AdLogger::Error("DAP for " + slot + " already available");
    return;
  }
  std::shared_ptr<DynamicAdPlacement> placement;
  if (IsStavoQade()) {
    placement = std::make_shared<StavoQadeDynamicAdPlacement>(slot, maxAdWidth, maxAdHeight);
  } else {
    placement = NativeDynamicAdPlacement::Create(slot, maxAdWidth, maxAdHeight);
  }
  table->emplace(slot, placement);
  HookRelays(*placement);
  AdLogger::Info("DAP for " + slot + " created");
}

std::shared_ptr<DynamicAdPlacement> QADEManager::CreateDAPIfNotExists(const std::string& slot) {
  if (slot.empty()) {
    AdLogger::Warning("DAP: null or empty Ad Slot.");
    return nullptr;
  }
  if (!IsDAPExists(slot)) {
    CreateDAPIcon(slot, DynamicAdPlacement::DefaultMaxAdWidth, DynamicAdPlacement::DefaultMaxAdHeight);
  }
  return Find(DAPs(), slot);
}

void QADEManager::PrecacheDAP(const std::string& slot) {
  const auto placement = CreateDAPIfNotExists(slot);
  if (!placement) return;
  placement->Precache();
  AdLogger::Info("DAP for " + slot + " precached");
}

void QADEManager::ShowDAPIcon(const std::string& slot, const SurfaceName& surfaceName) {
  const auto placement = CreateDAPIfNotExists(slot);
  if (!placement) return;
  placement->Show(surfaceName);
  AdLogger::Info(sys::Format("DAP for {0} show called with surface name: {1}", slot, surfaceName.value_or("")));
}

void QADEManager::HideDAPIcon(const std::string& slot) {
  if (const auto placement = Find(DAPs(), slot)) placement->Hide();
}

bool QADEManager::IsDAPExists(const std::string& slot) const { return Find(DAPs(), slot) != nullptr; }

std::shared_ptr<DynamicAdPlacement> QADEManager::GetDAP(const std::string& slot) const {
  if (slot.empty()) {
    AdLogger::Warning("DAP: null or empty Ad Slot.");
    return nullptr;
  }
  return Find(DAPs(), slot);
}

void QADEManager::DestroyDAP(const std::string& slot) {
  const auto placement = Take(DAPs(), slot);
  if (!placement) return;
  Unhook(*placement);
  placement->Dispose();
}

// --- custom content

// The loader is hooked before it enters the table.
void QADEManager::CreateCustomContentLoader(const std::string& slot) {
  if (slot.empty()) {
    AdLogger::Warning("CustomContentLoader: null or empty Ad Slot.");
    return;
  }
  auto& table = CustomContentLoaders();
  if (!table || table->contains(slot)) return;
  std::shared_ptr<CustomContentLoader> loader;
  if (IsStavoQade()) {
    loader = std::make_shared<StavoQadeCustomContentLoader>();
  } else {
    loader = NativeCustomContentLoader::Create();
  }
  HookRelays(*loader);
  table->emplace(slot, loader);
}

std::shared_ptr<CustomContentLoader> QADEManager::CreateCustomContentIfNotExists(const std::string& slot) {
  if (slot.empty()) {
    AdLogger::Warning("CustomContentLoader: null or empty Ad Slot.");
    return nullptr;
  }
  if (!IsCustomContentExists(slot)) CreateCustomContentLoader(slot);
  return Find(CustomContentLoaders(), slot);
}

bool QADEManager::IsCustomContentExists(const std::string& slot) const {
  return Find(CustomContentLoaders(), slot) != nullptr;
}

std::shared_ptr<CustomContentLoader> QADEManager::GetCustomContentLoader(const std::string& slot) const {
  return Find(CustomContentLoaders(), slot);
}

void QADEManager::LoadCustomContentLoader(const std::string& slot) {
  if (const auto loader = CreateCustomContentIfNotExists(slot)) loader->loadCustomContent(slot);
}

// Unhooked before it leaves the table.
void QADEManager::DestroyCustomContentLoader(const std::string& slot) {
  const auto loader = Find(CustomContentLoaders(), slot);
  if (!loader) return;
  Unhook(*loader);
  CustomContentLoaders()->erase(slot);
  loader->Dispose();
}

// --- banner

void QADEManager::CreateBannerAd(const std::string& slot, BannerPosition position, bool useSafeAreaOnly) {
  CreateBannerAd(slot, std::nullopt, position, useSafeAreaOnly);
}

void QADEManager::CreateBannerAd(const std::string& slot, const std::optional<AdSize>& adSize, BannerPosition position,
                                 bool useSafeAreaOnly) {
  AdLogger::Trace("QADEManager", "CreateBannerAd", adSize ? std::optional(adSize->ToString()) : std::nullopt,
                  static_cast<std::int32_t>(position), useSafeAreaOnly);
  if (IsBannerAdExists(slot)) {
    AdLogger::Error("Banner Ad for " + slot + " already available");
    return;
  }
  if (!IsStavoQade()) {
    CreateBannerAd(slot, NativeBannerAd::Create(slot, adSize, position, useSafeAreaOnly));
  } else if (const auto factory = EngineSideFactory()) {
    CreateBannerAd(slot, factory->CreateBannerAd(slot, adSize, position, useSafeAreaOnly));
  }
}

void QADEManager::CreateBannerAd(const std::string& slot, const AdSize& adSize, std::int32_t x, std::int32_t y) {
  AdLogger::Trace("QADEManager", "CreateBannerAd", slot, adSize.ToString(), x, y);
  if (IsBannerAdExists(slot)) {
    AdLogger::Error("Banner Ad for " + slot + " already available");
    return;
  }
  if (!IsStavoQade()) {
    CreateBannerAd(slot, NativeBannerAd::Create(slot, adSize, x, y));
  } else if (const auto factory = EngineSideFactory()) {
    CreateBannerAd(slot, factory->CreateBannerAd(slot, adSize, x, y));
  }
}

void QADEManager::CreateBannerAd(const std::string& slot, std::shared_ptr<BannerAd> bannerAd) {
  BannerAd& banner = *bannerAd;
  BannerAds().emplace(slot, std::move(bannerAd));
  HookRelays(banner);
  AdLogger::Info("Banner Ad for " + slot + " created");
}

std::shared_ptr<BannerAd> QADEManager::CreateBannerAdIfNotExists(const std::string& slot) {
  if (slot.empty()) {
    AdLogger::Warning("Banner Ad: null or empty Ad Slot.");
    return nullptr;
  }
  if (!IsBannerAdExists(slot)) CreateBannerAd(slot, std::nullopt, BannerPosition::Top, true);
  return GetBannerAd(slot);
}

std::shared_ptr<BannerAd> QADEManager::GetBannerAd(const std::string& slot) const {
  if (slot.empty()) {
    AdLogger::Warning("Banner Ad: null or empty Ad Slot.");
    return nullptr;
  }
  return Find(BannerAds(), slot);
}

bool QADEManager::IsBannerAdExists(const std::string& slot) const { return Find(BannerAds(), slot) != nullptr; }

void QADEManager::ShowBannerAd(const std::string& slot) {
  const auto banner = Find(BannerAds(), slot);
  if (!banner) {
    AdLogger::Error("Banner Ad for " + slot + " not available");
    return;
  }
  banner->Show();
  AdLogger::Info("Banner Ad for " + slot + " show called");
}

void QADEManager::HideBannerAd(const std::string& slot) {
  if (const auto banner = Find(BannerAds(), slot)) banner->Hide();
}

void QADEManager::SetBannerPosition(const std::string& slot, std::int32_t x, std::int32_t y, std::int32_t bannerWidth,
                                    std::int32_t bannerHeight) {
  const auto banner = std::dynamic_pointer_cast<NativeBannerAd>(Find(BannerAds(), slot));
  if (!banner) {
    AdLogger::Error(sys::Format("Banner Ad for {0} not available", slot));
    return;
  }
  banner->SetPosition(x, y, bannerWidth, bannerHeight);
}

void QADEManager::DestroyBannerAd(const std::string& slot) {
  auto& table = BannerAds();
  const auto entry = table.find(slot);
  if (entry == table.end()) return;
  const auto banner = entry->second;
  table.erase(entry);
  Unhook(*banner);
  banner->Dispose();
}

}  // namespace Qalvi::QADE
