#pragma once
// The Android id from the maker's utility plug-in.

#include "Source/Framework/Services/CoreCompliance/PersonalData/AuthorizedAccessProvider.h"

namespace TovelGames::Framework::Services::CoreCompliance {

class DeviceIdAccessProvider final : public AuthorizedAccessProvider {
 public:
  DeviceIdAccessProvider();
  bool HasInitializer() const override { return false; }
  void Initialize(CompleteCallback) override {}
  // None when the plug-in fails.
  sys::Object Data() override;
};

}  // namespace TovelGames::Framework::Services::CoreCompliance
