#pragma once
// The data of the analytics event "data_adapter_inconsistency" made from a persistence mismatch
// report. The stored values stay on the device: "actual_data" and "data" are sent as their MD5 (32
// lower-case hexadecimal digits) with their length in bytes beside them ("actual_data_length",
// "data_length"); their kinds are in the report's "actual_data_type" and "data_type". The markers
// "NULL" (no value) and "N/A" (no record) are sent as they are. Every other entry goes as its text.

#include "Source/Framework/Services/Analytics/AnalyticsMaps.h"
#include "Source/Framework/Services/Persistence/DataStorePayload.h"

namespace TovelGames::Framework::Services::Analytics {

AnalyticsStringMap InconsistencyEventData(const Persistence::DataStorePayload& payload);

}  // namespace TovelGames::Framework::Services::Analytics
