/*
 * Pins the values that web calls pass around: status codes and their categories, responses,
 * settings, failed results and resolved addresses. The responses and the failed result are
 * assembled by hand and no request is sent. Only the resolver test waits for work on another
 * thread.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Sdk/Core/Net/BasicWebResponse.h"
#include "Sdk/Core/Net/DnsResolver.h"
#include "Sdk/Core/Net/NetSettings.h"
#include "Sdk/Core/Net/WebRequestManual.h"

namespace Qalvi::Core::Net {
namespace {

TEST(HtmlStatusUtilsTest, MapsCodesToStatusesAndCategories) {
  EXPECT_EQ(HtmlStatusUtils::ToHtmlStatus(429), HtmlStatus::Undefined);
  EXPECT_EQ(HtmlStatusUtils::ToHtmlStatus(430), HtmlStatus::TooManyRequests);
  EXPECT_EQ(HtmlStatusUtils::ToHtmlStatus(299), HtmlStatus::Undefined);
  // Zero has a status of its own, apart from codes that are not known.
  EXPECT_EQ(HtmlStatusUtils::ToHtmlStatus(0), HtmlStatus::Empty);
  // The category goes by range and not by known code: 299 has no status of its own, yet counts as
  // Success. Values outside the ranges, such as 99 and 600, are Undefined.
  const std::pair<int, HtmlStatusCategory> categories[] = {
      {-5, HtmlStatusCategory::Undefined}, {99, HtmlStatusCategory::Undefined}, {0, HtmlStatusCategory::Empty},
      {150, HtmlStatusCategory::Info},     {299, HtmlStatusCategory::Success},  {600, HtmlStatusCategory::Undefined},
  };
  for (const auto& [code, category] : categories) EXPECT_EQ(HtmlStatusUtils::ToHtmlStatusCategory(code), category) << code;
  for (const int code : {500, 501, 505}) EXPECT_FALSE(HtmlStatusUtils::IsRetryable(HtmlStatusUtils::ToHtmlStatus(code)));
  // In HTTP these three report a gateway fault or a server that is unavailable for now, so the
  // same request may succeed later.
  for (const int code : {502, 503, 504}) EXPECT_TRUE(HtmlStatusUtils::IsRetryable(HtmlStatusUtils::ToHtmlStatus(code)));
}

TEST(BasicWebResponseTest, LooksUpHeadersWithoutRegardToCase) {
  StringMap headers;
  headers.Set("Content-Type", "application/json");
  const BasicWebResponse response(200, "{}", std::nullopt, headers);
  EXPECT_EQ(response.GetHeader("content-type"), "application/json");
  EXPECT_EQ(response.GetHeader("CONTENT-TYPE"), "application/json");
  // An absent header gives no value, which a caller can tell from a header with empty text.
  EXPECT_EQ(response.GetHeader("Accept"), std::nullopt);
  EXPECT_EQ(response.HtmlStatusCategory(), HtmlStatusCategory::Success);
}

TEST(BasicWebResponseTest, DerivesTheBytesFromTheTextOnce) {
  const BasicWebResponse response(200, "h\xC3\xA9", std::nullopt, std::nullopt);
  // Taking the address compiles only because Bytes() returns a reference. The same address on a
  // later call shows that the bytes are kept in the response and not built anew.
  const auto* first = &response.Bytes();
  // The text is taken as its UTF-8 bytes: one for h and two for the accented letter make three.
  EXPECT_EQ(*response.Bytes(), (ByteArray{'h', 0xC3, 0xA9}));
  EXPECT_EQ(first, &response.Bytes());
}

TEST(BasicWebResponseTest, ShowsAtMost512BytesOfAnImage) {
  StringMap headers;
  // The odd case checks that the image type is recognised without regard to case, while the header
  // is still shown as given.
  headers.Set("Content-Type", "IMAGE/png");
  // The two sizes lie on either side of the limit.
  for (const std::size_t size : {std::size_t{512}, std::size_t{513}}) {
    const BasicWebResponse response(200, std::nullopt, ByteArray(size, 0xAB), headers);
    const std::string text = response.ToString();
    EXPECT_TRUE(text.starts_with("response.header: Content-Type = IMAGE/png\nresponse.Status = 200\n")) << text;
    EXPECT_NE(text.find("response.BytesCount = " + std::to_string(size) + "\n"), std::string::npos);
    std::string shown = "response.Bytes = [AB";
    // One AB is there already, so 511 more make the 512 bytes shown.
    for (int i = 1; i < 512; ++i) shown += "-AB";
    // At 512 bytes the list simply closes. At 513 one byte is dropped and the dots mark the cut,
    // though BytesCount still gives the full size.
    EXPECT_NE(text.find(shown + (size > 512 ? " . . . ]" : "]")), std::string::npos) << size;
  }
  // Without headers or bytes those lines are left out altogether.
  const BasicWebResponse plain(404, "missing", std::nullopt, std::nullopt);
  EXPECT_EQ(plain.ToString(), "response.Status = 404\nresponse.Text = missing\n");
}

TEST(NetSettingsTest, BuildsTheDefaultsAndCopiesEveryValue) {
  const NetSettings defaults = NetSettings::Builder().Build();
  EXPECT_EQ(defaults.ActiveCheckTimeoutTimeSpan(), sys::TimeSpan::FromSeconds(5));
  EXPECT_EQ(defaults.PeriodicCheckDelayTimeSpan(), sys::TimeSpan::FromSeconds(10));
  EXPECT_EQ(defaults.ActiveCheckPort(), 80);
  // Here and below the fractions 0.5 and 0.25 are exact in binary, so comparing floats for
  // equality is sound.
  EXPECT_EQ(defaults.LagSignalThresholdFraction(), 0.5f);
  EXPECT_EQ(defaults.DefaultTimeoutTimeSpan(), sys::TimeSpan::FromSeconds(15));
  // The default progress time-out is a zero span, unlike the other time spans.
  EXPECT_EQ(defaults.DefaultProgressTimeoutTimeSpan(), sys::TimeSpan());
  EXPECT_EQ(defaults.MaxInternalErrorRetries(), 3);
  EXPECT_EQ(defaults.MaxConcurrentRequests(), 10);
  EXPECT_EQ(defaults.WebQueueWaitForInternetTimeoutTimeSpan(), sys::TimeSpan::FromSeconds(5));

  // The numbers differ from their defaults and from one another, so a setter that stored into the
  // wrong field, or a field that was not copied, would show below.
  const NetSettings changed = NetSettings::Builder()
                                  .ActiveCheckTimeoutTimeSpan(sys::TimeSpan::FromSeconds(1))
                                  .PeriodicCheckDelayTimeSpan(sys::TimeSpan::FromSeconds(2))
                                  .ActiveCheckUrl("probe.example")
                                  .ActiveCheckPort(8080)
                                  .LagSignalThresholdFraction(0.25f)
                                  .DefaultTimeoutTimeSpan(sys::TimeSpan::FromSeconds(3))
                                  .DefaultProgressTimeoutTimeSpan(sys::TimeSpan::FromSeconds(4))
                                  .MaxInternalErrorRetries(5)
                                  .MaxConcurrentRequests(6)
                                  .WebQueueWaitForInternetTimeoutTimeSpan(sys::TimeSpan::FromSeconds(7))
                                  .Build();
  // A builder made from existing settings starts from their values; no setter is called here.
  const NetSettings copy = NetSettings::Builder(changed).Build();
  EXPECT_EQ(copy.ActiveCheckTimeoutTimeSpan(), sys::TimeSpan::FromSeconds(1));
  EXPECT_EQ(copy.PeriodicCheckDelayTimeSpan(), sys::TimeSpan::FromSeconds(2));
  EXPECT_EQ(copy.ActiveCheckUrl(), "probe.example");
  EXPECT_EQ(copy.ActiveCheckPort(), 8080);
  EXPECT_EQ(copy.LagSignalThresholdFraction(), 0.25f);
  EXPECT_EQ(copy.DefaultTimeoutTimeSpan(), sys::TimeSpan::FromSeconds(3));
  EXPECT_EQ(copy.DefaultProgressTimeoutTimeSpan(), sys::TimeSpan::FromSeconds(4));
  EXPECT_EQ(copy.MaxInternalErrorRetries(), 5);
  EXPECT_EQ(copy.MaxConcurrentRequests(), 6);
  EXPECT_EQ(copy.WebQueueWaitForInternetTimeoutTimeSpan(), sys::TimeSpan::FromSeconds(7));
}

TEST(WebResultTest, AFailureCarriesItsErrorRequestAndResponse) {
  const auto request = std::make_shared<WebRequestManual>(WebMethod::Get, "http://127.0.0.1/", std::nullopt);
  const auto response = std::make_shared<BasicWebResponse>(0, std::nullopt, std::nullopt, std::nullopt);
  const WebResult result = WebResult::Failure(request, response, true, WebError::Timeout, "late");
  // Stops the test here on a success, since ErrorInfo() is dereferenced next.
  ASSERT_FALSE(result.IsSuccessful());
  const auto& info = result.ErrorInfo()->Error();
  EXPECT_EQ(info.ErrorType(), WebError::Timeout);
  // Shared pointers compare by address, so the result must hold the very objects it was given, not
  // equal copies.
  EXPECT_EQ(info.Request(), request);
  EXPECT_EQ(info.Response(), response);
  EXPECT_EQ(result.ErrorInfo()->Message(), "late");
  EXPECT_TRUE(result.IsRetryable());
  EXPECT_TRUE(result.ToString().starts_with("Error - Error Info: ")) << result.ToString();
  EXPECT_NE(result.ToString().find(", Retryable: True, Request: Get http://127.0.0.1/\nResponse: "), std::string::npos);
}

TEST(DnsResolverTest, ResolvesOffTheCallingThreadAndFaultsOnFailure) {
  DnsResolver resolver;
  // A numeric address resolves to itself, so the result does not depend on a name server.
  const auto loopback = resolver.GetHostAddressesAsync("127.0.0.1");
  loopback.Wait();
  EXPECT_EQ(loopback.Result(), std::vector<std::string>{"127.0.0.1"});
  // The call itself must not throw for an empty host: the failure travels in the task and comes
  // out at Wait().
  const auto nothing = resolver.GetHostAddressesAsync("");
  EXPECT_ANY_THROW(nothing.Wait());
  EXPECT_TRUE(nothing.IsFaulted());
}

}  // namespace
}  // namespace Qalvi::Core::Net
