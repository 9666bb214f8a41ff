/*
 * Puts the engine's network reachability behind an interface, so that code holding an
 * IApplicationHelper can be given another answer than the engine's.
 */
#pragma once

#include "Engine/Core/ApplicationInfo.h"

namespace TovelGames::Framework::Services::Store {

class IApplicationHelper {
 public:
  virtual ~IApplicationHelper() = default;
  virtual stavo::NetworkReachability InternetReachability() const = 0;
};

// The engine's current reachability.
class ApplicationHelper final : public IApplicationHelper {
 public:
  stavo::NetworkReachability InternetReachability() const override;
};

}  // namespace TovelGames::Framework::Services::Store
