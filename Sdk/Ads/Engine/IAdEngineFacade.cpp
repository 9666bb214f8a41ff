/*
 * Keeps the one installed lookup in a function-local static and runs it afresh for each query,
 * giving null while the lookup is empty.
 */
#include "Sdk/Ads/Engine/IAdEngineFacade.h"

#include <utility>

namespace Qalvi::QADE {

namespace {

IAdEngineFacade::Lookup& InstalledLookup() {
  static IAdEngineFacade::Lookup lookup;
  return lookup;
}

}  // namespace

void IAdEngineFacade::InstallLookup(Lookup lookup) { InstalledLookup() = std::move(lookup); }

IAdEngineFacade* IAdEngineFacade::Current() {
  const Lookup& lookup = InstalledLookup();
  return lookup ? lookup() : nullptr;
}

}  // namespace Qalvi::QADE
