/*
 * Keeps the items the ad engine asks the client to remember, in memory and as one JSON text in
 * Valstash. The first SharedStorage call loads that text; Update then applies a response's
 * instructions and writes the whole set back. Expired items are purged at each access through
 * SharedStorage, Update or GetItems. The last impression details take a separate path: they are
 * read from and written to Valstash directly, under their own keys, without touching the items.
 */
#include "Sdk/Ads/Engine/ClientStorage.h"

#include <utility>
#include <vector>

#include "Engine/Host/Valstash.h"
#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/CollectionUtil.h"
#include "Sdk/Core/JsonUtil/PlainJson.h"

namespace Qalvi::QADE {

namespace {

// Held by pointer so that ResetForNewRun can destroy the storage and the next SharedStorage call
// can build it again.
std::unique_ptr<ClientStorage>& Instance() {
  static std::unique_ptr<ClientStorage> instance;
  return instance;
}

// The entry's object; none for any other value.
const Core::Util::LooseMap* EntryObject(const sys::Object& value) {
  const auto* map = value.As<Core::Util::LooseMapPtr>();
  return map != nullptr && *map ? map->get() : nullptr;
}

std::optional<AdImpressionDetails> ReadDetails(std::string_view key) {
  return AdImpressionDetails::CreateFromJson(stavo::Valstash::GetString(key, std::nullopt));
}

// Absent details are passed on as an absent string, under the same key.
void WriteDetails(std::string_view key, const std::optional<AdImpressionDetails>& details) {
  stavo::Valstash::SetString(key, details ? std::optional<std::string>(details->ToString()) : std::nullopt);
}

}  // namespace

ClientStorage& ClientStorage::SharedStorage() {
  std::unique_ptr<ClientStorage>& instance = Instance();
  if (!instance) instance.reset(new ClientStorage());
  instance->purgeValuesIfNecessary();
  return *instance;
}

// Drops the memory copy alone; the stored text stays and is loaded again at the next use.
// References from SharedStorage end here, so none may be kept across this call.
void ClientStorage::ResetForNewRun() { Instance().reset(); }

ClientStorage::ClientStorage() { readStorageValues(); }

void ClientStorage::readStorageValues() {
  const std::optional<std::string> stored = stavo::Valstash::GetString(PLAYER_PREFS_CLIENT_STORAGE, std::nullopt);
  if (!stored || stored->empty()) return;
  const Core::Util::LooseMapPtr values = AdJson::ReadObject(stored);
  // Unreadable text leaves the storage empty; entries that are not objects are skipped one by one
  // below.
  if (!values) return;
  for (const auto& [key, value] : *values) {
    if (const Core::Util::LooseMap* item = EntryObject(value)) {
      // The true marks values loaded from the store; entries from a response pass false.
      items_.Set(key, ClientStorageItem(*item, DEFAULT_EXPIRATION_IN_SECONDS, true));
    }
  }
}

void ClientStorage::writeStorageValues(const std::string& value) {
  stavo::Valstash::SetString(PLAYER_PREFS_CLIENT_STORAGE, value);
}

// Collects the dead keys first and removes them afterwards, so the items are not changed while
// being walked. The CCPA opt-out choice is exempt and outlives its expiry.
void ClientStorage::purgeValuesIfNecessary() {
  std::vector<std::string> dead;
  for (const auto& [key, item] : items_) {
    if (key != CCPA_IS_PLAYER_OPT_OUT_KEY && item.shouldBePurged()) dead.push_back(key);
  }
  for (const std::string& key : dead) items_.Remove(key);
}

template <class Apply>
void ClientStorage::ApplyInstructions(const Core::Util::LooseMap& response, std::string_view mapName, Apply apply) {
  const Core::Util::LooseMapPtr instructions = Util::CollectionUtil::GetDictionary(response, mapName, nullptr);
  if (!instructions) return;
  for (const auto& [key, value] : *instructions) {
    const Core::Util::LooseMap* entry = EntryObject(value);
    if (entry == nullptr) {
      // One unreadable entry must not cost the others nor the write.
      AdLogger::Warning("ClientStorage Update: skipping \"" + key + "\" under \"" + std::string(mapName) +
                        "\": not an object");
      continue;
    }
    if (ClientStorageItem* existing = items_.Find(key)) {
      apply(*existing, *entry);
    } else {
      // A key not yet held starts as the entry itself, under either instruction: an increment of
      // an unknown key creates the item and does not call `apply`.
      items_.Set(key, ClientStorageItem(*entry, DEFAULT_EXPIRATION_IN_SECONDS, false));
    }
  }
}

void ClientStorage::Update(const Core::Util::LooseMapPtr& adEngineResponse) {
  if (!adEngineResponse) {
    AdLogger::Error("ClientStorage Update: ad engine response is null");
    return;
  }
  // Purged before the instructions, so an increment does not build on an expired item but starts
  // it afresh.
  purgeValuesIfNecessary();
  // SET goes before INCRBY: a key named under both is first set, then incremented.
  ApplyInstructions(*adEngineResponse, ClientStorageJson::SET, [](ClientStorageItem& item, const Core::Util::LooseMap& entry) {
    item.Set(entry, DEFAULT_EXPIRATION_IN_SECONDS, false);
  });
  ApplyInstructions(*adEngineResponse, ClientStorageJson::INCRBY,
                    [](ClientStorageItem& item, const Core::Util::LooseMap& entry) {
                      item.IncrementBy(entry, DEFAULT_EXPIRATION_IN_SECONDS);
                    });
  // Expiry dates are included so that they survive a restart. GetItems purges once more, so an
  // item that is already expired on arrival is not written.
  writeStorageValues(Core::JsonUtil::PlainJson::Serialize(sys::Object(GetItems(true)), false));
}

Core::Util::LooseMapPtr ClientStorage::GetItems(bool includeExpiryDate) {
  purgeValuesIfNecessary();
  auto items = std::make_shared<Core::Util::LooseMap>();
  for (const auto& [key, item] : items_) items->Set(key, item.GetValues(includeExpiryDate));
  return items;
}

std::optional<AdImpressionDetails> ClientStorage::GetLastFullScreenAdImpressionDetails() {
  return ReadDetails(PLAYER_PREFS_FULLSCREEN_IMPRESSION_DETAILS);
}

void ClientStorage::SetLastFullScreenAdImpressionDetails(const std::optional<AdImpressionDetails>& adImpressionDetails) {
  WriteDetails(PLAYER_PREFS_FULLSCREEN_IMPRESSION_DETAILS, adImpressionDetails);
}

std::optional<AdImpressionDetails> ClientStorage::GetLastBannerAdImpressionDetails() {
  return ReadDetails(PLAYER_PREFS_BANNER_IMPRESSION_DETAILS);
}

void ClientStorage::SetLastBannerAdImpressionDetails(const std::optional<AdImpressionDetails>& adImpressionDetails) {
  WriteDetails(PLAYER_PREFS_BANNER_IMPRESSION_DETAILS, adImpressionDetails);
}

}  // namespace Qalvi::QADE
