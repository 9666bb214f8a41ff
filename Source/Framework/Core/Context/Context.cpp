/*
 * Keeps containers by context name and forwards reads and writes to the one that Find returns.
 * Creating a context is an explicit first step: PutData does not make a missing one. The typed
 * TryGet calls HasContext, ContainsData and GetData in turn, and takes its error text from the
 * message builders here.
 */
#include "Source/Framework/Core/Context/Context.h"

#include "Source/Framework/Core/Errors/TVCoreErrors.h"
#include "Source/Framework/Core/Errors/TVExceptionHelper.h"

namespace TovelGames::Framework::Core {

Context& Context::GetInstance() {
  static Context instance;
  return instance;
}

// Assigns over the static object, so a builder holding the reference can go on, but its context
// must be created again before writes take effect.
void Context::Destroy() { GetInstance() = Context(); }

void Context::CreateContext(std::string_view contextKey, bool forceOverrideFlag) {
  if (contextKey.empty()) {
    throw TVExceptionHelper::CreateException(TVCoreErrors::ParametersNullOrCannotBeValidated, &typeid(Context),
                                             {"contextKey is null or empty"});
  }
  Container* existing = Find(contextKey);
  // Without the flag an existing context is left with its data, so several callers can create the
  // same name.
  if (existing && !forceOverrideFlag) return;
  if (existing) {
    *existing = Container(std::string(contextKey));
  } else {
    contextMap_.emplace(std::string(contextKey), Container(std::string(contextKey)));
  }
}

bool Context::HasContext(std::string_view contextKey) const { return Find(contextKey) != nullptr; }

bool Context::PutData(std::string_view contextKey, std::string_view dataKey, sys::Object dataValue,
                      bool updateIfExists) {
  if (contextKey.empty() || dataKey.empty()) return false;
  Container* container = Find(contextKey);
  if (!container) return false;
  container->Put(std::string(dataKey), std::move(dataValue), updateIfExists);
  return true;
}

void Context::RemoveData(std::string_view contextKey, std::string_view dataKey) {
  if (contextKey.empty() || dataKey.empty()) return;
  if (Container* container = Find(contextKey)) container->Remove(std::string(dataKey));
}

bool Context::ContainsData(std::string_view contextKey, std::string_view dataKey) const {
  if (contextKey.empty() || dataKey.empty()) return false;
  const Container* container = Find(contextKey);
  return container && container->Contains(std::string(dataKey));
}

sys::Object Context::GetData(std::string_view contextKey, std::string_view dataKey) const {
  if (contextKey.empty() || dataKey.empty()) return {};
  const Container* container = Find(contextKey);
  // A missing key gives the container's empty value, the same as a missing context; ContainsData
  // tells a stored empty value apart.
  return container ? container->Get(std::string(dataKey)) : sys::Object();
}

std::string Context::ContextNotFoundMessage(std::string_view contextKey) {
  return "Context '" + std::string(contextKey) + "' is not found.";
}

std::string Context::DataNotFoundMessage(std::string_view contextKey, std::string_view dataKey) {
  return "Context '" + std::string(contextKey) + "' does NOT have any data '" + std::string(dataKey) + "'.";
}

std::string Context::TypeMismatchMessage(std::string_view requested, std::string_view actual) {
  return "Data type is not matched with given template. Requested Type='" + std::string(requested) + "', Actual='" +
         std::string(actual) + "'.";
}

const Context::Container* Context::Find(std::string_view contextKey) const {
  // The map is keyed by std::string without transparent lookup, so each search builds a string.
  const auto found = contextMap_.find(std::string(contextKey));
  return found == contextMap_.end() ? nullptr : &found->second;
}

Context::Container* Context::Find(std::string_view contextKey) {
  const auto found = contextMap_.find(std::string(contextKey));
  // The pointer stays good while other contexts are added, since unordered_map does not move its
  // elements, but Destroy ends it.
  return found == contextMap_.end() ? nullptr : &found->second;
}

}  // namespace TovelGames::Framework::Core
