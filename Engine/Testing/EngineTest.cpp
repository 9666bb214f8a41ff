/*
 * Filters a journal by plain substring, keeping the order; an empty part selects every entry.
 */
#include "Engine/Testing/EngineTest.h"

#include <string>

namespace stavo::testing {

Journal EngineTest::Only(const Journal& journal, const std::string& part) {
  Journal selected;
  for (const auto& entry : journal) {
    if (entry.find(part) != std::string::npos) selected.push_back(entry);
  }
  return selected;
}

}  // namespace stavo::testing
