#pragma once
// Android's application facts: the locale and build number are read once, through the Java bridge.

#include "Source/Framework/Core/Infra/DefaultApplicationInfo.h"

namespace TovelGames::Framework::Core::Infra {

class AndroidApplicationInfo : public DefaultApplicationInfo {
 public:
  // TVException 60400001 "unable to obtain package info" when the package information cannot be read.
  AndroidApplicationInfo();

  std::int32_t BuildNumber() const override { return buildNumber_; }
  std::string CurrentLocale() const override { return currentLocale_; }

 private:
  std::string currentLocale_;
  std::int32_t buildNumber_;
};

}  // namespace TovelGames::Framework::Core::Infra
