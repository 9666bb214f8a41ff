#pragma once
// The platform advertising id; empty text when the player limits ad tracking.

#include "Source/Framework/Services/CoreCompliance/PersonalData/AuthorizedAccessProvider.h"

namespace TovelGames::Framework::Services::CoreCompliance {

class PlatformAdvertisingIdAccessProvider final : public AuthorizedAccessProvider {
 public:
  PlatformAdvertisingIdAccessProvider();
  bool HasInitializer() const override { return false; }
  void Initialize(CompleteCallback) override {}
  // Empty text also when the platform fails.
  sys::Object Data() override;
};

}  // namespace TovelGames::Framework::Services::CoreCompliance
