#pragma once
// A service client over the engine's web client, talking to a local server that plays the service
// gateway (its base URL "/") and the external API host ("/external/"); time-outs count game time on
// the main-thread dispatcher.

#include <gtest/gtest.h>

#include <memory>

#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Sdk/Core/Net/StavoWebClient.h"
#include "Sdk/Core/Platform/DeviceInfoDefault.h"
#include "Sdk/Core/Tasks/Stavo/StavoTaskUtil.h"
#include "Sdk/Core/Tasks/TaskUtil.h"
#include "Sdk/Core/Threading/Stavo/StavoThreadDispatcher.h"
#include "Sdk/Services/Common/Client/ServiceClient.h"
#include "Sdk/Services/Common/Session/ServiceClientJwt.h"

namespace Qalvi::Qdk::Services::Common::testing {

class AndroidPhone final : public Core::Platform::DeviceInfoDefault {
 public:
  Core::Util::ClientId ClientId() override { return Core::Util::ClientId::AndroidPhone; }
};

class ServiceClientTest : public stavo::testing::EngineTest {
 protected:
  static constexpr const char* kAppId = "qalvi-app";

  ~ServiceClientTest() override {
    if (client_) client_->Dispose();
    Core::Tasks::StavoTaskUtil::Cleanup();
    Core::Tasks::TaskUtil::Cleanup();
  }

  ServicesSettings::Builder Settings() const {
    ServicesSettings::Builder builder;
    builder.QalviAppId(kAppId)
        .QalviServiceUrl(server_.Url("/"))
        .AllowCustomServiceUrl(true)
        .QalviExternalServiceUrl(server_.Url("/external/"))
        .ThreadDispatcher(dispatcher_);
    return builder;
  }

  std::shared_ptr<ServiceClient> NewClient(const ServicesSettings::Builder& settings) {
    return std::make_shared<ServiceClient>(webClient_, std::make_shared<const ServicesSettings>(settings.Build()),
                                           std::make_shared<AndroidPhone>());
  }

  // A session that authorizes requests with `token`.
  static ServiceSessionPtr SessionWithToken(const std::string& token) {
    ServiceSessionPtr session = ServiceClientJwt::CreateServiceSession(42);
    session->SetToken(token, sys::DateTime::FromUnixMilliseconds(4'000'000'000'000));
    return session;
  }

  template <class R>
  R Finish(const sys::Task<R>& task) {
    EXPECT_TRUE(stavo::testing::StepUntil(Host(), [&] { return task.IsCompleted(); }));
    return task.Result();
  }

  stavo::testing::LocalHttpServer server_;
  std::shared_ptr<Core::Threading::ThreadDispatcherBase> dispatcher_ =
      std::make_shared<Core::StavoUtil::StavoThreadDispatcher>();
  std::shared_ptr<Core::Net::StavoWebClient> webClient_ =
      std::make_shared<Core::Net::StavoWebClient>(Core::Net::NetSettings::Builder().Build(), dispatcher_);
  std::shared_ptr<ServiceClient> client_ = NewClient(Settings());
};

}  // namespace Qalvi::Qdk::Services::Common::testing
