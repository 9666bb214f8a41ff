// The SQLite layer through its public operations with fuzzed names and values: the key-value adapter
// keeps a model map, and every read answers what the model holds; the row operations refuse unsafe
// names and touch nothing then; a quoted literal reads back as its text.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Source/Framework/Services/Persistence/Adapters/SqlitePrefsAdapter.h"
#include "Source/Framework/Services/SQLite/Helper.h"
#include "Source/Framework/Services/SQLite/SqliteDatabase.h"
#include "Source/Framework/Services/SQLite/SqliteException.h"
#include "Source/Framework/Services/SQLite/SqliteIdentifier.h"
#include "fuzz/Support/FuzzSupport.h"

namespace {

using namespace Plovix::Fuzz;
using TovelGames::Framework::Services::Persistence::Adapters::SqlitePrefsAdapter;
namespace SQLite = TovelGames::Framework::Services::SQLite;

// What the adapter was last told for a key, by kind.
using Stored = std::variant<std::int32_t, std::int64_t, float, bool, std::optional<std::string>>;

// Once a key has been used, about half the draws repeat one, so overwrites, removals and reads
// land on entries the store has seen. Keys that were removed or only read stay in the list too.
std::string KeyFrom(FuzzedDataProvider& input, const std::vector<std::string>& used) {
  if (!used.empty() && input.ConsumeBool()) return used[input.ConsumeIntegralInRange<std::size_t>(0, used.size() - 1)];
  return input.ConsumeRandomLengthString(24);
}

// Any float, the special values included.
float FloatFrom(FuzzedDataProvider& input) {
  using Limits = std::numeric_limits<float>;
  // The provider's own floats run from the lowest to the highest finite value, so NaN and the
  // infinities can only come from this table.
  constexpr float kSpecial[] = {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), -0.0f,
                                Limits::denorm_min()};
  // Three draws in four give an ordinary float. With no input left the range call returns its
  // minimum, 0, and so does the index draw, which gives NaN.
  if (input.ConsumeIntegralInRange(0, 3) != 0) return input.ConsumeFloatingPoint<float>();
  return kSpecial[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kSpecial) - 1)];
}

// The integer and bool reads pass a default that differs from the stored value, so an adapter that
// falls back to the default is caught.
void CheckRead(SqlitePrefsAdapter& adapter, const std::string& key, const Stored& stored) {
  Require(adapter.HasKey(key), "a set key is there");
  if (const auto* integer = std::get_if<std::int32_t>(&stored)) {
    // Flipping the lowest bit gives a different default without overflow at either end of the
    // range: 7 is read with default 6, and -1 with -2.
    Require(adapter.GetInt(key, *integer ^ 1) == *integer, "an int reads back");
  } else if (const auto* longInteger = std::get_if<std::int64_t>(&stored)) {
    Require(adapter.GetLong(key, *longInteger ^ 1) == *longInteger, "a long reads back");
  } else if (const auto* real = std::get_if<float>(&stored)) {
    const float read = adapter.GetFloat(key, 0.25f);
    // SQLite keeps the number, not its bits: negative zero reads back as zero, every NaN as one NaN.
    Require(std::isnan(*real) ? std::isnan(read) : read == *real, "a float reads back");
  } else if (const auto* truth = std::get_if<bool>(&stored)) {
    Require(adapter.GetBool(key, !*truth) == *truth, "a bool reads back");
  } else {
    const auto& text = std::get<std::optional<std::string>>(stored);
    // The literal is split because a hex escape takes every hex digit after it and would swallow
    // the "defa" of the word. A stored null text must come back as null here, not as the default.
    Require(adapter.GetString(key, "\x01" "default") == text, "a text reads back");
  }
}

void FuzzAdapter(FuzzedDataProvider& input) {
  SqlitePrefsAdapter adapter(input.ConsumeRandomLengthString(8));
  // The model starts empty, so the store must as well: an entry left under this name by an earlier
  // input would fail the absence check.
  adapter.DeleteAll();
  std::map<std::string, Stored> model;
  std::vector<std::string> used;
  for (int step = 0; step < 16 && input.remaining_bytes() > 0; ++step) {
    const std::string key = KeyFrom(input, used);
    // Recorded before the operation is chosen, so a later step can draw a key whose only use was a
    // read or a removal.
    used.push_back(key);
    const bool flush = input.ConsumeBool();
    switch (input.ConsumeIntegralInRange(0, 7)) {
      case 0: {
        const auto value = input.ConsumeIntegral<std::int32_t>();
        adapter.SetInt(key, value, flush);
        model[key] = value;
        break;
      }
      case 1: {
        const auto value = input.ConsumeIntegral<std::int64_t>();
        adapter.SetLong(key, value, flush);
        model[key] = value;
        break;
      }
      case 2: {
        const float value = FloatFrom(input);
        adapter.SetFloat(key, value, flush);
        model[key] = value;
        break;
      }
      case 3: {
        const bool value = input.ConsumeBool();
        adapter.SetBool(key, value, flush);
        model[key] = value;
        break;
      }
      case 4: {
        const std::optional<std::string> value = input.ConsumeRandomLengthString(64);
        adapter.SetString(key, value, flush);
        model[key] = value;
        break;
      }
      case 5:
        adapter.SetString(key, std::nullopt, flush);
        // A null text is an entry of its own: the key must still be reported as present, unlike
        // after the removal below.
        model[key] = std::optional<std::string>();
        break;
      case 6:
        // The key may never have been set; then the erase leaves the model as it was, and the
        // adapter must still report the key as absent.
        adapter.Remove(key);
        model.erase(key);
        break;
      default:
        if (const auto found = model.find(key); found != model.end()) {
          CheckRead(adapter, key, found->second);
        } else {
          Require(!adapter.HasKey(key), "a key never set or removed is absent");
        }
    }
  }
  // A final pass over the whole model catches a write or removal that disturbed a different key.
  for (const auto& [key, stored] : model) CheckRead(adapter, key, stored);
}

SQLite::SqliteValue ValueFrom(FuzzedDataProvider& input) {
  switch (input.ConsumeIntegralInRange(0, 5)) {
    case 0: return {};
    case 1: return input.ConsumeIntegral<std::int64_t>();
    case 2: return input.ConsumeFloatingPoint<double>();
    case 3: return input.ConsumeBool();
    case 4: return input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange(0, 32));
    default: return input.ConsumeRandomLengthString(32);
  }
}

// One draw in four is fuzzed, which keeps most steps on the real table and column. Exhausted input
// draws 0 and yields an empty name.
std::string NameFrom(FuzzedDataProvider& input, const char* usual) {
  return input.ConsumeIntegralInRange(0, 3) == 0 ? input.ConsumeRandomLengthString(12) : std::string(usual);
}

// COUNT gives one row even for an empty table, so there is a front row to read.
std::int64_t RowCount(SQLite::SqliteDatabase& database) {
  const auto result = database.Query("SELECT COUNT(*) AS n FROM Items;");
  return std::get<std::int64_t>(*result->rows.front().Find("n"));
}

void FuzzRows(FuzzedDataProvider& input) {
  const std::string path = (ScratchFolder() / "rows.db").string();
  // The scratch folder outlives a single input, so rows from the previous one would be counted
  // against an empty model.
  std::filesystem::remove(path);
  SQLite::SqliteTable table("Items", "id", SQLite::SqliteFieldType::String);
  table.AddField("body", SQLite::SqliteFieldType::String, true);
  SQLite::SqliteDatabase database(
      SQLite::SqliteSchema(SQLite::SqliteDatabaseInfo::FromPath(path), std::move(table)));
  std::map<std::string, SQLite::SqliteValue> bodies;
  for (int step = 0; step < 12 && input.remaining_bytes() > 0; ++step) {
    const std::string tableName = NameFrom(input, "Items");
    const std::string key = input.ConsumeRandomLengthString(8);
    const bool safe = SQLite::IsSafeIdentifier(tableName);
    const std::int64_t before = RowCount(database);
    if (input.ConsumeBool()) {
      const std::string bodyName = NameFrom(input, "body");
      const SQLite::SqliteValue body = ValueFrom(input);
      const std::int32_t result = database.ReplaceRowInTable(
          tableName, {SQLite::SqliteField("id", SQLite::SqliteFieldType::String, key),
                      SQLite::SqliteField(bodyName, SQLite::SqliteFieldType::String, body)});
      // Only the refusal of unsafe names is demanded. A safe name that matches no table or column
      // may give another result, as long as a result other than 1 leaves the row count alone.
      if (!safe || !SQLite::IsSafeIdentifier(bodyName)) Require(result == -1, "an unsafe name is refused");
      // Replacing an existing key overwrites its model entry, so two writes to one key still count
      // as one row.
      if (result == 1) bodies[key] = body;
      Require(result == 1 || RowCount(database) == before, "a refused write changes nothing");
    } else {
      const std::int32_t result =
          database.DeleteRowInTable(tableName, SQLite::SqliteField("id", SQLite::SqliteFieldType::String, key));
      if (!safe) Require(result == -1, "an unsafe name is refused");
      if (result == 1) bodies.erase(key);
      Require(result == 1 || RowCount(database) == before, "a refused delete changes nothing");
    }
    // Compared after each step, so a mismatch shows at the operation that caused it.
    Require(RowCount(database) == static_cast<std::int64_t>(bodies.size()), "the rows are the ones written");
  }
  for (const auto& [key, body] : bodies) {
    const auto result = database.Query("SELECT body FROM Items WHERE id = @id;",
                                       {SQLite::SqliteField("id", SQLite::SqliteFieldType::String, key)});
    Require(result && result->rows.size() == 1, "a written row is found by its key");
    const SQLite::SqliteValue* read = result->rows.front().Find("body");
    // A text column keeps texts and blobs as they are; numbers it turns into text.
    if (std::holds_alternative<std::string>(body) || std::holds_alternative<SQLite::SqliteBlob>(body)) {
      Require(read && *read == body, "a text or blob body reads back as it was");
    }
  }

  const std::string text = input.ConsumeRandomLengthString(64);
  // A failed check aborts instead of throwing, so the handler below cannot hide it. A text with a
  // NUL byte may either read back whole or raise the exception.
  try {
    const auto literal = database.Query("SELECT " + SQLite::Helper::QuotedText(text) + " AS t;");
    const SQLite::SqliteValue* read = literal->rows.front().Find("t");
    Require(read && std::get_if<std::string>(read) && *std::get_if<std::string>(read) == text,
            "a quoted literal reads back as its text");
  } catch (const SQLite::SqliteException&) {
    Require(text.find('\0') != std::string::npos, "only a text with a NUL byte fails as a literal");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SilenceConsole();
  Engine();
  FuzzedDataProvider input(data, size);
  // The provider takes integers from the end of the data, so the last byte chooses: odd runs the
  // adapter, even the rows. Empty input gives false and goes to the rows, where no step runs and
  // the empty literal is still checked.
  if (input.ConsumeBool()) {
    FuzzAdapter(input);
  } else {
    FuzzRows(input);
  }
  return 0;
}
