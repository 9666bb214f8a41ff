/*
 * Pairs a chained writer with a typed reader over one Core::Context that neither of them owns. A
 * setting travels as a sys::Object: a Builder setter passes it to SetData, and a Fetcher getter
 * takes it out through GetData, so the setter and getter of a key must agree on the exact C++
 * type. The slot keys differ in that their lists grow by appending and are handed out as a map by
 * ad type. The Fetcher caches nothing, so each getter looks the value up again.
 */
#pragma once
// The advertising settings in the "AdsContext" context: written once at start-up through the Builder
// (a key keeps its first value), read through the typed Fetcher.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Exception.h"
#include "Base/Object.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Advertising/AdSlot/AdSlotDefinition.h"
#include "Source/Framework/Services/Advertising/AdsConsts.h"
#include "Source/Framework/Services/Advertising/IAdsContextFetcher.h"

namespace TovelGames::Framework::Services::Advertising {

class AdsContext {
 public:
  // Keeps the ad type beside the definition because the list under a key is flat; GetAdSlots needs
  // the type to regroup it.
  struct AdSlotStore {
    AdSlotStore(AdSlotDefinition definition, AdType adType) : Definition(std::move(definition)), Type(adType) {}
    AdSlotDefinition Definition;
    AdType Type;
  };
  // Stored shared, so that an append reaches the list the context holds.
  using AdSlotStoreList = std::shared_ptr<std::vector<AdSlotStore>>;

  // There is no final build step: each setter writes to the context at once. The object holds
  // references, so the context must outlive it, and a copy writes to the same context.
  class Builder {
   public:
    static Builder Create(Core::Context& context) { return Builder(context); }

    // The std::string parameter fixes the stored type. Text reads the key back as std::string, so
    // a value stored as any other type would throw there.
    Builder& SetQADEAppId(std::string value) { return SetData(AdsConsts::Context::KeyQADEAppId, std::move(value)); }
    Builder& SetConfigDefaultBannerPosition(BannerPosition value) {
      // Stored as BannerPosition itself, not as its number, because the getter asks for that enum.
      return SetData(AdsConsts::Context::KeyConfigDefaultBannerPosition, value);
    }
    Builder& SetConfigEagerReloadExpiredAd(bool value) {
      return SetData(AdsConsts::Context::KeyConfigEagerReloadExpiredAd, value);
    }
    Builder& SetConfigContinueLoadingInterstitial(bool value) {
      return SetData(AdsConsts::Context::KeyConfigContinueLoadingInterstitial, value);
    }
    Builder& SetConfigDefaultMediator(AdsConsts::Mediator value) {
      return SetData(AdsConsts::Context::KeyConfigDefaultMediator, value);
    }
    Builder& SetConfigAutomatedInAppPurchaseTrackingEnabled(bool value) {
      return SetData(AdsConsts::Context::KeyConfigAutomatedInAppPurchaseTrackingEnabled, value);
    }
    Builder& SetAdSlotPickBehavior(AdSlotPickBehavior value) {
      return SetData(AdsConsts::Context::KeyAdSlotPickBehavior, value);
    }
    Builder& SetAdmob(std::string value) { return SetData(AdsConsts::Context::KeyAdmobAppIdentifier, std::move(value)); }
    Builder& SetAppLovin(std::string value) { return SetData(AdsConsts::Context::KeyApplovinSdkKey, std::move(value)); }
    Builder& SetVungle(std::string value) { return SetData(AdsConsts::Context::KeyVungleAppID, std::move(value)); }
    Builder& SetHeliumAppId(std::string value) { return SetData(AdsConsts::Context::KeyHeliumAppId, std::move(value)); }
    Builder& SetHeliumAppSignature(std::string value) {
      return SetData(AdsConsts::Context::KeyHeliumAppSignature, std::move(value));
    }

    // The public overloads choose the list; the private one with the leading dataKey does the
    // work. The two lists are checked for duplicates separately, so one AdSlot may stand in both.
    Builder& AppendAdSlot(AdSlotDefinition definition, AdType adType) {
      return AppendAdSlot(AdsConsts::Context::KeyAdSlots, std::move(definition), adType);
    }
    Builder& AppendTestAdSlot(AdSlotDefinition definition, AdType adType) {
      return AppendAdSlot(AdsConsts::Context::KeyTestAdSlots, std::move(definition), adType);
    }
    // A slot that is already known is skipped on its own; the rest of the map is still appended.
    Builder& AppendAdSlot(const AdSlotMap& slots) { return AppendAll(AdsConsts::Context::KeyAdSlots, slots); }
    Builder& AppendTestAdSlot(const AdSlotMap& slots) { return AppendAll(AdsConsts::Context::KeyTestAdSlots, slots); }

   private:
    explicit Builder(Core::Context& context);
    // Returns the Builder even when the key already had a value and kept it, so a chain gives no
    // sign of this apart from the debug log.
    Builder& SetData(std::string_view key, sys::Object data);
    Builder& AppendAdSlot(std::string_view dataKey, AdSlotDefinition definition, AdType adType);
    Builder& AppendAll(std::string_view dataKey, const AdSlotMap& slots);
    void EnsureContext();

    const Core::Logging::Logger& _logger;
    Core::Context& _context;
    // Read by SetData only. While it is false, a second call of a setter leaves the first value in
    // place; AppendAdSlot passes its own false.
    bool _overwrite = false;
  };

  // Keeps a reference to the context, which must outlive it.
  class Fetcher final : public IAdsContextFetcher {
   public:
    static Fetcher Create(const Core::Context& context) { return Fetcher(context); }

    // The stored T; its default when absent; "<key> is required for AdsContext" when required and
    // absent; sys::InvalidCastException when stored as another type.
    template <class T>
    std::optional<T> GetData(std::string_view key, bool required) const {
      const sys::Object value = _context.GetData(AdsConsts::Context::Name, key);
      // Absence is handled before the type test because the two differ: an optional key may be
      // absent, but a value of the wrong type throws even when required is false.
      if (value.IsNull()) {
        if (required) throw sys::Exception(std::string(key) + " is required for AdsContext");
        return std::nullopt;
      }
      const T* typed = value.As<T>();
      if (typed == nullptr) {
        throw sys::InvalidCastException("The value of " + std::string(key) + " in AdsContext is a " +
                                        value.TypeFullName() + ".");
      }
      // Copies the T. For a string that is an independent copy; for AdSlotStoreList it is only the
      // pointer, so the list is still the one the Builder appends to.
      return *typed;
    }

    std::optional<std::string> GetQADEAppId() const override { return Text(AdsConsts::Context::KeyQADEAppId); }
    // Without any "adSlots" this throws "adSlots is required for AdsContext", whereas the test
    // variant below answers nullopt.
    std::optional<AdSlotMap> GetAdSlots() const { return GetAdSlots(AdsConsts::Context::KeyAdSlots, true); }
    std::optional<AdSlotMap> GetTestAdSlots() const { return GetAdSlots(AdsConsts::Context::KeyTestAdSlots, false); }
    std::optional<AdSlotMap> GetAdSlots(std::string_view dataKey, bool required) const;
    BannerPosition GetConfigDefaultBannerPosition() const {
      return GetData<BannerPosition>(AdsConsts::Context::KeyConfigDefaultBannerPosition, false)
          .value_or(BannerPosition::TopCenter);
    }
    bool GetConfigEagerReloadExpiredAd() const { return Flag(AdsConsts::Context::KeyConfigEagerReloadExpiredAd); }
    bool GetConfigContinueLoadingInterstitial() const {
      return Flag(AdsConsts::Context::KeyConfigContinueLoadingInterstitial);
    }
    // Has no fallback, unlike the banner position, so the caller must decide what an unset
    // mediator means.
    std::optional<AdsConsts::Mediator> GetConfigDefaultMediator() const {
      return GetData<AdsConsts::Mediator>(AdsConsts::Context::KeyConfigDefaultMediator, false);
    }
    bool GetConfigAutomatedInAppPurchaseTrackingEnabled() const {
      return Flag(AdsConsts::Context::KeyConfigAutomatedInAppPurchaseTrackingEnabled);
    }
    // AdvertisingService::Awake replaces an absent value with Ordered.
    std::optional<AdSlotPickBehavior> GetAdSlotPickBehavior() const {
      return GetData<AdSlotPickBehavior>(AdsConsts::Context::KeyAdSlotPickBehavior, false);
    }
    std::optional<std::string> GetAdmobAppIdentifier() const { return Text(AdsConsts::Context::KeyAdmobAppIdentifier); }
    std::optional<std::string> GetAppLovinSdkKey() const { return Text(AdsConsts::Context::KeyApplovinSdkKey); }
    std::optional<std::string> GetVungleAppId() const { return Text(AdsConsts::Context::KeyVungleAppID); }
    std::optional<std::string> GetHeliumAppId() const { return Text(AdsConsts::Context::KeyHeliumAppId); }
    std::optional<std::string> GetHeliumAppSignature() const { return Text(AdsConsts::Context::KeyHeliumAppSignature); }

   private:
    explicit Fetcher(const Core::Context& context) : _context(context) {}
    // nullopt means that the key was never set; a stored empty string comes back as an engaged,
    // empty value.
    std::optional<std::string> Text(std::string_view key) const { return GetData<std::string>(key, false); }
    // An unset flag and one stored as false read the same.
    bool Flag(std::string_view key) const { return GetData<bool>(key, false).value_or(false); }

    const Core::Context& _context;
  };
};

// Adds the fixed test slots; the advertising service runs it only in its test mode.
struct AdTestContextInitializer {
  // Creates "AdsContext" when it is missing, so it may run before the game has declared its
  // settings.
  static void Initialize(Core::Context& context);
};

}  // namespace TovelGames::Framework::Services::Advertising
