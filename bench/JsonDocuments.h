#pragma once
// The JSON documents the system reads, made once per run from fixed seeds so that every reader and
// writer of the JSON benchmarks works on the same bytes: a device-information answer, an analytics
// batch of 500 events, a ULM assignments answer of about 50 KB and a saved game.

#include <string>
#include <string_view>

namespace Plovix::Bench {

enum class JsonDocument { DeviceInformation, AnalyticsBatch, UlmAssignments, SavedGame };

std::string_view NameOf(JsonDocument document);
// The document's UTF-8 text, compact as the back-ends and the game write it.
const std::string& TextOf(JsonDocument document);

}  // namespace Plovix::Bench
