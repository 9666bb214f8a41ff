/*
 * Checks the service's settings in the shared context before use. A missing context fails at once,
 * while the types of three optional keys are tested together.
 */
#include "Source/Framework/Services/ABTest/Legacy/ABTestServiceContextDef.h"

#include <cstdint>

#include "Source/Framework/Core/Context/Context.h"

namespace TovelGames::Framework::Services::ABTest {
namespace {

using Keys = ABTestServiceSettingsKeys;

// True when the key is missing or holds a T.
template <class T>
bool AbsentOrOfType(const Core::Context& context, const char* key) {
  // Tested before GetData, so that an optional key left out counts as valid.
  if (!context.ContainsData(Keys::Context, key)) return true;
  return context.GetData(Keys::Context, key).Is<T>();
}

}  // namespace

// Writes the reason only on failure; on success the caller's text is left as it was.
bool ABTestServiceContextDef::Validate(std::string& notValidatedReason) {
  const Core::Context& context = Core::Context::GetInstance();
  if (!context.HasContext(Keys::Context)) {
    notValidatedReason = std::string("Context ") + Keys::Context + "is missing.";
    return false;
  }
  // Gathers every wrong key, so one run reports them all: a text under "forcedisable" adds
  // "Invalid:forcedisable,". Staying empty means success.
  std::string invalid;
  if (!AbsentOrOfType<std::int64_t>(context, Keys::RegisterTestCallTimeLimit)) {
    invalid += std::string("Invalid:") + Keys::RegisterTestCallTimeLimit + ",";
  }
  if (!AbsentOrOfType<bool>(context, Keys::ForceDisable)) invalid += std::string("Invalid:") + Keys::ForceDisable + ",";
  if (!AbsentOrOfType<ABTestImplementations>(context, Keys::TestImplementations)) {
    invalid += std::string("Invalid:") + Keys::TestImplementations + ",";
  }
  if (invalid.empty()) return true;
  notValidatedReason = std::string("Problem on context parameters : [") + Keys::Context + "]: " + invalid;
  return false;
}

}  // namespace TovelGames::Framework::Services::ABTest
