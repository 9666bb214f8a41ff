// The legacy-save migration over fuzzed saved values: a signed data file whose record holds fuzzed
// values under the earlier version's typed keys, or a signed data file of one fuzzed line. The migration
// always completes and sets its flag; a typed value is copied exactly when it reads as its key's type,
// and then as the value it reads to; a text value is copied unchanged.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>
#include <nlohmann/json.hpp>

#include "Base/Invariant.h"
#include "Base/Utf16.h"
#include "Engine/Core/Application.h"
#include "Engine/Host/Valstash.h"
#include "Game/Shell/Migration/BeforeOxetDataMigration.h"
#include "Source/Framework/Core/Crypto/CryptoExtensions.h"
#include "Source/Framework/Core/Crypto/EncryptedLocalWriter.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "fuzz/Support/FuzzSupport.h"

namespace {

using namespace Plovix::Fuzz;
using Plovix::Shell::BeforeOxetDataMigration;
using Plovix::Shell::LegacySaveSecrets;
using TovelGames::Framework::Services::Persistence::IPersistencyService;

// Carries one fuzzed input through writing, migrating and comparing. Migrate builds a line of
// saved data, WriteSignedFile puts it and its signature on disk, and the migration then runs
// against a newly made persistence service. CheckCopied takes its expected results from the sys::
// parsers, with the kind choosing both the parser and the typed read. The files must be complete
// and the service loaded before the migration starts, and the stash and service locator are
// process-wide, so each is reset around an input.
enum class Kind { Text, Int, Long, Bool, Float };

struct TypedKey {
  const char* name;
  Kind kind;
};

// One or two keys of each type the earlier version saved.
constexpr TypedKey kKeys[] = {{"gameState", Kind::Text},      {"userService_UserId", Kind::Text},
                              {"level_key", Kind::Int},       {"NetCfg_booster_price", Kind::Int},
                              {"highscore", Kind::Long},      {"last_session_time_key", Kind::Long},
                              {"ads_enabled", Kind::Bool},    {"has_remove_ads", Kind::Bool},
                              {"NetCfg_interstitialDelay", Kind::Float}};

// The same values go to the file writers and to the migration, so the signature can match whatever
// the line holds. The loop fills iv with 0xA0 through 0xAF.
LegacySaveSecrets Secrets() {
  LegacySaveSecrets secrets;
  secrets.keyHex = "009e604a6e419cd6a010ed980eea3d8a";
  for (std::uint8_t i = 0; i < 16; ++i) secrets.iv[i] = static_cast<std::uint8_t>(0xA0 + i);
  secrets.salt = "salt-of-the-earlier-version";
  return secrets;
}

// One data line, signed as the earlier version signed its files.
void WriteSignedFile(const LegacySaveSecrets& secrets, const std::string& line) {
  const std::string folder = stavo::Application::persistentDataPath();
  {
    // The inner block ends this writer's life before the signature file is opened; the second
    // writer ends with the function, before the migration reads either file.
    TovelGames::Framework::Core::File::EncryptedLocalWriter data(folder + "/persist", secrets.keyHex, secrets.iv);
    data.WriteLine(line);
  }
  std::string signature = TovelGames::Framework::Core::Crypto::CryptoExtensions::ToMD5(secrets.salt + line +
                                                                                        secrets.salt);
  // toupper is undefined for negative values, hence the unsigned char parameter.
  std::transform(signature.begin(), signature.end(), signature.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  TovelGames::Framework::Core::File::EncryptedLocalWriter sign(folder + "/persign", secrets.keyHex, secrets.iv);
  sign.WriteLine(signature);
}

void CheckCopied(IPersistencyService& persistence, const TypedKey& key, const std::string& value) {
  const bool present = persistence.HasKey(key.name);
  switch (key.kind) {
    case Kind::Text:
      // The default is nullopt rather than an empty string, so a missing key cannot pass for a
      // saved empty text.
      Require(persistence.GetString(key.name, std::nullopt) == value, "a text value is copied unchanged");
      return;
    case Kind::Int: {
      const auto parsed = sys::ParseInt32(value);
      // Presence is checked apart from the value because a lost "0" would otherwise equal the
      // default of the read below.
      Require(present == parsed.has_value(), "an int value is copied exactly when it reads as one");
      if (parsed) Require(persistence.GetInt(key.name, 0) == *parsed, "an int is copied as the value it reads to");
      return;
    }
    case Kind::Long: {
      const auto parsed = sys::ParseInt64(value);
      Require(present == parsed.has_value(), "a long value is copied exactly when it reads as one");
      if (parsed) Require(persistence.GetLong(key.name, 0) == *parsed, "a long is copied as the value it reads to");
      return;
    }
    case Kind::Bool: {
      const auto parsed = sys::ParseBoolean(value);
      Require(present == parsed.has_value(), "a bool value is copied exactly when it reads as one");
      // The default is the opposite of the expected value: for a parsed true it is false, so
      // falling back to it fails the check.
      if (parsed) Require(persistence.GetBool(key.name, !*parsed) == *parsed, "a bool is copied as it reads");
      return;
    }
    case Kind::Float: {
      const auto parsed = sys::ParseFloat(value);
      Require(present == parsed.has_value(), "a float value is copied exactly when it reads as one");
      // NaN differs from itself, so a value that reads as NaN is checked for presence only.
      if (parsed && *parsed == *parsed) {
        Require(persistence.GetFloat(key.name, 0) == *parsed, "a float is copied as the value it reads to");
      }
      return;
    }
  }
}

void Migrate(FuzzedDataProvider& input) {
  nlohmann::ordered_json record = nlohmann::ordered_json::object();
  std::string line;
  if (input.ConsumeBool()) {
    // On this branch the record stays empty, so only the migration flag is checked at the end.
    line = input.ConsumeRemainingBytesAsString();
    // A newline inside the text would split it into several lines, while the signature covers it
    // as one.
    line.erase(std::remove(line.begin(), line.end(), '\n'), line.end());
    // The earlier version wrote text: its files never held other bytes.
    if (!sys::IsValidUtf8(line)) return;
  } else {
    while (input.remaining_bytes() > 0) {
      // The range includes both ends: nine keys give indexes 0 to 8. A key picked twice keeps its
      // last value.
      const TypedKey& key = kKeys[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kKeys) - 1)];
      record[key.name] = input.ConsumeRandomLengthString(64);
    }
    // Invalid UTF-8 becomes U+FFFD, as any JSON writer must; the values checked are those written.
    line = record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    // A value of the single byte 0xFF is thus expected back as the three bytes of U+FFFD.
    record = nlohmann::ordered_json::parse(line);
  }
  const std::shared_ptr<IPersistencyService> persistence =
      TovelGames::Framework::Services::Persistence::Testing::NewPreferencesPersistence();
  TovelGames::Framework::Core::ServiceLocator::Instance().LoadServices(
      TovelGames::Framework::Core::ServiceBatch().Add<IPersistencyService>(persistence));
  const LegacySaveSecrets secrets = Secrets();
  WriteSignedFile(secrets, line);
  BeforeOxetDataMigration(persistence, secrets);

  Require(persistence->GetBool(BeforeOxetDataMigration::MigratedFlag, false), "the migration always completes");
  for (const TypedKey& key : kKeys) {
    // Keys the record lacks are skipped, not required to be absent.
    const auto found = record.find(key.name);
    if (found != record.end()) CheckCopied(*persistence, key, found->get<std::string>());
  }
  // Unloads the service so the next input can register its own; the early return above happens
  // before anything is loaded.
  TovelGames::Framework::Core::ServiceLocator::Instance().Destroy();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SilenceConsole();
  Engine();
  // Presence counts as proof of copying, so keys stored by an earlier input must be gone first.
  stavo::Valstash::DeleteAll();
  FuzzedDataProvider input(data, size);
  Migrate(input);
  return 0;
}
