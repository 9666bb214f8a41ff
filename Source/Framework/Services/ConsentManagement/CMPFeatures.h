#pragma once
// The third parties whose consent the consent-management platform manages; Usercentrics stands for
// the platform itself.

#include <array>
#include <cstdint>
#include <string_view>

#include "Base/TextForm.h"
#include "Source/Framework/Core/Extensions/EnumMembers.h"

namespace TovelGames::Framework::Services::ConsentManagement {

enum class CMPFeatures : std::int32_t {
  Unknown = 0,
  Usercentrics = 1,
  Firebase = 2,
  Appsflyer = 3,
  OneSignal = 4,
  StavoAds = 100,
  Vungle = 101,
  AppLovin = 102,
  IronSource = 103,
  Chartboost = 104,
  InMobi = 105,
  DigitalTurbine = 106,
  Tapjoy = 107,
  FacebookAudienceNetwork = 108,
  GoogleAds = 109,
  InMobiPte = 110,
  MobileFuse = 111,
  MintegralSDK = 112,
  HyprMX = 113,
  Anzu = 114,
  AudioMob = 115,
  Admob = 116,
  AmazonPublisherService = 117,
  PangleSDK = 118,
  Bidmachine = 500,
  Tapresearch = 501,
};

// The network region the platform's servers are chosen by.
enum class USNetworkMode : std::int32_t { World = 0, EU = 1 };

}  // namespace TovelGames::Framework::Services::ConsentManagement

template <>
struct TovelGames::Framework::Core::EnumMembers<TovelGames::Framework::Services::ConsentManagement::CMPFeatures> {
  using E = TovelGames::Framework::Services::ConsentManagement::CMPFeatures;
  static constexpr std::array<EnumMember<E>, 26> list{{
      {E::Unknown, "Unknown"},
      {E::Usercentrics, "Usercentrics"},
      {E::Firebase, "Firebase"},
      {E::Appsflyer, "Appsflyer"},
      {E::OneSignal, "OneSignal"},
      {E::StavoAds, "StavoAds"},
      {E::Vungle, "Vungle"},
      {E::AppLovin, "AppLovin"},
      {E::IronSource, "IronSource"},
      {E::Chartboost, "Chartboost"},
      {E::InMobi, "InMobi"},
      {E::DigitalTurbine, "DigitalTurbine"},
      {E::Tapjoy, "Tapjoy"},
      {E::FacebookAudienceNetwork, "FacebookAudienceNetwork"},
      {E::GoogleAds, "GoogleAds"},
      {E::InMobiPte, "InMobiPte"},
      {E::MobileFuse, "MobileFuse"},
      {E::MintegralSDK, "MintegralSDK"},
      {E::HyprMX, "HyprMX"},
      {E::Anzu, "Anzu"},
      {E::AudioMob, "AudioMob"},
      {E::Admob, "Admob"},
      {E::AmazonPublisherService, "AmazonPublisherService"},
      {E::PangleSDK, "PangleSDK"},
      {E::Bidmachine, "Bidmachine"},
      {E::Tapresearch, "Tapresearch"},
  }};
};

template <>
struct sys::EnumNames<TovelGames::Framework::Services::ConsentManagement::CMPFeatures> {
  static constexpr bool defined = true;
  static constexpr std::string_view Name(TovelGames::Framework::Services::ConsentManagement::CMPFeatures value) {
    using Members = TovelGames::Framework::Core::EnumMembers<TovelGames::Framework::Services::ConsentManagement::CMPFeatures>;
    for (const auto& member : Members::list) {
      if (member.value == value) return member.name;
    }
    return {};
  }
};

template <>
struct sys::EnumNames<TovelGames::Framework::Services::ConsentManagement::USNetworkMode> {
  static constexpr bool defined = true;
  static constexpr std::string_view Name(TovelGames::Framework::Services::ConsentManagement::USNetworkMode value) {
    using TovelGames::Framework::Services::ConsentManagement::USNetworkMode;
    switch (value) {
      case USNetworkMode::World: return "World";
      case USNetworkMode::EU: return "EU";
    }
    return {};
  }
};
