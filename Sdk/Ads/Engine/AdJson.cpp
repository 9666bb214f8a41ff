#include "Sdk/Ads/Engine/AdJson.h"

#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

namespace Qalvi::QADE::AdJson {

namespace {

using Json = nlohmann::ordered_json;

std::optional<sys::Object> Convert(const Json& value, int depth) {
  switch (value.type()) {
    case Json::value_t::null:
      return sys::Object();
    case Json::value_t::boolean:
      return sys::Object(value.get<bool>());
    case Json::value_t::number_integer:
      return sys::Object(value.get<std::int64_t>());
    case Json::value_t::number_unsigned: {
      const auto number = value.get<std::uint64_t>();
      if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return sys::Object(static_cast<std::int64_t>(number));
      }
      return sys::Object(static_cast<double>(number));
    }
    case Json::value_t::number_float:
      return sys::Object(value.get<double>());
    case Json::value_t::string:
      return sys::Object(value.get<std::string>());
    case Json::value_t::object: {
      if (depth >= MaxDepth) return std::nullopt;
      auto map = std::make_shared<Core::Util::LooseMap>();
      for (const auto& [key, member] : value.items()) {
        auto converted = Convert(member, depth + 1);
        if (!converted) return std::nullopt;
        map->Set(key, std::move(*converted));
      }
      return sys::Object(std::move(map));
    }
    case Json::value_t::array: {
      if (depth >= MaxDepth) return std::nullopt;
      auto list = std::make_shared<Core::Util::LooseList>();
      list->reserve(value.size());
      for (const Json& element : value) {
        auto converted = Convert(element, depth + 1);
        if (!converted) return std::nullopt;
        list->push_back(std::move(*converted));
      }
      return sys::Object(std::move(list));
    }
    case Json::value_t::binary:
    case Json::value_t::discarded:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::optional<sys::Object> Read(std::string_view text) {
  // Values nested too deeply are refused while parsing, before they are built.
  bool tooDeep = false;
  const Json parsed = Json::parse(
      text.begin(), text.end(),
      [&tooDeep](int depth, Json::parse_event_t /*event*/, Json& /*value*/) {
        if (depth > MaxDepth + 1) tooDeep = true;
        return !tooDeep;
      },
      false);
  if (tooDeep || parsed.is_discarded()) return std::nullopt;
  return Convert(parsed, 0);
}

Core::Util::LooseMapPtr ReadObject(std::string_view text) {
  const std::optional<sys::Object> value = Read(text);
  const auto* map = value ? value->As<Core::Util::LooseMapPtr>() : nullptr;
  return map ? *map : nullptr;
}

Core::Util::LooseMapPtr ReadObject(const std::optional<std::string>& text) {
  return text ? ReadObject(std::string_view(*text)) : nullptr;
}

const sys::Object* JsonFields::Member(std::string_view name) const { return members_.Find(std::string(name)); }

void JsonFields::Read(std::string_view name, std::optional<std::string>& field) const {
  const sys::Object* member = Member(name);
  if (!member) return;
  if (member->IsNull()) {
    field.reset();
  } else if (const auto* text = member->As<std::string>()) {
    field = *text;
  }
}

void JsonFields::Read(std::string_view name, bool& field) const {
  const sys::Object* member = Member(name);
  if (const auto* flag = member ? member->As<bool>() : nullptr) field = *flag;
}

void JsonFields::Read(std::string_view name, std::int32_t& field) const {
  const sys::Object* member = Member(name);
  const auto* number = member ? member->As<std::int64_t>() : nullptr;
  if (number && *number >= std::numeric_limits<std::int32_t>::min() &&
      *number <= std::numeric_limits<std::int32_t>::max()) {
    field = static_cast<std::int32_t>(*number);
  }
}

void JsonFields::Read(std::string_view name, std::int64_t& field) const {
  const sys::Object* member = Member(name);
  if (const auto* number = member ? member->As<std::int64_t>() : nullptr) field = *number;
}

void JsonFields::Read(std::string_view name, double& field) const {
  const sys::Object* member = Member(name);
  if (!member) return;
  if (const auto* whole = member->As<std::int64_t>()) {
    field = static_cast<double>(*whole);
  } else if (const auto* number = member->As<double>()) {
    field = *number;
  }
}

void JsonFields::Read(std::string_view name, float& field) const {
  double wide = field;
  Read(name, wide);
  field = static_cast<float>(wide);
}

}  // namespace Qalvi::QADE::AdJson
