#pragma once
// The engine-side reward credits not yet processed, kept in the engine's preferences
// ("stavoqade_adengine_pendingcredits") so that they survive restarts: one storage per process, made on
// first use from the credits the native platform helper hands over and the stored ones (a stored
// credit replaces a handed-over one of the same reward claim). Keyed by reward claim, in the order the
// claims were first stored. Every change rewrites the whole stored form at once. Main thread.
//
// Ownership: the process holds the shared storage until ResetForNewRun, and every credit queue holds
// the storage it was made with, so a reset never pulls a storage from under a living queue; the next
// access after a reset loads a new one.

#include <memory>
#include <string>
#include <string_view>

#include "Base/OrderedMap.h"
#include "Sdk/Ads/StavoQade/StavoQadeCredit.h"
#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE {

class PendingCreditStorage {
 public:
  using Credits = sys::OrderedMap<std::string, std::shared_ptr<StavoQadeCredit>>;

  static constexpr std::string_view PLAYER_PREFS = "stavoqade_adengine_pendingcredits";
  static constexpr std::string_view LOG_TAG = "PendingCreditStorage";
  static constexpr std::string_view PENDING_CREDITS_KEY = "pendingCredits";

  // The keys of a credit the native platform helper hands over.
  struct NativeCreditKeys {
    static constexpr std::string_view SLOT_NAME = "name";
    static constexpr std::string_view REWARD_CLAIM = "w2eRewardClaim";
    static constexpr std::string_view REWARD_CLAIM_SIGNATURE = "w2eRewardClaimSignature";
    static constexpr std::string_view PROVIDER_PAYLOAD = "w2eProviderPayload";
    static constexpr std::string_view PROVIDER_PAYLOAD_SIGNATURE = "w2eProviderPayloadSignature";
    static constexpr std::string_view IMPRESSION_ID = "impressionId";
    static constexpr std::string_view SURFACE_NAME = "surfaceName";
    static constexpr std::string_view LINEITEM_ID = "lineItemId";
    static constexpr std::string_view CREATIVE_ID = "creativeId";
    static constexpr std::string_view NOTIFICATION_COUNT = "notificationCount";
  };

  // The shared storage, loaded on first access.
  static std::shared_ptr<PendingCreditStorage> SharedStorage();
  // Lets go of the shared storage, as at the start of a run: for a new engine in the same process.
  static void ResetForNewRun();

  PendingCreditStorage(const PendingCreditStorage&) = delete;
  PendingCreditStorage& operator=(const PendingCreditStorage&) = delete;

  const Credits& GetPendingCredits() const { return credits_; }
  // Stores the credit under its reward claim (replacing one of the same claim) and writes the storage;
  // a credit without a reward claim is refused with an error line.
  void SaveCredit(const std::shared_ptr<StavoQadeCredit>& credit);
  void RemoveCredit(const std::shared_ptr<StavoQadeCredit>& credit);

 private:
  PendingCreditStorage();

  void ReadCredits();
  static Credits ReadCreditsFromNativeLocation();
  static std::shared_ptr<StavoQadeCredit> FromDictionary(const Core::Util::LooseMap& creditDictionary);
  void SaveToValstash() const;

  Credits credits_;
};

}  // namespace Qalvi::QADE
