#pragma once
// A deployment's replacement for a built-in text setting (a back end's host, typically): the text
// stored under the key of the process-wide context when there is one and it is not empty, else the
// built-in value. Main thread only, like the context.

#include <string>
#include <string_view>

#include "Source/Framework/Core/Context/Context.h"

namespace TovelGames::Framework::Core {

inline std::string ConfiguredText(std::string_view contextKey, std::string_view dataKey, std::string_view builtIn) {
  std::string text;
  if (Context::GetInstance().TryGet(contextKey, dataKey, text) && !text.empty()) return text;
  return std::string(builtIn);
}

}  // namespace TovelGames::Framework::Core
