#pragma once

#include "Source/Framework/Core/Logging/StavoAppender.h"

namespace TovelGames::Framework::Core::Logging {

// The appender every root logger starts with.
class DefaultAppender : public StavoAppender {
 public:
  using StavoAppender::StavoAppender;
};

}  // namespace TovelGames::Framework::Core::Logging
