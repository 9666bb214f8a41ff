/*
 * Chains writes to the process-wide Context: BeginContext makes sure the context exists, and the
 * returned builder writes under its name.
 */
#include "Source/Framework/Core/Context/ContextBuilder.h"

#include <utility>

#include "Source/Framework/Core/Context/Context.h"

namespace TovelGames::Framework::Core {

ContextDataBuilder ContextBuilder::BeginContext(std::string_view contextName) const {
  Context& context = Context::GetInstance();
  context.CreateContext(contextName, false);
  return ContextDataBuilder(*this, context, std::string(contextName));
}

ContextDataBuilder::ContextDataBuilder(ContextBuilder contextBuilder, Context& context, std::string contextName)
    : contextBuilder_(contextBuilder), context_(context), contextName_(std::move(contextName)) {}

// The result of Context::PutData is dropped, so an empty key is skipped silently. The returned
// reference lasts only as long as this builder, often a temporary in a chain.
ContextDataBuilder& ContextDataBuilder::PutData(std::string_view dataKey, sys::Object data, bool updateIfExists) {
  context_.PutData(contextName_, dataKey, std::move(data), updateIfExists);
  return *this;
}

ContextDataBuilder& ContextDataBuilder::RemoveData(std::string_view dataKey) {
  context_.RemoveData(contextName_, dataKey);
  return *this;
}

}  // namespace TovelGames::Framework::Core
