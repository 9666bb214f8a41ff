/*
 * Builds a Qdk from registered modules and checks which implementation each base type resolves to.
 * With the net module alone, requests go to a client that fails them at once; with the engine
 * modules they reach a local server while the engine is stepped. The second test also follows a
 * request's outcome into the shared network status.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Testing/EngineTest.h"
#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Testing/StepUntil.h"
#include "Sdk/Core/Net/Modules/QdkDependencyCoreNetStavo.h"
#include "Sdk/Core/Net/NetStatus.h"
#include "Sdk/Core/Net/StavoWebClient.h"
#include "Sdk/Core/Net/Transport/TcpTransport.h"
#include "Sdk/Core/Net/WebClientNoOp.h"
#include "Sdk/Core/Qdk/QdkBuilder.h"
#include "Sdk/Core/Qdk/QdkSettings.h"
#include "Sdk/Core/Tasks/Stavo/StavoTaskUtil.h"
#include "Sdk/Core/Tasks/TaskUtil.h"
#include "Sdk/Core/Qdk/Modules/QdkDependencyCoreUtilStavo.h"

namespace Qalvi::Core::Net {
namespace {

using Util::Qdk;

Qdk::Builder NewBuilder() { return Qdk::Builder(std::make_shared<Util::QdkSettings>("app", "1.0")); }

class NetModulesTest : public stavo::testing::EngineTest {
 protected:
  // The task utilities are cleaned up through static calls, after each test, so that their state
  // does not carry over to the next one.
  ~NetModulesTest() override {
    Tasks::StavoTaskUtil::Cleanup();
    Tasks::TaskUtil::Cleanup();
  }
};

TEST_F(NetModulesTest, TheNetModuleAloneServesTheNoOpClient) {
  auto builder = NewBuilder();
  builder.Register<QdkDependencyCoreNet>();
  Qdk qdk = builder.Build();
  const auto client = qdk.Get<WebClientBase>();
  ASSERT_TRUE(std::dynamic_pointer_cast<WebClientNoOp>(client));
  const auto task = client->CreateRequest(WebMethod::Get, "http://127.0.0.1/", std::nullopt)->Send();
  // The no-op client finishes inside Send(), so the engine is not stepped here.
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result().ErrorInfo()->Error().ErrorType(), WebError::NoInternet);
  EXPECT_EQ(qdk.Get<NetSettings>()->DefaultTimeoutTimeSpan(), sys::TimeSpan::FromSeconds(15));
  EXPECT_TRUE(std::dynamic_pointer_cast<NetStatus>(qdk.Get<NetStatusBase>()));
  EXPECT_TRUE(std::dynamic_pointer_cast<TcpTransportFactory>(qdk.Get<TransportFactoryBase>()));
  qdk.Dispose();
}

TEST_F(NetModulesTest, TheEngineModuleServesTheEngineClientThatTheStatusFollows) {
  stavo::testing::LocalHttpServer server;
  server.Answer("/ping", stavo::testing::HttpAnswer{200, {}, "pong"});
  auto builder = NewBuilder();
  builder.Register<StavoUtil::QdkDependencyCoreUtilStavo>();
  builder.Register<Stavo::QdkDependencyCoreNetStavo>();
  Qdk qdk = builder.Build();
  const auto client = qdk.Get<WebClientBase>();
  ASSERT_TRUE(std::dynamic_pointer_cast<StavoWebClient>(client));
  const auto status = qdk.Get<NetStatusBase>();
  // The status starts offline and needs an outcome before it changes.
  EXPECT_FALSE(status->IsOnline());
  const auto request = client->CreateRequest(WebMethod::Get, server.Url("/ping"), std::nullopt);
  const auto task = request->Send();
  // The request advances only as the engine is stepped; a plain wait on this thread would block
  // the steps it needs.
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return task.IsCompleted(); }));
  EXPECT_TRUE(task.Result().IsSuccessful());
  // No probe was started: the success of an ordinary request is enough to turn the status online.
  EXPECT_TRUE(status->IsOnline());
  request->Dispose();
  qdk.Dispose();
}

}  // namespace
}  // namespace Qalvi::Core::Net
