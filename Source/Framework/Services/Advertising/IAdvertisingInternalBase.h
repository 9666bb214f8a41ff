#pragma once

namespace TovelGames::Framework::Services::Advertising {

// Marks the objects of the internal adapter side.
class IAdvertisingInternalBase {
 public:
  virtual ~IAdvertisingInternalBase() = default;
};

}  // namespace TovelGames::Framework::Services::Advertising
