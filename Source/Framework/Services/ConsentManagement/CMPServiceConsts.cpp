#include "Source/Framework/Services/ConsentManagement/CMPServiceConsts.h"

namespace TovelGames::Framework::Services::ConsentManagement {

const FeatureTemplateIdMap& CMPServiceConsts::Usercentrics::QalviFeatureTemplateIdMap() {
  static const FeatureTemplateIdMap map{
      {CMPFeatures::Usercentrics, "H1Vl5NidjWX"},
      {CMPFeatures::Firebase, "42vRvlulK96R-F"},
      {CMPFeatures::Appsflyer, "Gx9iMF__f"},
      {CMPFeatures::StavoAds, "hpb62D82I"},
      {CMPFeatures::Vungle, "jk3jF2tpw"},
      {CMPFeatures::AppLovin, "fHczTMzX8"},
      {CMPFeatures::IronSource, "9dchbL797"},
      {CMPFeatures::Chartboost, "IEbRp3saT"},
      {CMPFeatures::InMobi, "ykdq8J5a9MExGT"},
      {CMPFeatures::DigitalTurbine, "XX-JdeS24Gxyiq"},
      {CMPFeatures::Tapjoy, "B1DLe54jui-X"},
      {CMPFeatures::FacebookAudienceNetwork, "ax0Nljnj2szF_r"},
      {CMPFeatures::GoogleAds, "S1_9Vsuj-Q"},
      {CMPFeatures::InMobiPte, "Hyu6e9VjdoWQ"},
      {CMPFeatures::MobileFuse, "VPSyZyTbYPSHpF"},
      {CMPFeatures::MintegralSDK, "E6AgqirYV"},
      {CMPFeatures::HyprMX, "ROCBK21nx"},
      {CMPFeatures::Anzu, "KWDizwCvI"},
      {CMPFeatures::AudioMob, "RLFJwpZoj"},
      {CMPFeatures::Admob, "r7rvuoyDz"},
      {CMPFeatures::AmazonPublisherService, "IUyljv4X5"},
      {CMPFeatures::PangleSDK, "HWSNU_Ll1"},
      {CMPFeatures::Bidmachine, "kezxubjAS_szef"},
      {CMPFeatures::Tapresearch, "9iN6Uf5gm7WhMR"},
  };
  return map;
}

const Theme& CMPServiceConsts::Usercentrics::Theme() {
  static const ConsentManagement::Theme theme;
  return theme;
}

}  // namespace TovelGames::Framework::Services::ConsentManagement
