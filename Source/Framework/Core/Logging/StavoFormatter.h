#pragma once

#include "Source/Framework/Core/Logging/DefaultFormatter.h"

namespace TovelGames::Framework::Core::Logging {

// The formatter of the engine's console; the line is that of DefaultFormatter.
class StavoFormatter : public DefaultFormatter {
 public:
  using DefaultFormatter::DefaultFormatter;
};

}  // namespace TovelGames::Framework::Core::Logging
