/*
 * Keeps one ULMAssignments as JSON text under a single persistence key. Set replaces the text and
 * Get rebuilds a new object from it on each call. Conversion errors are logged and end there,
 * while the persistence calls stand outside the try blocks, so anything they throw reaches the
 * caller.
 */
#include "Source/Framework/Services/Compliance/ULM/ULMAssignmentsCache.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

constexpr std::string_view CacheKey = ComplianceServiceConsts::PersistencyAssignmentsCache;

}  // namespace

ULMAssignmentsCache::ULMAssignmentsCache(std::shared_ptr<Persistence::IPersistencyService> persistency,
                                         const Core::Logging::Logger& logger)
    : persistency_(std::move(persistency)), logger_(logger) {}

std::shared_ptr<ULMAssignments> ULMAssignmentsCache::Get() const {
  const std::optional<std::string> text = persistency_->GetString(CacheKey, std::nullopt);
  // Empty text is not valid JSON and would otherwise be logged as an error by the parse below.
  if (!text || text->empty()) return nullptr;
  try {
    const auto json = nlohmann::ordered_json::parse(*text);
    // Text such as "[]" or "5" parses without error, so the type needs its own check; the
    // exception is caught just below and ends in a null result.
    if (!json.is_object()) throw sys::FormatException("The cached assignments are no JSON object.");
    auto assignments = std::make_shared<ULMAssignments>();
    assignments->ReadJsonMembers(json);
    return assignments;
  } catch (const std::exception& e) {
    logger_.Error("Could not deserialize the cached assignments. Exception Message: '" + std::string(e.what()) +
                      "', Value: '" + *text + "'",
                  std::current_exception());
    return nullptr;
  }
}

void ULMAssignmentsCache::Set(const std::shared_ptr<ULMAssignments>& assignments) {
  // Stays without a value when `assignments` is null, which overwrites the earlier copy with none.
  std::optional<std::string> text;
  if (assignments) {
    try {
      nlohmann::ordered_json json = nlohmann::ordered_json::object();
      assignments->WriteJsonMembers(json);
      // By default dump throws on strings that are not valid UTF-8, so it belongs inside the try.
      text = json.dump();
      logger_.Debug("Serialized assignments value: " + *text);
    } catch (const std::exception& e) {
      logger_.Error("Could not serialize the assignments. Exception Message: " + std::string(e.what()),
                    std::current_exception());
      // Leaves before SetString, so the previous copy survives a failed conversion.
      return;
    }
  }
  // Has to precede PersistData, so that the new text is part of what is persisted.
  persistency_->SetString(CacheKey, text, false);
  persistency_->PersistData();
}

}  // namespace TovelGames::Framework::Services::Compliance
