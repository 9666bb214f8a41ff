/*
 * Describes a product's subscription as plain data: three-valued states, dates, spans and price
 * texts. A default-constructed value already means that nothing is known, because every state
 * starts as Unsupported, and EmptyOf adds only the product id to it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Base/DateTime.h"

namespace TovelGames::Framework::Services::Store {

// Zero is True, so a state filled with zeros would read as a yes; the fields below therefore name
// Unsupported as their start value.
enum class SubscriptionInfoState : std::int32_t { True = 0, False = 1, Unsupported = 2 };

struct StoreSubscriptionInfo {
  // The empty information of a product: every state unsupported, dates at the minimum, spans zero.
  static StoreSubscriptionInfo EmptyOf(std::string productId) {
    StoreSubscriptionInfo info;
    info.ProductId = std::move(productId);
    return info;
  }

  SubscriptionInfoState IsSubscribed = SubscriptionInfoState::Unsupported;
  SubscriptionInfoState IsExpired = SubscriptionInfoState::Unsupported;
  SubscriptionInfoState IsCancelled = SubscriptionInfoState::Unsupported;
  SubscriptionInfoState IsFreeTrial = SubscriptionInfoState::Unsupported;
  SubscriptionInfoState IsAutoRenewing = SubscriptionInfoState::Unsupported;
  SubscriptionInfoState IsIntroductoryPricePeriod = SubscriptionInfoState::Unsupported;
  // Empty unless set; EmptyOf fills it so that the caller can still tell which product was asked
  // about.
  std::string ProductId;
  sys::DateTime PurchaseDate;
  sys::DateTime SubscriptionExpireDate;
  sys::DateTime SubscriptionCancelDate;
  sys::TimeSpan RemainedTime;
  std::string IntroductoryPrice;
  sys::TimeSpan IntroductoryPricePeriod;
  std::int64_t IntroductoryPriceCycles = 0;
  sys::TimeSpan FreeTrialPeriod;
  sys::TimeSpan SubscriptionPeriod;
  std::string FreeTrialPeriodString;
  std::string SkuDetails;
};

}  // namespace TovelGames::Framework::Services::Store
