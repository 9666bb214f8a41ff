/*
 * Reads the answer leniently: only a text that is no JSON object fails as a whole, while a missing
 * or wrongly typed "errors" or "reward" leaves that part empty.
 */
#include "Sdk/Ads/Engine/CompleteActivityResponse.h"

#include "Sdk/Ads/Engine/AdJson.h"

namespace Qalvi::QADE {

namespace {

// Borrows the map, so the result is valid only while the value lives. Null covers both another
// type and an empty map pointer.
const Core::Util::LooseMap* MembersOf(const sys::Object& value) {
  const auto* members = value.As<Core::Util::LooseMapPtr>();
  return members != nullptr && *members ? members->get() : nullptr;
}

}  // namespace

std::optional<CompleteActivityResponse> CompleteActivityResponse::CreateFromJson(std::string_view json) {
  const Core::Util::LooseMapPtr members = AdJson::ReadObject(json);
  if (!members) return std::nullopt;
  CompleteActivityResponse response;
  if (const sys::Object* errors = members->Find("errors")) {
    if (const auto* list = errors->As<Core::Util::LooseListPtr>(); list != nullptr && *list) {
      for (const sys::Object& entry : **list) {
        Error error;
        if (const Core::Util::LooseMap* errorMembers = MembersOf(entry)) {
          const AdJson::JsonFields fields(*errorMembers);
          fields.Read("code", error.code);
          fields.Read("description", error.description);
        }
        // Outside the object check, so the list [7, {"code": 3}] gives two errors, with codes 0
        // and 3.
        response.errors.push_back(std::move(error));
      }
    }
  }
  if (const sys::Object* reward = members->Find("reward")) {
    if (const Core::Util::LooseMap* rewardMembers = MembersOf(*reward)) {
      response.reward = Reward::CreateFromMembers(*rewardMembers);
    }
  }
  return response;
}

}  // namespace Qalvi::QADE
