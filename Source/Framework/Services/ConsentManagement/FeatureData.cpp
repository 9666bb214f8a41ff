/*
 * Builds one-line text forms of the consent data for people to read; the list's text is put
 * together from its entries' texts.
 */
#include "Source/Framework/Services/ConsentManagement/FeatureData.h"

#include "Base/Format.h"

namespace TovelGames::Framework::Services::ConsentManagement {

std::string FeatureData::ToString() const {
  return sys::Format("FeatureData(Feature={0}, Status={1}, IsEssential={2}, Value={3}, Name={4})", Feature, Status,
                     IsEssential, Value, Name);
}

std::string FeatureAvailabilityData::ToString() const {
  // A missing list and an empty one stay apart in the text: "Value=NULL" against empty brackets.
  if (!Value) return "FeatureAvailabilityData(Value=NULL)";
  std::string items;
  for (const auto& item : *Value) {
    if (!items.empty()) items += ", ";
    items += "(" + item.ToString() + ")";
  }
  return "FeatureAvailabilityData(Value=[ " + items + " ])";
}

}  // namespace TovelGames::Framework::Services::ConsentManagement
