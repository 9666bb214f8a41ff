/*
 * Turns the JSON text of the storage volumes into records: the text is read into a loose object
 * tree, then each list element must be a map whose three values are taken as text. Sizes stay
 * text; only the external flag is interpreted as a number.
 */
#include "Sdk/Core/Platform/Stavo/DeviceStorageInfoText.h"

#include "Base/Exception.h"
#include "Sdk/Core/Collections/LooseData.h"
#include "Sdk/Core/Conversion/StringUtil.h"
#include "Sdk/Core/JsonUtil/JsonReader.h"
#include "Sdk/Core/Platform/DeviceInfoConstants.h"

namespace Qalvi::Core::Platform::DeviceStorageInfoText {
namespace {

// The text form of the value under `key`; none when the key is missing or the value is null.
std::optional<std::string> TextOf(const Util::LooseMap& volume, const std::string& key) {
  const sys::Object* value = volume.Find(key);
  if (value == nullptr || value->IsNull()) return std::nullopt;
  return value->ToString();
}

// "1" gives true; "0", a missing value and text that is no number give false, without raising.
bool IsPositiveNumber(const std::optional<std::string>& text) {
  double number = 0;
  return text && Util::StringUtil::TryParseInvariant(*text, number) && number > 0;
}

}  // namespace

std::vector<DeviceStorageInfo> Parse(std::string_view json) {
  JsonUtil::JsonReader reader(json);
  // Kept in a local because the list pointer below refers into it.
  const sys::Object parsed = reader.ReadObject();
  const auto* list = parsed.As<Util::LooseListPtr>();
  std::vector<DeviceStorageInfo> volumes;
  if (list == nullptr || !*list) return volumes;
  for (const auto& element : **list) {
    const auto* volume = element.As<Util::LooseMapPtr>();
    // One bad element rejects the whole text: volumes gathered before it are discarded with the
    // exception.
    if (volume == nullptr || !*volume) throw sys::InvalidCastException("A storage volume is no JSON object.");
    volumes.emplace_back(TextOf(**volume, "FreeSizeInBytes").value_or(DeviceInfoConstants::UnknownValue()),
                         TextOf(**volume, "TotalSizeInBytes").value_or(DeviceInfoConstants::UnknownValue()),
                         IsPositiveNumber(TextOf(**volume, "IsExternal")));
  }
  return volumes;
}

}  // namespace Qalvi::Core::Platform::DeviceStorageInfoText
