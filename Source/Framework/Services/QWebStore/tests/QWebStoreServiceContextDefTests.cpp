// The settings check of "ctx/qwebstoreservice": its reasons, byte for byte.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Base/Object.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Services/QWebStore/QWebStoreServiceContextDef.h"

namespace TovelGames::Framework::Services::QWebStore {
namespace {

// Builds the settings context with chosen values, runs Validate on it and compares both the
// verdict and the text it writes to its out parameter. A last check runs it with no context at
// all.
constexpr const char* kContext = "ctx/qwebstoreservice";
constexpr const char* kHoldBack = "DoNotInvokeDeepLinkReceivedEventUntilPublicServiceApiCall";

TEST(QWebStoreServiceContextDef, NamesEachInvalidSetting) {
  struct Case {
    const char* why;
    // An absent value means that the setting is not put at all, which differs from putting an
    // empty one.
    std::optional<sys::Object> appId;
    std::optional<sys::Object> host;
    std::optional<sys::Object> holdBack;
    bool valid;
    const char* reason;
  };
  const sys::Object hosts(std::vector<std::string>{"shop.example.com"});
  // An empty app id passes here, and it is the client's start that refuses it. The host list must
  // hold an entry, and the hold-back flag may be absent but must be a bool when given. A valid
  // context still yields the prefix as its reason.
  const Case cases[] = {
      {"complete, app id empty", sys::Object(std::string()), hosts, sys::Object(true), true,
       "Problem on context parameters : [ctx/qwebstoreservice]: "},
      {"empty host list", sys::Object(std::string("qapp")), sys::Object(std::vector<std::string>{}), std::nullopt,
       false, "Problem on context parameters : [ctx/qwebstoreservice]: Invalid:Host"},
      {"nothing", std::nullopt, std::nullopt, std::nullopt, false,
       "Problem on context parameters : [ctx/qwebstoreservice]: Invalid:QalviAppId, Invalid:Host"},
      {"wrong types", sys::Object(7), sys::Object(std::string("shop.example.com")), sys::Object(std::string("yes")),
       false,
       "Problem on context parameters : [ctx/qwebstoreservice]: Invalid:QalviAppId, Invalid:Host"
       "Invalid:DoNotInvokeDeepLinkReceivedEventUntilPublicServiceApiCall"},
  };
  for (const Case& c : cases) {
    auto& context = Core::Context::GetInstance();
    context.CreateContext(kContext, true);
    if (c.appId) context.PutData(kContext, "QalviAppId", *c.appId);
    if (c.host) context.PutData(kContext, "Host", *c.host);
    if (c.holdBack) context.PutData(kContext, kHoldBack, *c.holdBack);
    std::string reason;
    EXPECT_EQ(QWebStoreServiceContextDef().Validate(reason), c.valid) << c.why;
    EXPECT_EQ(reason, c.reason) << c.why;
    // Keeps one case's settings from reaching the next, and leaves no context for the check after
    // the loop.
    Core::Context::Destroy();
  }
  std::string reason;
  EXPECT_FALSE(QWebStoreServiceContextDef().Validate(reason));
  EXPECT_EQ(reason, "Context ctx/qwebstoreserviceis missing.");
}

}  // namespace
}  // namespace TovelGames::Framework::Services::QWebStore
