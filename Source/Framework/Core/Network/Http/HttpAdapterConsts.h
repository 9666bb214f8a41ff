#pragma once

namespace TovelGames::Framework::Core::Network {

struct HttpAdapterConsts {
  // Seconds.
  static constexpr float DefaultRequestTimeout = 5.0F;
};

}  // namespace TovelGames::Framework::Core::Network
