#pragma once

namespace TovelGames::Framework::Services::Social::Facebook {

class IFacebookService;

// A part of the Facebook service's offer that lives beside it.
class IFacebookApiPlugin {
 public:
  virtual ~IFacebookApiPlugin() = default;
  // The owning service.
  virtual IFacebookService& Service() const = 0;
};

}  // namespace TovelGames::Framework::Services::Social::Facebook
