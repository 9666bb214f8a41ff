// The parent company's streaming JSON over fuzzed text. Reading refuses bad text only with its three
// documented errors (ParseException, an argument error for a bad escape, an index error where a
// character cannot be classified); a value that reads is skipped to the same place, written to text
// that the writer's own validator accepts unchanged, and reads back to the same shape. JSON Patch
// refuses only with sys::Exception, and what it reads writes a document that reads again.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Base/Exception.h"
#include "Sdk/Core/Collections/LooseData.h"
#include "Sdk/Core/JsonUtil/JsonFragment.h"
#include "Sdk/Core/JsonUtil/JsonReader.h"
#include "Sdk/Core/JsonUtil/ParseException.h"
#include "Sdk/Core/JsonUtil/Patch/JsonPatchOperationUtil.h"
#include "Sdk/Core/JsonUtil/PlainJson.h"
#include "fuzz/Support/FuzzSupport.h"

namespace {

using namespace Plovix::Fuzz;
using namespace Qalvi::Core::JsonUtil;
using Qalvi::Core::Util::LooseListPtr;
using Qalvi::Core::Util::LooseMapPtr;

// Runs `read`; false when it refused the text with one of the reader's documented errors.
bool ReadsOrRefusesCleanly(const std::function<void()>& read) {
  try {
    read();
    return true;
  } catch (const ParseException&) {
  } catch (const sys::ArgumentException&) {
  } catch (const sys::IndexOutOfRangeException&) {
  } catch (const std::exception& error) {
    Violated(std::string("the reader refuses only with its documented errors, not: ") + error.what());
  }
  return false;
}

// Equal plain values; a number that JSON cannot hold comes back as null, a double within rounding.
bool SameShape(const sys::Object& a, const sys::Object& b) {
  if (const double* number = a.As<double>()) {
    if (!std::isfinite(*number)) return b.IsNull();
    const double* other = b.As<double>();
    return other && std::fabs(*number - *other) <= 1e-9 * std::fabs(*number) + 1e-300;
  }
  if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
  if (const bool* flag = a.As<bool>()) return b.As<bool>() && *flag == *b.As<bool>();
  if (const std::string* text = a.As<std::string>()) return b.As<std::string>() && *text == *b.As<std::string>();
  if (const LooseMapPtr* map = a.As<LooseMapPtr>()) {
    const LooseMapPtr* other = b.As<LooseMapPtr>();
    if (!other || (*map)->Size() != (*other)->Size()) return false;
    auto it = (*other)->begin();
    for (const auto& [key, value] : **map) {
      if (key != it->first || !SameShape(value, it->second)) return false;
      ++it;
    }
    return true;
  }
  const LooseListPtr* list = a.As<LooseListPtr>();
  const LooseListPtr* other = b.As<LooseListPtr>();
  if (!list || !other || (*list)->size() != (*other)->size()) return false;
  for (std::size_t i = 0; i < (*list)->size(); ++i) {
    if (!SameShape((**list)[i], (**other)[i])) return false;
  }
  return true;
}

void CheckPlainValue(std::string_view text) {
  JsonReader reader(text);
  JsonReader skipper(reader);
  sys::Object value;
  if (!ReadsOrRefusesCleanly([&] { value = reader.ReadObject(); })) return;
  Require(ReadsOrRefusesCleanly([&] { skipper.IgnoreObject(); }), "a value that reads can be skipped");
  Require(skipper.Position() == reader.Position(), "skipping ends where reading ends");

  const std::string written = PlainJson::Serialize(value, false);
  Require(JsonFragment(written, false).ToString() == written, "written JSON passes the validator unchanged");
  Require(SameShape(value, JsonReader(written).ReadObject()), "written JSON reads back to the same value");
  const std::string indented = PlainJson::Serialize(value, true);
  Require(SameShape(value, JsonReader(indented).ReadObject()), "indented JSON reads back to the same value");
}

// A missing path is written as null, which reading refuses.
bool EveryPathPresent(const JsonPatchOperationUtil::Operations& operations) {
  for (const auto& operation : operations) {
    if (operation && !operation->Path()) return false;
  }
  return true;
}

void CheckPatch(std::string_view text) {
  std::optional<JsonPatchOperationUtil::Operations> operations;
  try {
    operations = JsonPatchOperationUtil::Parse(text);
  } catch (const sys::Exception&) {
    return;
  } catch (const std::exception& error) {
    Violated(std::string("JSON Patch refuses only with sys::Exception, not: ") + error.what());
  }
  const std::string written = JsonPatchOperationUtil::ToJson(operations ? &*operations : nullptr)->ToString();
  if (operations && !EveryPathPresent(*operations)) return;
  try {
    const auto reread = JsonPatchOperationUtil::Parse(written);
    Require(reread.has_value() == operations.has_value(), "a written patch document reads again");
  } catch (const std::exception& error) {
    Violated(std::string("a written patch document reads again, not: ") + error.what());
  }
}

void CheckSplice(std::string_view text) {
  std::string output;
  JsonWriter writer(output, true);
  try {
    writer.WriteSerialized(text);
  } catch (const sys::ArgumentException&) {
  } catch (const std::exception& error) {
    Violated(std::string("the validator refuses only with an argument error, not: ") + error.what());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckPlainValue(text);
  CheckPatch(text);
  CheckSplice(text);
  return 0;
}
