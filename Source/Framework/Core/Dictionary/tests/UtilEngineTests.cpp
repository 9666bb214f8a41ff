#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/statvfs.h>

#include "Engine/Core/Application.h"
#include "Engine/Java/AndroidJavaException.h"
#include "Engine/Java/JavaRegistry.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/Dictionary/Util.h"

namespace TovelGames::Framework::Core::Dictionary {
namespace {

class UtilEngineTest : public stavo::testing::EngineTest {
 protected:
  ~UtilEngineTest() override { stavo::JavaRegistry::Shared().Reset(); }
};

TEST_F(UtilEngineTest, DirectoriesAreTheRootAndThePersistentFolder) {
  EXPECT_EQ(Util::GetSystemRootDirectoryPath(), "/");
  EXPECT_EQ(Util::GetSystemDataDirectoryPath(), stavo::Application::persistentDataPath());
  EXPECT_EQ(stavo::JavaRegistry::Shared().LiveReferences(), 0);
}

TEST_F(UtilEngineTest, AvailableBytesAreThoseOfTheFileSystemHoldingThePath) {
  struct statvfs facts {};
  ASSERT_EQ(::statvfs(folder_.Path().c_str(), &facts), 0);
  const auto bytes = Util::GetAvailableBytes(folder_.Path().string());
  EXPECT_GT(bytes, 0);
  // Other processes may write meanwhile; the block size is what a wrong product would miss.
  EXPECT_EQ(bytes % static_cast<std::int64_t>(facts.f_frsize), 0);
  EXPECT_THROW(Util::GetAvailableBytes((folder_ / "missing").string()), stavo::AndroidJavaException);
  EXPECT_EQ(stavo::JavaRegistry::Shared().LiveReferences(), 0) << "also released on failure";
}

TEST_F(UtilEngineTest, AScriptedPlatformAnswersThroughTheBridge) {
  auto statFs = stavo::JavaRegistry::Shared().Define("android.os.StatFs");
  statFs->SetConstructor([](const stavo::JavaArgs&) {
    auto instance = stavo::MakeJavaInstance("android.os.StatFs");
    instance->Members().SetMethod("getAvailableBytes", [](const stavo::JavaArgs&) { return stavo::JavaValue(std::int64_t{1} << 40); });
    return instance;
  });
  EXPECT_EQ(Util::GetAvailableBytes("/data"), std::int64_t{1} << 40);
  stavo::JavaRegistry::Shared().Remove("android.os.Environment");
  EXPECT_THROW(Util::GetSystemRootDirectoryPath(), stavo::AndroidJavaException);
}

TEST_F(UtilEngineTest, ADelayedCallWaitsItsGameTime) {
  Host().SetFrameDelta(0.25);
  int calls = 0;
  Util::DelayedCall(1.0F, [&calls] { ++calls; });
  Host().RunFrames(3);
  EXPECT_EQ(calls, 0);
  Host().RunFrames(3);
  EXPECT_EQ(calls, 1);
  Host().RunFrames(8);
  EXPECT_EQ(calls, 1);
}

TEST_F(UtilEngineTest, TheScreenIsWhatTheCameraSeesFromItsLeftEdgeAndTop) {
  auto& object = NewObject("camera");
  object.GetTransform().SetPosition({2, 3, -10});
  stavo::Camera& camera = *object.AddComponent<stavo::Camera>().Get();
  camera.SetScreen({1000, 500, 0});  // aspect 2: half a view is 10 wide and 5 high
  const Rect screen = Util::GetScreen(camera, 10);
  EXPECT_FLOAT_EQ(screen.x, -8);
  EXPECT_FLOAT_EQ(screen.y, 8);
  EXPECT_FLOAT_EQ(screen.width, 20);
  EXPECT_FLOAT_EQ(screen.height, 10);

  camera.SetOrthographicSize(2.5F);
  const Rect zoomed = Util::GetScreen(camera, 0);
  EXPECT_FLOAT_EQ(zoomed.x, -3);
  EXPECT_FLOAT_EQ(zoomed.y, 5.5F);
  EXPECT_FLOAT_EQ(zoomed.width, 10);
  EXPECT_FLOAT_EQ(zoomed.height, 5);
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Dictionary
