#include "Source/Framework/Services/Social/Facebook/FacebookModel.h"

#include <array>

#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Social/Facebook/IFacebookService.h"

namespace TovelGames::Framework::Services::Social::Facebook {

const char* NameOf(LoginFailureReason reason) {
  static constexpr std::array<const char*, 6> names = {"None",          "UserCancelled",          "RequestError",
                                                       "ApiNotLoggedIn", "RequestNonceNotMatched", "Sunset"};
  const auto index = static_cast<std::size_t>(reason);
  return index < names.size() ? names[index] : "Unknown";
}

bool FBUser::IsSelf() const {
  auto& locator = Core::ServiceLocator::Instance();
  if (!Id || !locator.HasService<IFacebookService>()) return false;
  return locator.GetService<IFacebookService>()->GetUserId() == Id;
}

}  // namespace TovelGames::Framework::Services::Social::Facebook
