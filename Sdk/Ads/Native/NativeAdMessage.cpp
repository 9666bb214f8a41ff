/*
 * Reads the SDK's JSON ad messages into a record, writes that record back as JSON, and cuts the
 * separator forms into pieces. Bad input ends in a warning line and no record; it never throws a
 * JSON error at the caller.
 */
#include "Sdk/Ads/Native/NativeAdMessage.h"

#include <nlohmann/json.hpp>

#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Core/JsonUtil/JsonWriter.h"

namespace Qalvi::QADE {

namespace {

using Json = nlohmann::ordered_json;

// The details of a parsed message: an object member read as a record, none when it is not an object or
// says nothing.
std::optional<LoadedAdDetails> DetailsOf(const Json& message) {
  const auto member = message.find("loadedAdDetails");
  if (member == message.end() || !member->is_object()) return std::nullopt;
  // The nested object is turned back into text because the details record is read from text.
  auto details = LoadedAdDetails::CreateFromJson(member->dump());
  if (details && details->IsNull()) return std::nullopt;
  return details;
}

}  // namespace

// The text is read twice: the first parse supplies the error text and the nested details, the
// second the flat members by name. Both must succeed, so valid JSON such as [1] or 7, which is no
// object, also gives a warning and none.
std::optional<NativeAdMessage> NativeAdMessage::CreateFromJson(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  Json parsed;
  try {
    parsed = Json::parse(*text);
  } catch (const Json::exception& error) {
    AdLogger::Warning("NativeAdMessage: JSON Error! Exception message: " + std::string(error.what()) +
                      " String object: " + *text);
    return std::nullopt;
  }
  const Core::Util::LooseMapPtr members = AdJson::ReadObject(text);
  if (!parsed.is_object() || !members) {
    AdLogger::Warning("NativeAdMessage: JSON Error! Exception message: not a JSON object String object: " + *text);
    return std::nullopt;
  }
  const AdJson::JsonFields fields(*members);
  NativeAdMessage message;
  fields.Read("objectHashCode", message.objectHashCode);
  fields.Read("impressionId", message.impressionId);
  fields.Read("surfaceName", message.surfaceName);
  fields.Read("adCreativeType", message.adCreativeType);
  message.loadedAdDetails = DetailsOf(parsed);
  fields.Read("stage", message.stage);
  return message;
}

std::string NativeAdMessage::ToString() const {
  std::string text;
  Core::JsonUtil::JsonWriter writer(text, false);
  writer.ObjectBegin();
  writer.Put("objectHashCode", objectHashCode);
  writer.Put("impressionId", impressionId);
  writer.Put("surfaceName", surfaceName);
  writer.Put("adCreativeType", adCreativeType);
  // Absent details are written as null, so the member is present either way.
  if (loadedAdDetails) {
    writer.PutSerialized("loadedAdDetails", loadedAdDetails->ToString());
  } else {
    writer.PutNull("loadedAdDetails");
  }
  writer.Put("stage", stage);
  writer.ObjectEnd();
  return text;
}

std::vector<std::string> SplitNativeMessage(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    pieces.emplace_back(text.substr(start, at - start));
    // Skips the separator. For "x:" the start becomes 2, the length of the text, where substr
    // still answers an empty last piece.
    start = at + 1;
  }
  pieces.emplace_back(text.substr(start));
  return pieces;
}

}  // namespace Qalvi::QADE
