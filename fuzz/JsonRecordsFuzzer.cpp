// JsonExtensions.Deserialize into the records that have a JSON form, over fuzzed text. A failure is
// none (logged), never an error; a record that reads writes a text that reads back to an equal record
// and writes the same text again.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Json/JsonExtensions.h"
#include "Source/Framework/Core/Time/Stamp/TDateTime.h"
#include "fuzz/Support/FuzzSupport.h"

namespace {

using namespace Plovix::Fuzz;
using TovelGames::Framework::Core::Json::JsonExtensions;
using TovelGames::Framework::Core::Time::TDateTime;

template <class Record>
void CheckRoundTrip(std::string_view text, const std::function<bool(const Record&, const Record&)>& equal) {
  const std::optional<Record> record = JsonExtensions::Deserialize<Record>(text);
  if (!record) return;
  const std::optional<std::string> written = JsonExtensions::Serialize(*record);
  Require(written.has_value(), "a record that reads can be written");
  const std::optional<Record> reread = JsonExtensions::Deserialize<Record>(*written);
  Require(reread && equal(*reread, *record), "a written record reads back equal");
  Require(JsonExtensions::Serialize(*reread) == written, "writing a record is stable");
}

template <class Record>
void CheckRoundTrip(std::string_view text) {
  CheckRoundTrip<Record>(text, std::equal_to<Record>());
}

bool SameStamp(const TDateTime& a, const TDateTime& b) {
  const sys::DateTime& left = a.OriginalUtcValue;
  const sys::DateTime& right = b.OriginalUtcValue;
  return left.Ticks() == right.Ticks() && left.Kind() == right.Kind();
}

// The records by number; the first input byte picks one. The game's saved-game records and the
// configuration join this table when they exist.
const std::function<void(std::string_view)> kRecords[] = {
    [](std::string_view text) { CheckRoundTrip<std::map<std::string, std::string>>(text); },  // dictionary maps
    [](std::string_view text) { CheckRoundTrip<TDateTime>(text, SameStamp); },
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SilenceConsole();
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  kRecords[data[0] % std::size(kRecords)](text);
  return 0;
}
