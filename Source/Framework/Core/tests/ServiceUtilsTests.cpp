#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Core/Console.h"
#include "Source/Framework/Core/Errors/TVErrorRepository.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/Services/ServiceUtils.h"
#include "Source/Framework/Core/tests/TestServices.h"

namespace TovelGames::Framework::Core::Testing {

class ICoded : public virtual IService {};

// Registers its own error code, so a second construction fails.
class CodedService final : public AbstractService, public ICoded {
 public:
  static inline int constructed = 0;
  CodedService() : AbstractService(nullptr, {{60499001, "Coded service text {0}"}}) { ++constructed; }
};

class LoggingService final : public AbstractService, public IFirst {
 public:
  void Start() override { logger().Warn("started"); }
};

namespace {

// These operations use the process-wide container and registry, so each test starts from empty ones,
// with the registry started as the application starts it.
class ServiceUtilsTest : public ::testing::Test {
 protected:
  ServiceUtilsTest() { Clear(); }
  ~ServiceUtilsTest() override { Clear(); }
  static void Clear() {
    ServiceLocator::Instance().Destroy();
    TVErrorRepository::Instance().Start();
    TVErrorRepository::Instance().Reset();
    CodedService::constructed = 0;
  }

  Journal journal_;
};

TEST_F(ServiceUtilsTest, LoadDependencyConstructsTheImplementationOnlyWhenNeeded) {
  const std::shared_ptr<ICoded> loaded = ServiceUtils::LoadDependency<ICoded, CodedService>();
  EXPECT_EQ((ServiceUtils::LoadDependency<ICoded, CodedService>()), loaded);
  EXPECT_EQ(CodedService::constructed, 1);
  EXPECT_TRUE(ServiceLocator::Instance().IsServiceStarted(&typeid(ICoded)));
  EXPECT_EQ(TVErrorRepository::Instance().GetErrorMessage(60499001), "Coded service text {0}");
}

TEST_F(ServiceUtilsTest, ErrorCodesOfAServiceRegisterOnlyOnce) {
  CodedService first;
  try {
    CodedService second;
    FAIL() << "no exception";
  } catch (const TVException& e) {
    EXPECT_EQ(e.ErrorCode(), 60400014);
  }
}

TEST_F(ServiceUtilsTest, LoadDependencyKeepsTheRegisteredService) {
  auto registered = std::make_shared<ThirdService>(journal_, "Registered");
  EXPECT_EQ(ServiceUtils::LoadDependency<IThird>(registered), registered);
  EXPECT_EQ(ServiceUtils::LoadDependency<IThird>(std::make_shared<ThirdService>(journal_, "Other")), registered);
  EXPECT_EQ(journal_, (Journal{"Registered.Awake", "Registered.Start"}));
}

TEST_F(ServiceUtilsTest, CheckPreloadedDependencyNamesTheCallingFile) {
  const std::string expected = "[60400004] ServiceUtilsTests";
  try {
    ServiceUtils::CheckPreloadedDependency<IThird>();
    FAIL() << "no exception";
  } catch (const TVException& e) {
    EXPECT_EQ(e.Message(), expected);
  }

  ServiceUtils::LoadDependency<IThird>(std::make_shared<ThirdService>(journal_, "Third"));
  EXPECT_NO_THROW(ServiceUtils::CheckPreloadedDependency<IThird>());
  try {
    ServiceUtils::CheckPreloadedDependency<IThird>(std::shared_ptr<IThird>());
    FAIL() << "no exception";
  } catch (const TVException& e) {
    EXPECT_EQ(e.Message(), expected);
  }
}

TEST_F(ServiceUtilsTest, WhenReadyCallsBackNowOrOnceLoaded) {
  auto third = std::make_shared<ThirdService>(journal_, "Third");
  std::shared_ptr<IThird> received;
  ServiceUtils::WhenReady<IThird>([&](const std::shared_ptr<IThird>& service) { received = service; });
  EXPECT_EQ(received, nullptr);
  ServiceUtils::LoadDependency<IThird>(third);
  EXPECT_EQ(received, third);

  received.reset();
  ServiceUtils::WhenReady<IThird>([&](const std::shared_ptr<IThird>& service) { received = service; });
  EXPECT_EQ(received, third);
}

TEST_F(ServiceUtilsTest, ServiceLogsUnderItsConcreteTypeName) {
  stavo::ConsoleCapture console;
  ServiceUtils::LoadDependency<IFirst, LoggingService>();
  const auto texts = console.Texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NE(texts[0].find("] [TovelGames.Framework.Core.Testing.LoggingService] started"), std::string::npos)
      << texts[0];
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Testing
