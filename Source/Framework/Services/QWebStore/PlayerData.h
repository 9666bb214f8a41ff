#pragma once
// Who the player is in the game, as the web shop shows it: the display name and the in-game currencies
// with their amounts, and the app store's currency when the game knows it. Plain values; the game's
// IPlayerDataProvider makes them, the web store client keeps the last one for one shop visit.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TovelGames::Framework::Services::QWebStore {

class PlayerVirtualCurrencyData {
 public:
  PlayerVirtualCurrencyData(std::string name, std::int32_t quantity, std::string localizedName)
      : name_(std::move(name)), quantity_(quantity), localizedName_(std::move(localizedName)) {}

  // The currency's key.
  const std::string& Name() const { return name_; }
  std::int32_t Quantity() const { return quantity_; }
  // The currency's display name.
  const std::string& LocalizedName() const { return localizedName_; }

 private:
  std::string name_;
  std::int32_t quantity_;
  std::string localizedName_;
};

// The player's VIP points: the currency "vip", whose display name is "vip" unless one is given.
class PlayerVipVirtualCurrencyData : public PlayerVirtualCurrencyData {
 public:
  static constexpr const char* kName = "vip";
  explicit PlayerVipVirtualCurrencyData(std::int32_t quantity, std::optional<std::string> localizedName = std::nullopt)
      : PlayerVirtualCurrencyData(kName, quantity, localizedName.value_or(kName)) {}
};

class PlayerData {
 public:
  PlayerData(std::string playerName, std::vector<PlayerVirtualCurrencyData> virtualCurrencies,
             std::optional<std::string> storeIso3CurrencyCode = std::nullopt)
      : playerName_(std::move(playerName)),
        virtualCurrencies_(std::move(virtualCurrencies)),
        storeIso3CurrencyCode_(std::move(storeIso3CurrencyCode)) {}

  const std::string& PlayerName() const { return playerName_; }
  const std::vector<PlayerVirtualCurrencyData>& VirtualCurrencies() const { return virtualCurrencies_; }
  // The ISO 4217 code the player's app store charges in; none when the game does not know it.
  const std::optional<std::string>& StoreIso3CurrencyCode() const { return storeIso3CurrencyCode_; }

 private:
  std::string playerName_;
  std::vector<PlayerVirtualCurrencyData> virtualCurrencies_;
  std::optional<std::string> storeIso3CurrencyCode_;
};

// Implemented by the game. Main thread.
class IPlayerDataProvider {
 public:
  virtual ~IPlayerDataProvider() = default;
  // The player's data now; null when the game has none, which fails the shop visit.
  virtual std::shared_ptr<const PlayerData> GetPlayerData() = 0;
};

}  // namespace TovelGames::Framework::Services::QWebStore
