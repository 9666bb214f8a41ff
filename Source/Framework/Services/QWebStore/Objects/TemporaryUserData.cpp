/*
 * Collects the player, the wallet and the sending app's data as values and writes them as three
 * JSON members: user_data, client_data and target. The constructors settle the texts, turning
 * numbers into decimal strings, and WriteJsonMembers copies them out unchanged, so keys and
 * nesting are decided in that one place.
 */
#include "Source/Framework/Services/QWebStore/Objects/TemporaryUserData.h"

#include <utility>

#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Infra/DeviceInfo.h"
#include "Source/Framework/Services/Analytics/SDK/TA.h"
#include "Source/Framework/Services/Common/Locale/LocaleUtil.h"

namespace TovelGames::Framework::Services::QWebStore::Objects {

// The amount becomes text here, so 250 is sent as the JSON string "250" and -3 as "-3".
WalletItem::WalletItem(std::string key, std::int32_t amount, std::string currencyName)
    : Key(std::move(key)), Amount(std::to_string(amount)), CurrencyName(std::move(currencyName)) {}

// Session index and time are read at the moment of construction and do not follow the session
// afterwards. A missing application id or a platform without a store name becomes an empty string,
// so its key is still written.
ClientData::ClientData()
    : ClientData(Core::Infra::ApplicationInfo::ApplicationId().value_or(""),
                 Core::Infra::ApplicationInfo::BundleIdentifier(), Core::Infra::ApplicationInfo::Version(),
                 Common::Locale::ToQWebStorePlatform(Core::Infra::DeviceInfo::Platform()).value_or(""), "1.0.0",
                 "4.7.0", std::to_string(Analytics::SDK::TA::GetSessionIndex()),
                 std::to_string(Analytics::SDK::TA::GetSessionTime())) {}

ClientData::ClientData(std::string appId, std::string appBundleId, std::string appVersion, std::string platform,
                       std::string iapSdkVersion, std::string crmSdkVersion, std::string sessionId,
                       std::string sessionTime)
    : AppId(std::move(appId)),
      AppBundleId(std::move(appBundleId)),
      AppVersion(std::move(appVersion)),
      Platform(std::move(platform)),
      IapSdkVersion(std::move(iapSdkVersion)),
      CrmSdkVersion(std::move(crmSdkVersion)),
      SessionId(std::move(sessionId)),
      SessionTime(std::move(sessionTime)) {}

TemporaryUserData::TemporaryUserData(UserData userData, ClientData clientData, std::vector<std::string> target)
    : User(std::move(userData)), Client(std::move(clientData)), Target(std::move(target)) {}

void TemporaryUserData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  // Starting from array() makes an empty wallet come out as []; a default-constructed value would
  // be null.
  nlohmann::ordered_json wallet = nlohmann::ordered_json::array();
  for (const WalletItem& item : User.Wallet) {
    wallet.push_back({{"key", item.Key}, {"amount", item.Amount}, {"currency_name", item.CurrencyName}});
  }
  // TorvaneId goes out under the key "suid", the one member here whose key does not follow its
  // name.
  json["user_data"] = {{"qid", User.Qid}, {"suid", User.TorvaneId}, {"wallet", std::move(wallet)},
                       {"player_name", User.PlayerName}};
  json["client_data"] = {{"app_id", Client.AppId},
                         {"app_bundle_id", Client.AppBundleId},
                         {"app_version", Client.AppVersion},
                         {"platform", Client.Platform},
                         {"iap_sdk_version", Client.IapSdkVersion},
                         {"crm_sdk_version", Client.CrmSdkVersion},
                         {"session_id", Client.SessionId},
                         {"session_time", Client.SessionTime}};
  // The list becomes a JSON array; the constructor's default gives ["generic"].
  json["target"] = Target;
}

}  // namespace TovelGames::Framework::Services::QWebStore::Objects
