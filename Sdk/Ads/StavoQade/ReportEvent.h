#pragma once
// One report event as a row of the report store's table "ReportEvents": the whole event as the text of
// one JSON object, the failed uploads so far and whether an upload of it is in flight. The store
// assigns the id when it inserts the row. Records are shared between the report service and the
// store's tasks, which write their changes into the same objects; the caller leaves a record alone
// while a task that was given it runs.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE {

class LineItem;

struct ReportEvent {
  ReportEvent() = default;
  // The event of the given type: the fields (extended in place, or a new map) with the line item's
  // fields, "timestamp" (UTC milliseconds) and "type". A map that already holds "timestamp" or "type"
  // raises sys::ArgumentException.
  ReportEvent(const std::string& type, Core::Util::LooseMapPtr customFields, const LineItem* lineItem);

  // The fields of the text; null when it is not a JSON object.
  Core::Util::LooseMapPtr ToDictionary() const;

  // The slot, impression and request ids, always the slot type's lower-case name and, with the
  // creative specifics, provider, activity, creative and line-item ids and the creative type's
  // upper-case name; only keys the map lacks, and only non-empty texts and non-zero ids.
  static void AddLineItemFieldsToEvent(Core::Util::LooseMap* customFields, const LineItem* lineItem,
                                       bool includeCreativeSpecifics);

  std::int32_t Id = 0;
  std::int32_t Attempts = 0;
  std::string CustomFields = "{}";
  bool Pending = false;
};

using ReportEvents = std::vector<std::shared_ptr<ReportEvent>>;

}  // namespace Qalvi::QADE
