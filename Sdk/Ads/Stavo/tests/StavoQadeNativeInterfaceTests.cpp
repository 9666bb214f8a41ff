#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/AdSdk/NativeAdSdkCall.h"
#include "Engine/Core/Console.h"
#include "Engine/Java/JavaRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeInterface.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeMessageReceiver.h"

namespace Qalvi::QADE {
namespace {

using stavo::testing::EngineTest;
using Texts = std::vector<std::string>;
using Interface = StavoQadeNativeInterface;

class StavoQadeNativeInterfaceTest : public EngineTest {
 protected:
  StavoQadeNativeInterfaceTest() {
    Interface::Reset();
    AdLogger::SetImplementation("StavoQade");
  }
  ~StavoQadeNativeInterfaceTest() override {
    AdLogger::SetImplementation("");
    Interface::Reset();
  }

  int ReceiverObjects() {
    int found = 0;
    for (const auto& receiver : GetEngine().FindObjectsOfType<StavoQadeNativeMessageReceiver>()) {
      if (receiver->GetSceneObject().Name() == Interface::NativeMessageReceiverObjectName) ++found;
    }
    return found;
  }

  // Gives the helper the drawing methods, each recording its call; the create methods answer a new peer.
  void ScriptDrawingMethods() {
    auto helper = stavo::JavaRegistry::Shared().Find(Interface::StavoHelperClass);
    for (const std::string_view method :
         {Interface::CreateMraidCreativeAdapterMethod, Interface::CreateImageCreativeAdapterMethod,
          Interface::LoadAdCreativeAdapterMethod, Interface::ShowAdCreativeAdapterMethod,
          Interface::IsCloseAllowedUpdateCreativeAdapterMethod, Interface::IsAdTranslucentCreativeAdapterMethod,
          Interface::OnAdVisibleCreativeAdapterMethod, Interface::OnAdHiddenCreativeAdapterMethod,
          Interface::RequestCloseCreativeAdapterMethod, Interface::DestroyAdCreativeAdapterMethod,
          Interface::OnCloseAllowedChangedCreativeAdapterMethod, Interface::CreateInterstitialAdContainerMethod,
          Interface::CloseAdContainerMethod, Interface::CreateConfirmationDialogMethod,
          Interface::ShowConfirmationDialogMethod, Interface::DismissConfirmationDialogMethod,
          Interface::ShowProgressDialogMethod, Interface::DismissProgressDialogMethod}) {
      helper->Statics().SetMethod(std::string(method), [this, method](const stavo::JavaArgs& args) -> stavo::JavaValue {
        drawingCalls_.push_back(
            stavo::MakeNativeAdSdkCall(stavo::NativeAdSdkCall::Kind::Static, "Helper", std::string(method), args).text);
        if (method == Interface::IsAdTranslucentCreativeAdapterMethod) return true;
        if (!method.starts_with("create")) return {};
        auto peer = stavo::MakeJavaInstance("Peer");
        const std::int32_t hash = ++peers_;
        peer->Members().SetMethod("hashCode", [hash](const stavo::JavaArgs&) { return stavo::JavaValue(hash); });
        return peer;
      });
    }
  }

  stavo::testing::InstalledNativeAdSdk sdk_;
  Texts drawingCalls_;
  std::int32_t peers_ = 100;
};

TEST_F(StavoQadeNativeInterfaceTest, TheFirstUseMakesTheReceiverAndInitializesTheHelperOnceBeforeItsCall) {
  EXPECT_EQ(ReceiverObjects(), 0);
  EXPECT_FALSE(Interface::CanRequestTrackingAuthorization());
  Interface::RequestTrackingAuthorization();
  EXPECT_EQ(Interface::TrackingAuthorizationStatus(), 0);
  EXPECT_EQ(ReceiverObjects(), 0);

  sdk_.Helper().ScriptDeviceInfo(std::string(R"({"device.os":"Android"})"));
  EXPECT_EQ(Interface::GetDeviceInfo(), R"({"device.os":"Android"})");
  EXPECT_EQ(Interface::GetNativePendingCredits(), std::nullopt);

  EXPECT_EQ(ReceiverObjects(), 1);
  EXPECT_EQ(sdk_.Helper().CallTexts(), (Texts{"initialize(PlayerActivity)", "getDeviceInfo(PlayerActivity)",
                                              "getPendingCredits(PlayerActivity)"}));
}

TEST_F(StavoQadeNativeInterfaceTest, AJavaExceptionIsTheWarningOfItsFormAndTheEmptyValue) {
  ScriptDrawingMethods();
  const stavo::ConsoleCapture console;

  sdk_.Helper().ThrowOnNextCall("getDeviceInfo", "java.lang.IllegalStateException: not ready");
  EXPECT_EQ(Interface::GetDeviceInfo(), std::nullopt);
  const auto dialog = Interface::CreateConfirmationDialog("m", "y", "n");
  auto helper = stavo::JavaRegistry::Shared().Find(Interface::StavoHelperClass);
  helper->Statics().SetMethod("showConfirmationDialog", [](const stavo::JavaArgs&) -> stavo::JavaValue {
    throw stavo::AndroidJavaException("java.lang.RuntimeException: gone");
  });
  Interface::ShowConfirmationDialog(dialog);

  EXPECT_EQ(console.Texts(),
            (Texts{"[StavoQade] StavoQadeNativeInterface Error occurred in CallStatic<T>: "
                   "stavo.AndroidJavaException: java.lang.IllegalStateException: not ready",
                   "[StavoQade] StavoQadeNativeInterface Error occurred in CallStatic: "
                   "stavo.AndroidJavaException: java.lang.RuntimeException: gone"}));
}

TEST_F(StavoQadeNativeInterfaceTest, EachDrawingCallSendsItsArgumentsAndCallsWithoutAPeerSendNothing) {
  ScriptDrawingMethods();
  const NativeHandle none;
  Interface::LoadAdCreativeAdapter(none);
  Interface::CloseAdContainer(none);
  EXPECT_TRUE(Interface::CreateMraidCreativeAdapter(std::nullopt, "Interstitial") == NativeHandle::Zero);
  EXPECT_FALSE(Interface::IsAdTranslucentCreativeAdapter(none));
  EXPECT_TRUE(drawingCalls_.empty());

  const auto rich = Interface::CreateMraidCreativeAdapter(R"({"id":1})", "Interstitial");
  const auto image = Interface::CreateImageCreativeAdapter(R"({"id":2})", "Banner");
  const auto container = Interface::CreateInterstitialAdContainer();
  Interface::ShowAdCreativeAdapter(rich, none);
  Interface::LoadAdCreativeAdapter(rich);
  Interface::ShowAdCreativeAdapter(rich, container);
  Interface::IsCloseAllowedUpdateCreativeAdapter(image, true);
  EXPECT_TRUE(Interface::IsAdTranslucentCreativeAdapter(image));
  Interface::OnAdVisibleCreativeAdapter(rich);
  Interface::OnAdHiddenCreativeAdapter(rich);
  Interface::OnCloseAllowedChangedCreativeAdapter(rich, container);
  Interface::RequestCloseCreativeAdapter(rich);
  Interface::DestroyAdCreativeAdapter(rich);
  Interface::CloseAdContainer(container);
  const auto dialog = Interface::CreateConfirmationDialog("Leave?", "Yes", "No");
  Interface::ShowConfirmationDialog(dialog);
  Interface::DismissConfirmationDialog(dialog);
  Interface::ShowProgressDialog("Wait");
  Interface::DismissProgressDialog();

  EXPECT_EQ(drawingCalls_,
            (Texts{R"(createMraidCreativeAdapter(PlayerActivity, "{"id":1}", "Interstitial"))",
                   R"(createImageCreativeAdapter(PlayerActivity, "{"id":2}", "Banner"))",
                   "createInterstitialAdContainer(PlayerActivity)",
                   "loadAdCreativeAdapter(PlayerActivity, Peer#101)",
                   "showAdCreativeAdapter(Peer#101, Peer#103)",
                   "isCloseAllowedUpdateCreativeAdapter(Peer#102, true)",
                   "isAdTranslucentCreativeAdapterMethod(Peer#102)",
                   "onAdVisibleCreativeAdapter(Peer#101)",
                   "onAdHiddenCreativeAdapter(Peer#101)",
                   "onCloseAllowedChangedCreativeAdapter(Peer#101)",
                   "requestCloseCreativeAdapter(Peer#101)",
                   "destroyAdCreativeAdapter(Peer#101)",
                   "closeAdContainer(Peer#103)",
                   R"(createConfirmationDialog(PlayerActivity, "Leave?", "Yes", "No"))",
                   "showConfirmationDialog(Peer#104)",
                   "dismissConfirmationDialog(Peer#104)",
                   R"(showProgressDialog(PlayerActivity, "Wait"))",
                   "dismissProgressDialog()"}));
}

TEST_F(StavoQadeNativeInterfaceTest, WithoutTheHelperClassEveryCallIsANoOpWithItsEmptyValue) {
  stavo::JavaRegistry::Shared().Remove(Interface::StavoHelperClass);
  const stavo::ConsoleCapture console;

  EXPECT_EQ(Interface::GetDeviceInfo(), std::nullopt);
  EXPECT_EQ(Interface::GetNativePendingCredits(), std::nullopt);
  EXPECT_TRUE(Interface::CreateInterstitialAdContainer() == NativeHandle::Zero);
  EXPECT_TRUE(Interface::CreateImageCreativeAdapter("{}", "Banner") == NativeHandle::Zero);
  Interface::DismissProgressDialog();

  EXPECT_EQ(ReceiverObjects(), 1);
  ASSERT_EQ(console.Texts().size(), 1U);
  EXPECT_EQ(console.Texts()[0].rfind("[StavoQade] StavoQadeNativeInterface: the platform helper is not available: ", 0),
            0U);
}

TEST_F(StavoQadeNativeInterfaceTest, AMessageNamesItsPeerByTheHashCodeAsNumberOrDecimalText) {
  struct Case {
    const char* json;
    std::int32_t hash;
    const char* warning;
  };
  const Case cases[] = {
      {R"({"hashCode":42})", 42, nullptr},
      {R"({"hashCode":"42"})", 42, nullptr},
      {R"({"hashCode":-7,"failedMessage":"x"})", -7, nullptr},
      {R"({"hashCode":"4x"})", 0, nullptr},
      {R"({"hashCode":4294967296})", 0, nullptr},
      {R"({"hashCode":null})", 0, nullptr},
      {R"({"other":1})", 0, "[StavoQade] StavoQadeNativeInterface GetNativeHandle() No hashcode found."},
      {"not json", 0, "[StavoQade] StavoQadeNativeInterface GetNativeHandle() Json is null."},
  };
  for (const auto& test : cases) {
    const stavo::ConsoleCapture console;
    const NativeHandle handle = Interface::GetNativeHandle(AdJson::ReadObject(std::string_view(test.json)));
    EXPECT_EQ(handle.GetHashCode(), test.hash) << test.json;
    EXPECT_FALSE(handle.HasObject()) << test.json;
    EXPECT_EQ(console.Texts(), test.warning ? Texts{test.warning} : Texts{}) << test.json;
  }
  EXPECT_EQ(ReceiverObjects(), 0);
}

}  // namespace
}  // namespace Qalvi::QADE
