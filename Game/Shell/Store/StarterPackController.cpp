/*
 * Gates the offer on stored game counts and ownership, then works out its window from stored
 * dates. Start and InitializeMenuPack both ask CanPackageStart and go on to ActivateStarterPack,
 * which loads the window, stops if it has ended and otherwise calls ActivateModel. Both
 * CanPackageStart and ActivateModel are virtual, so a subclass can change the gate and the display
 * while the window logic stays here.
 */
#include "Game/Shell/Store/StarterPackController.h"

#include <memory>

#include "Base/Format.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/Store/StarterPackDate.h"
#include "Game/Shell/Store/StoreManager.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace Plovix::Shell {
namespace {

constexpr sys::TimeSpan kGrace = sys::TimeSpan(10 * sys::TimeSpan::TicksPerMinute);

// Null when no store manager is bound or when the bound one is not a StoreManager; callers must
// check.
std::shared_ptr<StoreManager> BoundStoreManager() {
  return std::dynamic_pointer_cast<StoreManager>(PlovixServiceProvider::GetService<IStoreManager>());
}

// A missing entry and an unreadable one are treated alike: both give the fallback.
sys::DateTime StoredOr(const char* key, const sys::DateTime& fallback) {
  const auto text = ServiceProvider::GetDB()->GetString(key, std::nullopt);
  const auto stored = text ? StarterPackDate::FromStoredText(*text) : std::nullopt;
  return stored.value_or(fallback);
}

// Whole days and the hours part of a span.
struct DaysAndHours {
  long long days;
  long long hours;
};
// Both parts are cut, not rounded: 49.5 hours give 1 hour beside 2 days.
DaysAndHours Split(sys::TimeSpan span) {
  return {span.Ticks() / sys::TimeSpan::TicksPerDay, span.Ticks() / sys::TimeSpan::TicksPerHour % 24};
}

}  // namespace

StarterPackController::GetExpiringDateTime::GetExpiringDateTime(int days) {
  const auto db = ServiceProvider::GetDB();
  const sys::DateTime now = sys::DateTime::UtcNow();
  // Only the first opening records a start. The date is written before the flag, so the flag is
  // not set ahead of the date it vouches for.
  if (!db->GetBool(TimeSettedKey, false)) {
    db->SetString(FIRST_TIME, StarterPackDate::ToStoredText(now), true);
    db->SetBool(TimeSettedKey, true, true);
  }
  firstTimeSaved = StoredOr(FIRST_TIME, now);
  // Without a stored end the window is counted from the start: with 2 days, a start on Monday at
  // 12:00 ends on Wednesday at 12:10.
  savedExpiringDate = StoredOr(EXPIRING_DATE, firstTimeSaved + sys::TimeSpan(days * sys::TimeSpan::TicksPerDay) + kGrace);
}

void StarterPackController::IncreaseNumberCounter() {
  const auto db = ServiceProvider::GetDB();
  db->SetInt(game_starter_counter, db->GetInt(game_starter_counter, 0) + 1, true);
}

bool StarterPackController::CanPackageStart() {
  const auto store = PlovixServiceProvider::GetService<IStoreManager>();
  if (store && store->hasCoinDoubler()) return false;
  const auto db = ServiceProvider::GetDB();
  // Either counter is enough; "greater than 3 - 1" means that a count of 3 already passes.
  return db->GetInt(game_starter_counter, 0) > numberOfGamesToActivate - 1 ||
         db->GetInt(GameEndCountKey, 0) > numberOfGamesToActivate - 1;
}

void StarterPackController::InitializeMenuPack() {
  if (CanPackageStart()) ActivateStarterPack();
}

void StarterPackController::ActivateStarterPack() {
  // Must come before ActivateModel, which reads this optional without checking it.
  getExpiringDateTime.emplace(DayAvailableToPurchase);
  expiringDateTime = getExpiringDateTime->savedExpiringDate;
  if (HasStarterExpired()) return;
  ActivateModel();
}

// Meaningful only after ActivateStarterPack has set the end; the exact end instant still counts as
// open.
bool StarterPackController::HasStarterExpired() const { return sys::DateTime::UtcNow() > expiringDateTime; }

void StarterPackController::ActivateModel() {
  StarterPackModel* model = packModel.Get();
  if (model == nullptr) return;
  model->ActivateModelPack();
  SetPackTimeLeft(getExpiringDateTime->firstTimeSaved, getExpiringDateTime->savedExpiringDate);
}

void StarterPackController::SetPackTimeLeft(const sys::DateTime& start, const sys::DateTime& end) {
  StarterPackModel* model = packModel.Get();
  if (model == nullptr) return;
  const DaysAndHours remaining = Split(end - sys::DateTime::UtcNow());
  const DaysAndHours total = Split(end - start);
  if (ITextElement* label = model->TimeText.Get()) label->SetText(sys::Format("{0}d {1}h", remaining.days, remaining.hours));
  // Whole hours are compared, so the grace minutes drop out of the total: a two-day window counts
  // 48 hours, and 1 day 12 hours left gives 36 / 48 = 0.75. The float casts keep this from being
  // an integer division.
  const auto totalHours = static_cast<float>(total.days * 24 + total.hours);
  // A window shorter than an hour has no share to show.
  model->value = totalHours > 0 ? static_cast<float>(remaining.days * 24 + remaining.hours) / totalHours : 0.0F;
}

void StarterPackController::Start() {
  if (CanPackageStart()) ActivateStarterPack();
  const auto store = BoundStoreManager();
  if (!store) return;
  // The callback holds a bare this, so OnDestroy has to remove it before the controller is gone.
  storeUpdateSubscription_ = store->OnStoreUpdate().Subscribe([this](StoreManager& updated) {
    if (updated.hasCoinDoubler()) GetSceneObject().SetActive(false);
  });
  // Stays false when Start found no StoreManager, and OnDestroy then has nothing to undo.
  subscribed_ = true;
}

void StarterPackController::OnDestroy() {
  if (!subscribed_) return;
  if (const auto store = BoundStoreManager()) store->OnStoreUpdate().Unsubscribe(storeUpdateSubscription_);
}

}  // namespace Plovix::Shell
