#pragma once
// One value of the key-value store: the answer's "value" map.

#include "Source/Framework/Services/KVStore/Api/GetNamespaceKeyPairMessages.h"

namespace TovelGames::Framework::Services::KVStore {

struct KVStoreData {
  KVStoreValueMap Data;
};

}  // namespace TovelGames::Framework::Services::KVStore
