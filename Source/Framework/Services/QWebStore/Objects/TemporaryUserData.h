#pragma once
// The temporary copy of the player that the shop reads from the maker's proxy: who the player is, what
// the wallet holds, which app and session send it. Plain values written as the proxy's JSON.

#include <string>
#include <vector>

#include "Source/Framework/Core/Network/UnifiedRest/URBaseObject.h"

namespace TovelGames::Framework::Services::QWebStore::Objects {

struct WalletItem {
  WalletItem(std::string key, std::int32_t amount, std::string currencyName);
  std::string Key;
  // Decimal text.
  std::string Amount;
  std::string CurrencyName;
};

struct UserData {
  std::string Qid;
  // The install's user id.
  std::string TorvaneId;
  std::string PlayerName;
  std::vector<WalletItem> Wallet;
};

struct ClientData {
  // From the running application, its platform and the analytics session.
  ClientData();
  ClientData(std::string appId, std::string appBundleId, std::string appVersion, std::string platform,
             std::string iapSdkVersion, std::string crmSdkVersion, std::string sessionId, std::string sessionTime);
  std::string AppId;
  std::string AppBundleId;
  std::string AppVersion;
  std::string Platform;
  std::string IapSdkVersion = "1.0.0";
  std::string CrmSdkVersion = "1.0.0";
  std::string SessionId;
  std::string SessionTime;
};

class TemporaryUserData final : public Core::Network::URBaseObject {
 public:
  TemporaryUserData(UserData userData, ClientData clientData, std::vector<std::string> target = {"generic"});

  UserData User;
  ClientData Client;
  std::vector<std::string> Target;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json&) override {}
};

}  // namespace TovelGames::Framework::Services::QWebStore::Objects
