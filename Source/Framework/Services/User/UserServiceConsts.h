#pragma once

#include <array>
#include <string_view>

namespace TovelGames::Framework::Services::User {

struct UserServiceConsts {
  // Both the persistence key and the name of the permanent recovery file.
  static constexpr std::string_view PersistencyUserIdKey = "userService_UserId";
  // Ids handed to more than one install; an install holding one gets a new id.
  static constexpr std::array<std::string_view, 1> KnownDuplicateUserIdMap = {"521214d453fe36d20ac094dec9916bbd"};
  static constexpr std::string_view SdkVersion = "4.2.0";
  static constexpr std::string_view ContextName = "UserService";
};

}  // namespace TovelGames::Framework::Services::User
