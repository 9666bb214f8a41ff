#pragma once
// The builder every report operation fills its event's fields with, in order: texts (null when
// absent), 32- and 64-bit integers, doubles, booleans, enumeration member names in the case the event
// wants, and the shared field groups (a line item's fields, a slot result's, the mediation line-item
// id and name). A key already present keeps its first value only where the group rules say so.
// Main thread.

#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Base/TextForm.h"
#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE {

class LineItem;
struct AdSlot;

enum class NameCase { AsDeclared, Lower, Upper };

class ReportFields {
 public:
  ReportFields() = default;
  // Extends the given map (a new one when none is given).
  explicit ReportFields(Core::Util::LooseMapPtr given) : fields(given ? std::move(given) : NewMap()) {}

  ReportFields& Text(const std::string& key, const std::optional<std::string>& value);
  ReportFields& Int(const std::string& key, std::int32_t value);
  ReportFields& Long(const std::string& key, std::int64_t value);
  ReportFields& Double(const std::string& key, double value);
  ReportFields& Bool(const std::string& key, bool value);
  template <class E>
  ReportFields& Name(const std::string& key, E value, NameCase nameCase = NameCase::AsDeclared) {
    return Text(key, InCase(sys::EnumNames<E>::Name(value), nameCase));
  }
  // The line-item rule of the event constructor, directly.
  ReportFields& LineItemFields(const LineItem* lineItem, bool includeCreativeSpecifics);
  // The slot's current ad's line-item fields, then its name, error message and request id where missing
  // and not empty.
  ReportFields& SlotResult(const AdSlot* adSlot, bool includeCreativeSpecifics);
  // "lineItemIdAndName" = id + ":" + name (or "bidding"); the id falls back to the network type up to
  // its first ":".
  ReportFields& HeliumLineItem(const std::optional<std::string>& networkLineItemId, const std::optional<std::string>& networkLineItemName, const std::optional<std::string>& networkType);

  const Core::Util::LooseMapPtr& Map() const { return fields; }

  static std::string InCase(std::string_view name, NameCase nameCase);

 private:
  static Core::Util::LooseMapPtr NewMap() { return std::make_shared<Core::Util::LooseMap>(); }

  Core::Util::LooseMapPtr fields = NewMap();
};

}  // namespace Qalvi::QADE
