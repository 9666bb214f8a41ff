/*
 * Recognises the creative type that stands for a consent prompt and shows the prompt through the
 * consent manager, reporting its closing to the caller.
 */
#include "Sdk/Ads/Native/NativeConsentCreative.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "Base/WhiteSpace.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/ConsentManager.h"

namespace Qalvi::QADE {

bool NativeConsentCreative::IsConsentCreative(const std::optional<std::string>& adCreativeType) {
  if (!adCreativeType || sys::IsEmptyOrWhiteSpace(*adCreativeType)) return false;
  std::string lower = *adCreativeType;
  // The letter is taken as unsigned char because std::tolower is undefined for negative values,
  // which a plain char can hold for non-ASCII bytes.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
  return lower == "cmp";
}

void NativeConsentCreative::ShowFirstLayer(std::string_view failurePrefix, std::function<void()> dismissed) {
  // The prefix is copied into a string, since the viewed text may be gone when the layer closes.
  ConsentManager::Instance()->ShowFirstLayer(
      [prefix = std::string(failurePrefix), dismissed = std::move(dismissed)](const std::optional<std::string>& error) {
        if (error && !sys::IsEmptyOrWhiteSpace(*error)) AdLogger::Warning(prefix + *error);
        dismissed();
      });
}

}  // namespace Qalvi::QADE
