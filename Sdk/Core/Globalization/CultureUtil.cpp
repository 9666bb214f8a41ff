/*
 * Holds the process's shared cultures and the ordered list of those with a region. GetCultureInfo
 * fills a map under a mutex and never removes an entry, so the references it returns stay valid
 * while the map lives. The name list is sorted once, on first request.
 */
#include "Sdk/Core/Globalization/CultureUtil.h"

#include <unicode/locid.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

namespace Qalvi::Core::Util::CultureUtil {
namespace {

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// A failed lookup gives an empty name, which matches no listed locale, so the entry does not count
// as the id's owner.
std::string OwnerOfLcid(uint32_t lcid) {
  char name[ULOC_FULLNAME_CAPACITY] = {};
  UErrorCode status = U_ZERO_ERROR;
  uloc_getLocaleForLCID(lcid, name, sizeof name, &status);
  return U_SUCCESS(status) ? std::string(name) : std::string();
}

std::vector<std::string> SortedSpecificCultureNames() {
  struct Entry {
    uint32_t lcid;
    bool ownsLcid;  // ICU gives neighbouring regions their big neighbour's id (en-AS that of en-US)
    std::string name;
  };
  std::vector<Entry> entries;
  int32_t count = 0;
  const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
  for (int32_t i = 0; i < count; ++i) {
    const icu::Locale& locale = locales[i];
    if (*locale.getCountry() == '\0' || *locale.getVariant() != '\0') continue;
    std::string name = locale.getLanguage();
    if (*locale.getScript() != '\0') name = name + "-" + locale.getScript();
    // ICU answers a region Windows never numbered with the language's neutral id (no sub-language).
    uint32_t lcid = uloc_getLCID(locale.getName());
    // The low 10 bits of a Windows locale id are the language and the bits above them the region:
    // 0x0409 >> 10 is 1, but 0x0009 >> 10 is 0.
    if ((lcid >> 10) == 0) lcid = 0;
    entries.push_back({lcid, lcid != 0 && OwnerOfLcid(lcid) == locale.getName(), name + "-" + locale.getCountry()});
  }
  // Locales without an id (0) go last.
  std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
    // False sorts before true, hence the negated owner flag: among entries that share an id, its
    // owner leads and the rest follow by name.
    return std::tuple(a.lcid == 0, a.lcid, !a.ownsLcid, a.name) < std::tuple(b.lcid == 0, b.lcid, !b.ownsLcid, b.name);
  });
  std::vector<std::string> names;
  for (auto& entry : entries) names.push_back(std::move(entry.name));
  return names;
}

}  // namespace

const CultureInfo& GetCultureInfo(std::string_view languageCode) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<const CultureInfo>, std::less<>> cultures;
  // "fr-FR" and "FR-fr" must meet in one entry.
  const std::string key = AsciiLower(languageCode);
  std::lock_guard lock(mutex);
  auto found = cultures.find(key);
  if (found == cultures.end()) {
    // The culture is built before the map is touched, so a name that throws leaves no entry
    // behind. Building under the lock keeps two threads from making the same culture twice.
    found = cultures.emplace(key, std::make_unique<const CultureInfo>(languageCode)).first;
  }
  return *found->second;
}

const std::vector<std::string>& GetSpecificCultureNames() {
  static const std::vector<std::string> names = SortedSpecificCultureNames();
  return names;
}

}  // namespace Qalvi::Core::Util::CultureUtil
