// The two screen conversions the banner utilities take from the native bridge, on the native ad SDK
// stand-in and the engine's Java catalogue.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Host/Engine.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/BannerUtils.h"
#include "Sdk/Ads/Native/NativeBindings.h"
#include "Sdk/Ads/Native/NativeInterface.h"

namespace Qalvi::QADE {
namespace {

using Texts = std::vector<std::string>;

class NativeScreenConversionTest : public stavo::testing::EngineTest {
 protected:
  NativeScreenConversionTest() {
    NativeInterface::Reset();
    GetEngine().SetScreen({1080, 1920, 420});
  }
  ~NativeScreenConversionTest() override {
    BannerUtils::InstallNativeCalls(nullptr);
    NativeInterface::Reset();
  }

  stavo::testing::InstalledNativeAdSdk sdk_;
};

TEST_F(NativeScreenConversionTest, DpBecomePixelsOnlyOnceTheBridgeIsBoundAndAJavaFailureGivesNone) {
  EXPECT_EQ(NativeInterface::ConvertAdWidthAndHeightInDpToPixels(320, 50), std::nullopt);
  EXPECT_TRUE(sdk_->Calls().empty());

  NativeInterface::Initialize();
  EXPECT_EQ(NativeInterface::ConvertAdWidthAndHeightInDpToPixels(320, 50), AdSize(840, 131));
  EXPECT_EQ(sdk_->CallTexts(), (Texts{"convertAdWidthAndHeightInDpToPixels(PlayerActivity, 320, 50)"}));

  sdk_->Answer("convertAdWidthAndHeightInDpToPixels", std::string("not a size"));
  EXPECT_EQ(NativeInterface::ConvertAdWidthAndHeightInDpToPixels(320, 50), std::nullopt);

  AdLogger::SetImplementation("Native");
  const stavo::ConsoleCapture console;
  sdk_->ThrowOnNextCall("convertAdWidthAndHeightInDpToPixels", "java.lang.IllegalStateException: no activity");
  EXPECT_EQ(NativeInterface::ConvertAdWidthAndHeightInDpToPixels(320, 50), std::nullopt);
  EXPECT_EQ(console.Texts(), (Texts{"[Native] NativeInterface Error occurred in CallStatic: "
                                    "stavo.AndroidJavaException: java.lang.IllegalStateException: no activity"}));
  AdLogger::SetImplementation("");
}

TEST_F(NativeScreenConversionTest, TheBindingsGiveTheBannerUtilitiesThePlatformDensityAndTheSdkConversion) {
  EXPECT_EQ(NativeInterface::GetDefaultScreenDensity(), 160);

  NativeBindings::Install();
  EXPECT_FLOAT_EQ(BannerUtils::DensityFactor(), 2.625F);
  EXPECT_EQ(BannerUtils::ConvertAdWidthAndHeightInDpToPixels(320, 50), std::nullopt) << "the bridge is not bound yet";
  NativeInterface::Initialize();
  EXPECT_EQ(BannerUtils::GetBannerWidthAndHeightInPixels(320, 50), AdSize(840, 131));
}

}  // namespace
}  // namespace Qalvi::QADE
