#pragma once
// The small key-value store the engine server controls: a selectAds answer sets values or adds to
// counters, each with a lifetime, and every engine-server request carries the values (without their
// expiry) as the device information gathered them. The store survives restarts in the engine's
// preferences under "stavoqade_adengine_clientstorage"; the same class keeps the last banner and
// full-screen impression details for the engine-side implementation.
//
// The one shared store is loaded from the preferences on its first access and never reloaded in the
// run. Dead items (no value, or past their expiry) are removed on every access of SharedStorage,
// GetItems and Update, except "ccpa_is_player_opt_out", which never expires; only Update rewrites the
// preference. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Base/OrderedMap.h"
#include "Sdk/Ads/Engine/AdImpressionData.h"
#include "Sdk/Ads/Engine/ClientStorageItem.h"
#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE {

class ClientStorage {
 public:
  static constexpr std::string_view CCPA_IS_PLAYER_OPT_OUT_KEY = "ccpa_is_player_opt_out";
  static constexpr std::string_view PLAYER_PREFS_ADENGINE_PREFIX = "stavoqade_adengine";
  static constexpr std::string_view PLAYER_PREFS_CLIENT_STORAGE = "stavoqade_adengine_clientstorage";
  static constexpr std::string_view PLAYER_PREFS_FULLSCREEN_IMPRESSION_DETAILS =
      "stavoqade_adengine_fullscreenImpressionDetails";
  static constexpr std::string_view PLAYER_PREFS_BANNER_IMPRESSION_DETAILS =
      "stavoqade_adengine_bannerImpressionDetails";
  static constexpr std::int32_t DEFAULT_EXPIRATION_IN_SECONDS = 600;

  // The names of the server's instruction maps.
  struct ClientStorageJson {
    static constexpr std::string_view SET = "set";
    static constexpr std::string_view INCRBY = "incrBy";
  };

  // The shared store, made on first access; dead items removed.
  static ClientStorage& SharedStorage();
  // Forgets the shared store, as at the start of a run: for a new engine in the same process.
  static void ResetForNewRun();

  ClientStorage(const ClientStorage&) = delete;
  ClientStorage& operator=(const ClientStorage&) = delete;

  // Applies the server's instructions (the object under a selectAds answer's "clientStorage"), then
  // writes the preference, also when neither map is there. An entry that is not an object is logged
  // and skipped; the others apply.
  void Update(const Core::Util::LooseMapPtr& adEngineResponse);
  // Key to {"value"} or {"value", "expiration"}, in the store's order.
  Core::Util::LooseMapPtr GetItems(bool includeExpiryDate);

  static std::optional<AdImpressionDetails> GetLastFullScreenAdImpressionDetails();
  static void SetLastFullScreenAdImpressionDetails(const std::optional<AdImpressionDetails>& adImpressionDetails);
  static std::optional<AdImpressionDetails> GetLastBannerAdImpressionDetails();
  static void SetLastBannerAdImpressionDetails(const std::optional<AdImpressionDetails>& adImpressionDetails);

 private:
  ClientStorage();

  void readStorageValues();
  void writeStorageValues(const std::string& value);
  void purgeValuesIfNecessary();
  // Applies one instruction map with `apply` (an existing item) or a new item made from the entry.
  template <class Apply>
  void ApplyInstructions(const Core::Util::LooseMap& response, std::string_view mapName, Apply apply);

  sys::OrderedMap<std::string, ClientStorageItem> items_;
};

}  // namespace Qalvi::QADE
