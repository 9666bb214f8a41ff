#pragma once
// The names the Sign in with Apple service and its publisher-migration client share: stored keys,
// settings and the migration service's endpoints.

#include <string_view>

namespace TovelGames::Framework::Services::Social::AppleSignIn {

struct AppleSignInServiceConsts {
  static constexpr std::string_view AppleBoundKey = "appleBound";
  static constexpr std::string_view PublisherMigrationAuthTokenKey = "PublisherMigrationAuthToken";
  // The persistent scene object that carries the plug-in's per-frame pump.
  static constexpr std::string_view UpdaterObjectName = "_tovel_apple_adapter";

  struct Context {
    static constexpr std::string_view Name = "ctx/applesignin";
    // A list of texts: the audiences the migration token is asked for.
    static constexpr std::string_view KeyPublisherMigrationAudience = "publisherMigrationAud";
    // Deployment settings (texts): the migration service's base URLs (https, no path) and the shared
    // secret of its answers' signatures. Never logged.
    static constexpr std::string_view KeyPublisherMigrationSandboxUrl = "publisherMigrationSandboxUrl";
    static constexpr std::string_view KeyPublisherMigrationProductionUrl = "publisherMigrationProductionUrl";
    static constexpr std::string_view KeyPublisherMigrationSharedSecret = "publisherMigrationSharedSecret";
  };

  struct PublisherMigration {
    static constexpr std::string_view ServiceModuleName = "SocialNetworkService";
    static constexpr std::string_view SdkVersion = "4.9.0";
    static constexpr std::string_view DefaultAudience = "migration";

    struct Api {
      static constexpr std::string_view EndPointAuthenticate = "/authenticate";
      static constexpr std::string_view EndPointGetSIWATransfers = "/get-transfers-for-user";
      static constexpr std::string_view EndPointCompleteSIWATransfers = "/complete-for-user";
      static constexpr float HttpTimeout = 15.0F;
    };
  };
};

}  // namespace TovelGames::Framework::Services::Social::AppleSignIn
