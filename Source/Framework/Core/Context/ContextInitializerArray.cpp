/*
 * Holds a list of initialisers without nulls, duplicates or nested arrays, and runs them in turn.
 * Add enforces these rules for the constructor too, so Initialize can dereference each entry
 * unchecked. Changes and failures go to the log.
 */
#include "Source/Framework/Core/Context/ContextInitializerArray.h"

#include <algorithm>

#include "Base/Exception.h"
#include "Base/TypeName.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Core {

using Logging::Logger;

ContextInitializerArray::ContextInitializerArray(const std::vector<std::shared_ptr<IContextInitializer>>& initializers)
    : logger_(Logger::Factory::Create<ContextInitializerArray>()) {
  for (const auto& initializer : initializers) Add(initializer);
}

void ContextInitializerArray::Add(const std::shared_ptr<IContextInitializer>& contextInitializer) {
  if (!contextInitializer) {
    throw sys::ArgumentNullException("Value cannot be null. (Parameter 'contextInitializer')");
  }
  // Also catches classes derived from this one.
  if (dynamic_cast<const ContextInitializerArray*>(contextInitializer.get())) {
    throw sys::NotSupportedException("Nested ContextInitializerArray is not supported.");
  }
  const std::string name = sys::DynamicTypeName(*contextInitializer);
  // Compares pointers, so two objects of one type both stay.
  if (std::find(list_.begin(), list_.end(), contextInitializer) != list_.end()) {
    logger_.Debug("Context initializer has been added already: {0}", name);
    return;
  }
  list_.push_back(contextInitializer);
  logger_.Debug("Adding new context initializer: {0}", name);
}

void ContextInitializerArray::Remove(const std::shared_ptr<IContextInitializer>& contextInitializer) {
  // None is accepted here: the list never holds one, so the call ends as not found.
  const std::string name = contextInitializer ? sys::DynamicTypeName(*contextInitializer) : std::string();
  const auto found = std::find(list_.begin(), list_.end(), contextInitializer);
  if (found == list_.end()) {
    logger_.Debug("Context initializer is not found to be removed: {0}", name);
    return;
  }
  list_.erase(found);
  logger_.Debug("Context initializer removed from initialization list: {0}", name);
}

void ContextInitializerArray::Initialize() {
  if (list_.empty()) {
    logger_.Debug("No IContextInitializer instances found to be initialize.");
    return;
  }
  // An initialiser may change the list while it runs.
  const auto initializers = list_;
  // An initialiser added during the run waits for the next Initialize, while one removed still
  // runs, kept alive by the copy.
  for (const auto& initializer : initializers) {
    const std::string name = sys::DynamicTypeName(*initializer);
    logger_.Debug("Initializing the ContextInitializer: {0}", name);
    // One failure must not keep the later initialisers from running; nothing here undoes what the
    // failed one had already written.
    try {
      initializer->Initialize();
    } catch (...) {
      logger_.Error("Context initializing has been failed with an exception: {0}", name, std::current_exception());
    }
  }
}

}  // namespace TovelGames::Framework::Core
