#pragma once

#include <string_view>

namespace TovelGames::Framework::Services::Social::Facebook {

struct FacebookServiceConsts {
  static constexpr std::string_view FacebookDetailedProfileFlag = "FacebookDetailedProfileFlag";
  static constexpr std::string_view UserFriendsPermission = "user_friends";
  static constexpr std::string_view PublicProfilePermission = "public_profile";
  static constexpr std::string_view LimitedLoginApiRestrictionError = "Cannot make the Graph call due the Limited Login active";
  // The settings context that may hold the detailed-profile flag.
  static constexpr std::string_view ContextName = "SocialNetworkService";
  // Where profile pictures come from with standard log-in.
  static constexpr std::string_view GraphBaseUrl = "https://graph.facebook.com/";
};

}  // namespace TovelGames::Framework::Services::Social::Facebook
