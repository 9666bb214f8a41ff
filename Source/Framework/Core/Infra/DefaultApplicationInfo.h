#pragma once
// The application facts every platform shares; platforms override what they know better.

#include "Source/Framework/Core/Infra/IApplicationInfo.h"

namespace TovelGames::Framework::Core::Infra {

class DefaultApplicationInfo : public IApplicationInfo {
 public:
  static constexpr const char* DefaultLocale = "en_US";

  std::string Version() const override;
  std::int32_t BuildNumber() const override;
  std::string BundleIdentifier() const override;
  Infra::Environment Environment() const override;
  Mode RunMode() const final;
  // "appid" in the context "ctx/common"; none until it is there.
  std::optional<std::string> ApplicationId() const final;
  std::string CurrentLocale() const override;
  // Platforms without badges read 0 and ignore writes.
  std::int32_t ApplicationIconBadgeNumber() const override;
  void SetApplicationIconBadgeNumber(std::int32_t number) override;
};

}  // namespace TovelGames::Framework::Core::Infra
