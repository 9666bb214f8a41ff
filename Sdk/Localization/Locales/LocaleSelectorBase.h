#pragma once
// A locale selector that also maps device codes to the codes to use instead.

#include <string_view>

#include "Sdk/Localization/Locales/ILocaleSelector.h"

namespace Qalvi::Content::QLocalization {

class LocaleSelectorBase : public ILocaleSelector {
 public:
  // Device codes are compared exactly after GetLocale lower-cases them, so give them in lower case
  // with "_" ("pt_pt").
  virtual void RegisterLocaleOverride(std::string_view deviceLocaleCode, std::string_view overrideLocaleCode) = 0;
};

}  // namespace Qalvi::Content::QLocalization
