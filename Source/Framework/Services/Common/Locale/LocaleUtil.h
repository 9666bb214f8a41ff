#pragma once
// Locale texts to ISO 3166 regions, and the web store's platform names.

#include <optional>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Infra/Platform.h"

namespace TovelGames::Framework::Services::Common::Locale {

struct Util {
  // The three-letter region of a locale text ("en_US", "en-US", "zh-Hans-CN"), or the empty text; the
  // cultures and regions are ICU's.
  static std::string GetIso3Country(std::string_view locale);
};

// "editor" for the editor, else the member's name in lower case; none for a value without a name.
std::optional<std::string> ToQWebStorePlatform(Core::Infra::Platform platform);

}  // namespace TovelGames::Framework::Services::Common::Locale
