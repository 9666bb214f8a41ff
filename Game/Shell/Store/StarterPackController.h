#pragma once
// Decides whether the starter-pack offer runs and shows its button with the time left. The offer
// opens after the third game started or ended, lasts two days (and ten minutes) from its first
// opening, and never comes back once over or once the player owns the coin doubler.

#include <optional>
#include <string>

#include "Base/DateTime.h"
#include "Base/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Game/Shell/Store/StarterPackModel.h"

namespace Plovix::Shell {

class StarterPackController : public stavo::Component {
 public:
  static constexpr const char* game_starter_counter = "game_start_counter";
  static constexpr const char* GameEndCountKey = "game_end_count";
  static constexpr const char* TimeSettedKey = "time_setted";
  static constexpr const char* FIRST_TIME = "first_time_date";
  static constexpr const char* EXPIRING_DATE = "expiring_date";
  static constexpr int DayAvailableToPurchase = 2;
  static constexpr int numberOfGamesToActivate = 3;

  // The offer window: its start, stored at the first opening, and its end.
  class GetExpiringDateTime {
   public:
    explicit GetExpiringDateTime(int days);
    sys::DateTime firstTimeSaved;
    sys::DateTime savedExpiringDate;
  };

  // Adds one started game to the stored count, flushed.
  static void IncreaseNumberCounter();

  // Scene data.
  stavo::Ref<StarterPackModel> packModel;
  std::optional<GetExpiringDateTime> getExpiringDateTime;
  sys::DateTime expiringDateTime;

  virtual bool CanPackageStart();
  virtual void ActivateModel();
  void InitializeMenuPack();

 protected:
  void Start() override;
  void OnDestroy() override;

  // Opens the offer unless its window has ended.
  void ActivateStarterPack();
  bool HasStarterExpired() const;

 private:
  void SetPackTimeLeft(const sys::DateTime& start, const sys::DateTime& end);

  sys::SubscriptionId storeUpdateSubscription_ = 0;
  bool subscribed_ = false;
};

}  // namespace Plovix::Shell
