/*
 * Runs custom-content requests against the slot supplied by the base class, and turns them into
 * adapter calls only when there is one.
 */
#include "Source/Framework/Services/Advertising/AdTypes/CustomContentApi.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

void CustomContentApi::Load() {
  // With no usable slot the request ends here: nothing is loaded and the caller gets no return
  // value to show it.
  const auto adSlot = CanApiExecutableFromAdType();
  if (!adSlot) return;
  LogOperation("[{0}] Loading Ad '{1}' with Standard API.", *adSlot);
  // Loading maps to the adapter's precache call, as there is no show step for this format. The
  // result comes through OnLoaded or OnFailedToLoad.
  internalAdapter().PrecacheCustomContent(*adSlot);
}

void CustomContentApi::Destroy() {
  const auto adSlot = CanApiExecutableFromAdType();
  if (!adSlot) return;
  LogOperation("[{0}] Destroying Ad '{1}' with Standard API.", *adSlot);
  internalAdapter().DestroyCustomContent(*adSlot);
}

bool CustomContentApi::Exists() {
  const auto adSlot = CanApiExecutableFromAdType();
  // The slot is tested first, so the adapter is not asked and the optional is not dereferenced
  // when it is empty; the answer is then false.
  return adSlot && internalAdapter().CustomContentExists(*adSlot);
}

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
