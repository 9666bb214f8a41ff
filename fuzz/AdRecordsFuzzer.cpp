// The ad engine's records read from the native SDK's and the server's text, over fuzzed input: a text
// that is not what a record expects gives none (or impression data with both parts none), never an
// error. A record that reads writes a text that reads back to a record writing the same text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Sdk/Ads/Engine/AdImpressionData.h"
#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Engine/BrandedHudIcon.h"
#include "Sdk/Ads/Engine/LoadedAdDetails.h"
#include "Sdk/Ads/Engine/QalviAdsNetworkInfo.h"
#include "Sdk/Ads/Engine/QalviPrivacyPolicy.h"
#include "fuzz/Support/FuzzSupport.h"

namespace {

using namespace Plovix::Fuzz;
using namespace Qalvi::QADE;

template <class Record>
void CheckRoundTrip(const std::optional<Record>& record) {
  if (!record) return;
  // One round may change the text of a negative zero, which is written "-0" as the invariant form
  // writes it and reads back as JSON's integer 0; from then on the text stays as it is.
  const std::string written = record->ToString();
  const std::optional<Record> reread = Record::CreateFromJson(written);
  Require(reread.has_value(), "a written record reads back");
  const std::string rewritten = reread->ToString();
  const std::optional<Record> again = Record::CreateFromJson(rewritten);
  Require(again.has_value() && again->ToString() == rewritten, "a written record reads back to the same text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SilenceConsole();
  const std::string text(reinterpret_cast<const char*>(data), size);

  AdJson::Read(text);
  const AdImpressionData impression{std::string_view(text)};
  CheckRoundTrip(impression.impressionDetails);
  CheckRoundTrip(impression.revenueDetails);
  CheckRoundTrip(AdImpressionDetails::CreateFromJson(text));
  CheckRoundTrip(AdRevenueDetails::CreateFromJson(text));

  const std::optional<LoadedAdDetails> loaded = LoadedAdDetails::CreateFromJson(text);
  CheckRoundTrip(loaded);
  if (loaded) Require(LoadedAdDetails::CreateFromJson(loaded->ToString()) == loaded, "loaded details read back equal");

  BrandedHudIcon::CreateFromJson(text);
  QalviPrivacyPolicy::CreateFromJson(text);
  QalviAdsNetworkInfo::CreateFromJson(text);
  return 0;
}
