#include "Source/Framework/Services/CRM/QalviULM/Data/ULMAssignmentsData.h"

#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"

namespace TovelGames::Framework::Services::CRM::QalviULM::Data {
namespace {

using Core::Network::ReadMemberIfPresent;
using Core::Network::RequireJsonObject;
using Core::Network::WriteMember;
using json = nlohmann::ordered_json;

template <class T>
void ReadRecord(const json& source, std::string_view name, std::optional<T>& record) {
  const auto found = source.find(name);
  if (found == source.end() || found->is_null()) return;
  record = found->get<T>();
}

template <class T>
void WriteRecord(json& target, std::string_view name, const std::optional<T>& record) {
  target[std::string(name)] = record ? json(*record) : json(nullptr);
}

}  // namespace

void to_json(json& target, const ULMAssignmentsError& error) {
  target = json::object();
  target["code"] = error.code;
  WriteMember(target, "message", error.message);
}

void from_json(const json& source, ULMAssignmentsError& error) {
  RequireJsonObject(source);
  ReadMemberIfPresent(source, "code", error.code);
  ReadMemberIfPresent(source, "message", error.message);
}

void to_json(json& target, const ULMAssignmentsVariables& variables) {
  target = json::object();
  WriteMember(target, "id", variables.id);
  WriteMember(target, "bundle_id", variables.bundleId);
  WriteMember(target, "name", variables.name);
  WriteMember(target, "description", variables.description);
  target["price"] = variables.price;
  target["savings"] = variables.savings;
  target["duration"] = variables.duration;
  WriteMember(target, "items", variables.items);
  WriteMember(target, "image_link", variables.imageLink);
  WriteMember(target, "icon_image_link", variables.iconImageLink);
  WriteMember(target, "background_layer_image_link", variables.backgroundLayerImageLink);
  WriteMember(target, "currency", variables.currency);
  WriteMember(target, "offer_type", variables.offerType);
  target["is_one_time"] = variables.isOneTime;
  WriteMember(target, "data", variables.data);
  WriteMember(target, "pricePayload", variables.pricePayload);
}

void from_json(const json& source, ULMAssignmentsVariables& variables) {
  RequireJsonObject(source);
  ReadMemberIfPresent(source, "id", variables.id);
  ReadMemberIfPresent(source, "bundle_id", variables.bundleId);
  ReadMemberIfPresent(source, "name", variables.name);
  ReadMemberIfPresent(source, "description", variables.description);
  ReadMemberIfPresent(source, "price", variables.price);
  ReadMemberIfPresent(source, "savings", variables.savings);
  ReadMemberIfPresent(source, "duration", variables.duration);
  ReadMemberIfPresent(source, "items", variables.items);
  ReadMemberIfPresent(source, "image_link", variables.imageLink);
  ReadMemberIfPresent(source, "icon_image_link", variables.iconImageLink);
  ReadMemberIfPresent(source, "background_layer_image_link", variables.backgroundLayerImageLink);
  ReadMemberIfPresent(source, "currency", variables.currency);
  ReadMemberIfPresent(source, "offer_type", variables.offerType);
  ReadMemberIfPresent(source, "is_one_time", variables.isOneTime);
  ReadMemberIfPresent(source, "data", variables.data);
  ReadMemberIfPresent(source, "pricePayload", variables.pricePayload);
}

void to_json(json& target, const ULMAssignmentsData& data) {
  target = json::object();
  target["experiment"] = data.experiment;
  target["variant"] = data.variant;
  WriteRecord(target, "variables", data.variables);
  WriteMember(target, "eventPayload", data.payLoad);
  WriteRecord(target, "error", data.error);
}

void from_json(const json& source, ULMAssignmentsData& data) {
  RequireJsonObject(source);
  ReadMemberIfPresent(source, "experiment", data.experiment);
  ReadMemberIfPresent(source, "variant", data.variant);
  ReadRecord(source, "variables", data.variables);
  ReadMemberIfPresent(source, "eventPayload", data.payLoad);
  ReadRecord(source, "error", data.error);
}

}  // namespace TovelGames::Framework::Services::CRM::QalviULM::Data
