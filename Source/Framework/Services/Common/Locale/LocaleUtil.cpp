/*
 * Turns a locale text into a three-letter region by trying several spellings of it until one names
 * a region ICU knows, and maps platforms to the web store's names. A spelling that fails is
 * reported inside by an exception, which is logged and swallowed, so callers only ever see a
 * region or an empty text.
 */
#include "Source/Framework/Services/Common/Locale/LocaleUtil.h"

#include <unicode/locid.h>

#include <algorithm>
#include <vector>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Sdk/Core/Globalization/CultureUtil.h"

namespace TovelGames::Framework::Services::Common::Locale {
namespace {

// Kosovo has no ISO 3166 code of its own: the store's country table knows it as "XKS", where ICU's
// user-assigned code is "XKK".
constexpr std::string_view kKosovo = "XK";
constexpr std::string_view kKosovoIso3 = "XKS";

std::string Replaced(std::string_view text, char from, char to) {
  std::string result(text);
  std::replace(result.begin(), result.end(), from, to);
  return result;
}

// The culture's three-letter region; sys::ArgumentException when it has none.
std::string Iso3RegionOf(const std::string& candidate) {
  const auto& culture = Qalvi::Core::Util::CultureUtil::GetCultureInfo(candidate);
  // A culture with a language alone, such as "en", has no region to look up.
  if (culture.IsNeutralCulture() || culture.Name().empty()) {
    throw sys::ArgumentException("There is no region associated with the culture '" + culture.Name() + "'.");
  }
  // The region is the part after the last '-': "zh-Hans-CN" gives "CN". Without a '-' rfind
  // returns npos, npos + 1 wraps to 0, and the whole name is taken.
  const std::string region = culture.Name().substr(culture.Name().rfind('-') + 1);
  if (region == kKosovo) return std::string(kKosovoIso3);
  const std::string iso3 = icu::Locale("und", region.c_str()).getISO3Country();
  if (iso3.empty()) throw sys::ArgumentException("The region '" + region + "' is not known.");
  return iso3;
}

}  // namespace

std::string Util::GetIso3Country(std::string_view locale) {
  if (locale.empty()) return {};
  const auto& logger = Core::Logging::Logger::Factory::Create<Util>();
  const std::string text(locale);
  // "en_US" gives "en_US", "en_US", "en-US" and "en". A text without a separator stays whole in
  // the last place too, because substr then runs to the end.
  const std::vector<std::string> candidates = {text, Replaced(text, '-', '_'), Replaced(text, '_', '-'),
                                               text.substr(0, text.find_first_of("-_"))};
  for (const std::string& candidate : candidates) {
    try {
      std::string region = Iso3RegionOf(candidate);
      logger.Info("ISO 3 Letter Region found as " + region + " with item: " + candidate + " for " + text);
      return region;
    } catch (const std::exception&) {
      logger.Info("Getting ISO 3 Letter Region from locale has been failed: " + candidate + " for " + text,
                  std::current_exception());
    }
  }
  return {};
}

std::optional<std::string> ToQWebStorePlatform(Core::Infra::Platform platform) {
  using Core::Infra::Platform;
  switch (platform) {
    case Platform::StavoEditor: return "editor";
    case Platform::Unknown: return "unknown";
    case Platform::Ios: return "ios";
    case Platform::Android: return "android";
    case Platform::Amazon: return "amazon";
  }
  // Reached only by a value outside the enum's names. With no default above, compilers can warn
  // about a member that was added but not handled.
  return std::nullopt;
}

}  // namespace TovelGames::Framework::Services::Common::Locale
