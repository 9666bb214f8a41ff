#pragma once
// The platform vendor id: the app-set identifier, or the Android id of the system settings when the
// app-set identifier is switched off.

#include "Source/Framework/Services/CoreCompliance/PersonalData/AuthorizedAccessProvider.h"

namespace TovelGames::Framework::Services::CoreCompliance {

class PlatformVendorIdAccessProvider final : public AuthorizedAccessProvider {
 public:
  static constexpr float PollSeconds = 0.05f;

  explicit PlatformVendorIdAccessProvider(bool useAppSetId);
  bool HasInitializer() const override { return useAppSetId_; }
  // Waits, without limit, until the plug-in reports loaded or failed.
  void Initialize(CompleteCallback completeCallback) override;
  sys::Object Data() override;

 private:
  sys::Object AppSetIdData() const;
  sys::Object SecureSettingsData() const;

  bool useAppSetId_;
};

}  // namespace TovelGames::Framework::Services::CoreCompliance
