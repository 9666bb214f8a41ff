#pragma once
// Typed reads of the loose maps the ad engine gets from its server, its storage and its configuration
// (read by AdJson: whole numbers are 64-bit integers, other numbers doubles). The converting reads use
// the invariant format ("." decimal point, "True"/"False" in any case, integer texts whole, fractional
// numbers rounded halves to even, out-of-range numbers refused) and give the default for a missing key,
// a none value or a value the conversion refuses. GetOrDefault<T> converts nothing: a JSON whole number
// read as std::int32_t gives the default. Stateless; any thread.

#include <cstdint>
#include <optional>
#include <string_view>

#include "Sdk/Core/Collections/Getters.h"
#include "Sdk/Core/Collections/LooseData.h"
#include "Sdk/Core/Collections/ValueConversion.h"

namespace Qalvi::QADE::Util::CollectionUtil {

using Core::Util::LooseList;
using Core::Util::LooseListPtr;
using Core::Util::LooseMap;
using Core::Util::LooseMapPtr;

using Core::Util::CollectionsUtil::ConvertValue;
using Core::Util::CollectionsUtil::GetBool;
using Core::Util::CollectionsUtil::GetDictionary;
using Core::Util::CollectionsUtil::GetDictionaryOrDefault;
using Core::Util::CollectionsUtil::GetDouble;
using Core::Util::CollectionsUtil::GetFloat;
using Core::Util::CollectionsUtil::GetInt;
using Core::Util::CollectionsUtil::GetList;
using Core::Util::CollectionsUtil::GetLong;
using Core::Util::CollectionsUtil::GetObject;
using Core::Util::CollectionsUtil::GetOrDefault;
using Core::Util::CollectionsUtil::GetString;
using Core::Util::CollectionsUtil::ListObjectToListT;

// The converted value, else the default (itself possibly none).
inline std::optional<std::int32_t> GetOptInt(const LooseMap& dict, std::string_view key,
                                             std::optional<std::int32_t> defaultValue = std::nullopt) {
  return Core::Util::CollectionsUtil::GetNullableInt(dict, key, defaultValue);
}

inline std::optional<std::int64_t> GetOptLong(const LooseMap& dict, std::string_view key,
                                              std::optional<std::int64_t> defaultValue = std::nullopt) {
  return Core::Util::CollectionsUtil::GetNullableLong(dict, key, defaultValue);
}

}  // namespace Qalvi::QADE::Util::CollectionUtil
