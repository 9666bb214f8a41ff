#pragma once
// Fluent writing of the process-wide contexts:
//   ContextBuilder::Create().BeginContext("ctx/a").PutData("k", v).EndContext().BeginContext("ctx/b")...

#include <string>
#include <string_view>

#include "Base/Object.h"

namespace TovelGames::Framework::Core {

class Context;
class ContextDataBuilder;

class ContextBuilder {
 public:
  static ContextBuilder Create() { return ContextBuilder(); }

  // Creates the context when missing (an existing one keeps its data).
  ContextDataBuilder BeginContext(std::string_view contextName) const;
};

class ContextDataBuilder {
 public:
  ContextDataBuilder(ContextBuilder contextBuilder, Context& context, std::string contextName);

  // A key that already holds a value keeps it unless updateIfExists is set.
  ContextDataBuilder& PutData(std::string_view dataKey, sys::Object data, bool updateIfExists = false);
  ContextDataBuilder& RemoveData(std::string_view dataKey);
  // The builder that began this context, for the next BeginContext.
  ContextBuilder& EndContext() { return contextBuilder_; }

 private:
  ContextBuilder contextBuilder_;
  Context& context_;
  std::string contextName_;
};

}  // namespace TovelGames::Framework::Core
