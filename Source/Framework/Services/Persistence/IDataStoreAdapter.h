#pragma once

#include "Source/Framework/Services/Persistence/IRDataStore.h"
#include "Source/Framework/Services/Persistence/IWDataStore.h"

namespace TovelGames::Framework::Services::Persistence {

// A back-end store behind the persistence service. The halves are virtual bases so that a store
// can add the shadow role on top of a class that already is an adapter.
class IDataStoreAdapter : public virtual IWDataStore, public virtual IRDataStore {};

}  // namespace TovelGames::Framework::Services::Persistence
