#pragma once
// One experiment's assignment as both ULM adapters hand it over: the variant, the offer its variables
// describe, the event payload, and the error of an experiment that could not be assigned. Plain values.

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace TovelGames::Framework::Services::CRM::QalviULM::Data {

struct ULMAssignmentsError {
  std::string code;                    // "code"
  std::optional<std::string> message;  // "message"
};

// Fields in the order the SDK adapter fills them; a field the variant does not carry keeps its default.
struct ULMAssignmentsVariables {
  std::optional<std::string> id;                        // "id"
  std::optional<std::string> bundleId;                  // "bundle_id"
  std::optional<std::string> name;                      // "name"
  std::optional<std::string> description;               // "description"
  std::int32_t price = 0;                               // "price"
  float savings = 0.0F;                                 // "savings"
  std::uint32_t duration = 0;                           // "duration", seconds
  std::optional<std::string> items;                     // "items"
  std::optional<std::string> imageLink;                 // "image_link"
  std::optional<std::string> iconImageLink;             // "icon_image_link"
  std::optional<std::string> backgroundLayerImageLink;  // "background_layer_image_link"
  std::optional<std::string> currency;                  // "currency"
  std::optional<std::string> offerType;                 // "offer_type"
  bool isOneTime = false;                               // "is_one_time"
  std::optional<std::string> data;                      // "data"
  std::optional<std::string> pricePayload;              // "pricePayload"
};

struct ULMAssignmentsData {
  std::string experiment;                            // "experiment"
  std::string variant;                               // "variant"; empty means no assignment
  std::optional<ULMAssignmentsVariables> variables;  // "variables"
  std::optional<std::string> payLoad;                // "eventPayload"
  std::optional<ULMAssignmentsError> error;          // "error", only for a failed assignment
};

// Absent values are written as null; reading leaves a missing or null member at its default and
// throws for a member of the wrong kind.
void to_json(nlohmann::ordered_json& json, const ULMAssignmentsError& error);
void from_json(const nlohmann::ordered_json& json, ULMAssignmentsError& error);
void to_json(nlohmann::ordered_json& json, const ULMAssignmentsVariables& variables);
void from_json(const nlohmann::ordered_json& json, ULMAssignmentsVariables& variables);
void to_json(nlohmann::ordered_json& json, const ULMAssignmentsData& data);
void from_json(const nlohmann::ordered_json& json, ULMAssignmentsData& data);

}  // namespace TovelGames::Framework::Services::CRM::QalviULM::Data
