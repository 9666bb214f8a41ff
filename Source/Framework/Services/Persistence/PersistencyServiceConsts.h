#pragma once

#include <cstddef>

namespace TovelGames::Framework::Services::Persistence {

struct PersistencyServiceConsts {
  // Compared with a text's length in UTF-16 units; longer texts belong in a file of their own.
  static constexpr std::size_t DataSizeWarningLimitInBytes = 10240;
};

}  // namespace TovelGames::Framework::Services::Persistence
