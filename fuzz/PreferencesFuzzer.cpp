// The preferences file loader over fuzzed file contents. A file that parses loads into exactly what
// the parser gave and writes back to a file that loads the same entries, bit for bit; a file that does
// not parse leaves an empty store and is kept aside byte for byte, the data untouched.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "Engine/Storage/DurableFile.h"
#include "Engine/Storage/PreferencesFormat.h"
#include "Engine/Storage/PreferencesStore.h"
#include "fuzz/Support/FuzzSupport.h"

namespace {

using namespace Plovix::Fuzz;

bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

bool SameValue(const stavo::PreferenceValue& a, const stavo::PreferenceValue& b) {
  if (a.index() != b.index()) return false;
  if (const auto* real = std::get_if<float>(&a)) return SameBits(*real, std::get<float>(b));
  return a == b;
}

bool SameEntries(const stavo::PreferenceEntries& a, const stavo::PreferenceEntries& b) {
  if (a.size() != b.size()) return false;
  for (auto left = a.begin(), right = b.begin(); left != a.end(); ++left, ++right) {
    if (left->first != right->first || !SameValue(left->second, right->second)) return false;
  }
  return true;
}

// What the store answers for every parsed entry, through its typed reads.
bool StoreHolds(const stavo::PreferencesStore& store, const stavo::PreferenceEntries& entries) {
  for (const auto& [key, value] : entries) {
    if (const auto* integer = std::get_if<std::int32_t>(&value)) {
      if (store.GetInt(key, *integer ^ 1) != *integer) return false;
    } else if (const auto* real = std::get_if<float>(&value)) {
      if (!SameBits(store.GetFloat(key, 0), *real)) return false;
    } else if (store.GetString(key, std::nullopt) != std::get<std::string>(value)) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SilenceConsole();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::filesystem::path folder = ScratchFolder() / "preferences";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "stavo_prefs.json";
  stavo::ReplaceFileAtomically(file, text);

  std::optional<stavo::PreferenceEntries> parsed;
  try {
    parsed = stavo::ParsePreferences(text);
  } catch (const std::runtime_error&) {
  }

  stavo::PreferencesStore store(file);
  store.Load();
  if (!parsed) {
    Require(!std::filesystem::exists(file), "a corrupt file is moved out of the way");
    Require(stavo::ReadFileIfExists(folder / "stavo_prefs.json.corrupt") == std::string(text),
            "a corrupt file is kept aside byte for byte");
    return 0;
  }
  Require(stavo::ReadFileIfExists(file) == std::string(text), "a good load leaves the file as it was");
  Require(StoreHolds(store, *parsed), "the store answers what the file holds");

  // Written back, the entries read back the same; the text is then stable.
  const std::string written = stavo::SerializePreferences(*parsed);
  const stavo::PreferenceEntries reread = stavo::ParsePreferences(written);
  Require(SameEntries(reread, *parsed), "written entries read back bit for bit");
  Require(stavo::SerializePreferences(reread) == written, "writing is stable");

  constexpr std::string_view kAdded = "\x01" "added";
  store.SetInt(kAdded, 1);
  store.Save();
  stavo::PreferencesStore reopened(file);
  reopened.Load();
  stavo::PreferenceEntries expected = *parsed;
  expected.insert_or_assign(std::string(kAdded), 1);
  Require(StoreHolds(reopened, expected), "a saved store loads again");
  return 0;
}
