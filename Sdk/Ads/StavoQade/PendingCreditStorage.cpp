/*
 * Keeps the reward credits that still wait for processing, as a map from reward claim to credit
 * that is mirrored in the preferences as JSON. The constructor fills the map from the native
 * hand-over and then from the stored text, and each later save or removal changes the map and
 * writes all of it again. Two layouts are read here: the helper's, with its own key names, by
 * FromDictionary, and the stored one by FromStoredForm. Each entry has a non-empty claim, since
 * that is its key.
 */
#include "Sdk/Ads/StavoQade/PendingCreditStorage.h"

#include <utility>

#include "Engine/Host/Valstash.h"
#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/CollectionUtil.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeInterface.h"
#include "Sdk/Core/Conversion/StringUtil.h"
#include "Sdk/Core/JsonUtil/PlainJson.h"

namespace Qalvi::QADE {

namespace {

using Core::Util::LooseMap;
using Core::Util::LooseMapPtr;
using Keys = PendingCreditStorage::NativeCreditKeys;

// Returned by reference so that SharedStorage can fill the pointer and ResetForNewRun can empty
// it. Being local to the function, it is built on first use and does not depend on the order of
// static initialisation.
std::shared_ptr<PendingCreditStorage>& Instance() {
  static std::shared_ptr<PendingCreditStorage> instance;
  return instance;
}

// Null covers two cases, a value that is not a map and a map pointer that is itself null. The
// result is borrowed, so the value has to outlive its use.
const LooseMap* AsObject(const sys::Object& value) {
  const auto* map = value.As<LooseMapPtr>();
  return map != nullptr && *map ? map->get() : nullptr;
}

// Guards the places that use the claim as a key, which would otherwise dereference an empty
// optional.
bool HasRewardClaim(const std::shared_ptr<StavoQadeCredit>& credit) {
  return credit && credit->RewardClaim() && !credit->RewardClaim()->empty();
}

// The value's text; none when absent or null.
std::optional<std::string> TextOf(const LooseMap& dict, std::string_view key) {
  const sys::Object* value = dict.Find(std::string(key));
  if (value == nullptr || value->IsNull()) return std::nullopt;
  return Core::Util::StringUtil::ToStringInvariant(*value);
}

// The stored form of one credit: the record mapping's field names, an absent text written empty.
LooseMapPtr StoredForm(const StavoQadeCredit& credit) {
  auto stored = std::make_shared<LooseMap>();
  // An absent text is written as "", so after a restart a credit that had no impression id may
  // come back with an empty one; code that reads a loaded credit has to treat both alike.
  const auto text = [&stored](std::string_view key, const std::optional<std::string>& value) {
    stored->Set(std::string(key), value.value_or(""));
  };
  text("impressionId", credit.ImpressionId());
  text("providerPayload", credit.ProviderPayload());
  text("providerPayloadSignature", credit.ProviderPayloadSignature());
  text("rewardClaim", credit.RewardClaim());
  text("rewardClaimSignature", credit.RewardClaimSignature());
  text("slotName", credit.SlotName());
  text("surfaceName", credit.SurfaceName());
  stored->Set("lineItemId", credit.LineItemId);
  stored->Set("creativeId", credit.CreativeId);
  stored->Set("notificationCount", credit.NotificationCount);
  return stored;
}

std::shared_ptr<StavoQadeCredit> FromStoredForm(const LooseMap& stored) {
  const AdJson::JsonFields fields(stored);
  std::optional<std::string> impressionId, providerPayload, providerPayloadSignature, rewardClaim,
      rewardClaimSignature, slotName, surfaceName;
  fields.Read("impressionId", impressionId);
  fields.Read("providerPayload", providerPayload);
  fields.Read("providerPayloadSignature", providerPayloadSignature);
  fields.Read("rewardClaim", rewardClaim);
  fields.Read("rewardClaimSignature", rewardClaimSignature);
  fields.Read("slotName", slotName);
  fields.Read("surfaceName", surfaceName);
  // All five arguments are optional strings, so two of them swapped would still compile. The order
  // is slot name, claim, claim signature, payload, payload signature.
  auto credit = std::make_shared<StavoQadeCredit>(std::move(slotName), std::move(rewardClaim),
                                                  std::move(rewardClaimSignature), std::move(providerPayload),
                                                  std::move(providerPayloadSignature));
  credit->SetImpressionId(std::move(impressionId));
  credit->SetSurfaceName(std::move(surfaceName));
  fields.Read("lineItemId", credit->LineItemId);
  fields.Read("creativeId", credit->CreativeId);
  fields.Read("notificationCount", credit->NotificationCount);
  return credit;
}

}  // namespace

std::shared_ptr<PendingCreditStorage> PendingCreditStorage::SharedStorage() {
  // A reference to the static pointer, not a copy, so that the reset below stores the new instance
  // for later callers.
  std::shared_ptr<PendingCreditStorage>& instance = Instance();
  if (!instance) instance.reset(new PendingCreditStorage());
  return instance;
}

void PendingCreditStorage::ResetForNewRun() { Instance().reset(); }

PendingCreditStorage::PendingCreditStorage() { ReadCredits(); }

void PendingCreditStorage::ReadCredits() {
  // The hand-over is read first so that stored credits can replace it. If the helper hands over
  // claims A and B and the preferences hold A and C, the map ends up with the stored A, the
  // helper's B and the stored C.
  credits_ = ReadCreditsFromNativeLocation();
  // Counted before the stored credits are added, since the size would include them afterwards.
  const std::size_t handedOver = credits_.Size();
  // Stored text that is not the stored form reads as no stored credits.
  if (const LooseMapPtr stored = AdJson::ReadObject(stavo::Valstash::GetString(PLAYER_PREFS, std::nullopt))) {
    if (const Core::Util::LooseListPtr list = Util::CollectionUtil::GetList(*stored, PENDING_CREDITS_KEY, nullptr)) {
      for (const sys::Object& entry : *list) {
        const LooseMap* members = AsObject(entry);
        if (members == nullptr) continue;
        std::shared_ptr<StavoQadeCredit> credit = FromStoredForm(*members);
        // The validity test comes first because the claim is dereferenced as the key. A skipped
        // entry stays in the preferences until the next write, which holds only what is in the
        // map.
        if (credit->IsValid()) credits_.Set(*credit->RewardClaim(), credit);
      }
    }
  }
  // Handed-over credits are written straight away, so they are kept even if no save follows. With
  // nothing handed over, loading leaves the stored text untouched.
  if (handedOver > 0) SaveToValstash();
}

PendingCreditStorage::Credits PendingCreditStorage::ReadCreditsFromNativeLocation() {
  Credits credits;
  const LooseMapPtr handOver = AdJson::ReadObject(StavoQadeNativeInterface::GetNativePendingCredits());
  if (!handOver) return credits;
  // The outer keys are not used. Credits are keyed by their claim, so of two entries with the same
  // claim the later one stays.
  for (const auto& [outerKey, value] : *handOver) {
    const LooseMap* creditDictionary = AsObject(value);
    if (creditDictionary == nullptr) continue;
    if (const std::shared_ptr<StavoQadeCredit> credit = FromDictionary(*creditDictionary)) {
      credits.Set(*credit->RewardClaim(), credit);
    }
  }
  return credits;
}

std::shared_ptr<StavoQadeCredit> PendingCreditStorage::FromDictionary(const LooseMap& creditDictionary) {
  std::optional<std::string> rewardClaim = TextOf(creditDictionary, Keys::REWARD_CLAIM);
  // A returned credit therefore has a non-empty claim, which the caller relies on when it uses the
  // claim as the key.
  if (!rewardClaim || rewardClaim->empty()) return nullptr;
  auto credit = std::make_shared<StavoQadeCredit>(
      TextOf(creditDictionary, Keys::SLOT_NAME), std::move(rewardClaim),
      TextOf(creditDictionary, Keys::REWARD_CLAIM_SIGNATURE), TextOf(creditDictionary, Keys::PROVIDER_PAYLOAD),
      TextOf(creditDictionary, Keys::PROVIDER_PAYLOAD_SIGNATURE));
  credit->SetImpressionId(TextOf(creditDictionary, Keys::IMPRESSION_ID));
  credit->SetSurfaceName(TextOf(creditDictionary, Keys::SURFACE_NAME));
  credit->LineItemId = Util::CollectionUtil::GetInt(creditDictionary, Keys::LINEITEM_ID, 0);
  credit->CreativeId = Util::CollectionUtil::GetInt(creditDictionary, Keys::CREATIVE_ID, 0);
  credit->NotificationCount = Util::CollectionUtil::GetInt(creditDictionary, Keys::NOTIFICATION_COUNT, 0);
  return credit;
}

void PendingCreditStorage::SaveCredit(const std::shared_ptr<StavoQadeCredit>& credit) {
  if (!HasRewardClaim(credit)) {
    AdLogger::Error(std::string(LOG_TAG) + " SaveCredit: trying to add invalid credit to storage");
    return;
  }
  credits_.Set(*credit->RewardClaim(), credit);
  SaveToValstash();
}

void PendingCreditStorage::RemoveCredit(const std::shared_ptr<StavoQadeCredit>& credit) {
  if (!HasRewardClaim(credit)) {
    AdLogger::Error(std::string(LOG_TAG) + " RemoveCredit: trying to remove invalid credit from storage");
    return;
  }
  // Removal goes by claim and not by object, so another credit object with the same claim removes
  // the entry too. The storage is written even when the claim was not in it.
  credits_.Remove(*credit->RewardClaim());
  SaveToValstash();
}

void PendingCreditStorage::SaveToValstash() const {
  auto list = std::make_shared<Core::Util::LooseList>();
  // No null check is needed, as each place that adds to the map tests the credit first. An empty
  // map still writes an empty list, which keeps a removed last credit from coming back at the next
  // load.
  for (const auto& [claim, credit] : credits_) list->push_back(StoredForm(*credit));
  auto stored = std::make_shared<LooseMap>();
  stored->Set(std::string(PENDING_CREDITS_KEY), list);
  stavo::Valstash::SetString(PLAYER_PREFS, Core::JsonUtil::PlainJson::Serialize(sys::Object(stored), false));
}

}  // namespace Qalvi::QADE
