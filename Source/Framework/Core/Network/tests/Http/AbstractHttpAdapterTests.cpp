/*
 * Checks that the adapter base turns the arguments of Get, Post and Put into RequestData, and what
 * ResponseData holds for a time-out made locally. The recording adapter keeps each request and
 * returns an empty routine, which the controller stores without resuming. No network is needed,
 * and the requests can be read right after the calls.
 */
#include "Source/Framework/Core/Network/Http/AbstractHttpAdapter.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Core/Network/Http/HttpAdapterConsts.h"

namespace TovelGames::Framework::Core::Network {
namespace {

// Keeps the routines it is given without running them.
class HoldingController final : public ICoroutineController {
 public:
  stavo::RoutineHandle Start(stavo::Routine routine) override {
    held.push_back(std::move(routine));
    // The empty handle refers to no routine, since nothing was started.
    return {};
  }
  void Stop(const stavo::RoutineHandle&) override {}

  std::vector<stavo::Routine> held;
};

// The co_return makes this a coroutine, so it gives a real Routine that ends without doing work.
stavo::Routine Nothing() { co_return; }

// Records what each operation asked for.
class RecordingAdapter final : public AbstractHttpAdapter {
 public:
  explicit RecordingAdapter(std::shared_ptr<ICoroutineController> controller)
      : AbstractHttpAdapter(std::move(controller), HttpAdapterConsts::DefaultRequestTimeout) {}

  std::vector<std::unique_ptr<RequestData>> requests;

 protected:
  // A plain function, not a coroutine: the request is recorded when this is called, not when the
  // routine is resumed, which never happens here.
  stavo::Routine ProcessRequest(std::unique_ptr<RequestData> request) override {
    requests.push_back(std::move(request));
    return Nothing();
  }
};

TEST(AbstractHttpAdapterTest, OperationsBuildTheRequestTheRoutineCarriesOut) {
  const auto controller = std::make_shared<HoldingController>();
  RecordingAdapter adapter(controller);
  HttpHeaders headers;
  headers.Add("H", "v");

  // The first call leaves out every optional argument to show the defaults and the second sets
  // them all; the last two cover an empty and a non-ASCII text body.
  adapter.Get("u1", nullptr);
  adapter.Get("u2", nullptr, true, true, headers, 2.5F);
  adapter.Post("u3", std::optional<std::string>(""), nullptr);
  adapter.Put("u4", std::optional<std::string>("t\xC3\xA9"), nullptr, true, std::nullopt, 1.0F);

  ASSERT_EQ(adapter.requests.size(), 4U);
  EXPECT_EQ(controller->held.size(), 4U);
  const RequestData& plain = *adapter.requests[0];
  EXPECT_EQ(plain.Method, HttpMethod::GET);
  EXPECT_FALSE(plain.BinaryResponseOnly);
  // The call's fourth argument asks for headers while this field says to ignore them, so the value
  // is inverted: left out gives true here, and true gives false below.
  EXPECT_TRUE(plain.IgnoreResponseHeaders);
  EXPECT_FLOAT_EQ(plain.Timeout, HttpAdapterConsts::DefaultRequestTimeout);
  EXPECT_FALSE(plain.Headers.has_value());

  const RequestData& full = *adapter.requests[1];
  EXPECT_TRUE(full.BinaryResponseOnly);
  EXPECT_FALSE(full.IgnoreResponseHeaders);
  EXPECT_FLOAT_EQ(full.Timeout, 2.5F);
  ASSERT_TRUE(full.Headers.has_value());
  EXPECT_EQ(*full.Headers->Find("H"), "v");

  EXPECT_EQ(adapter.requests[2]->Method, HttpMethod::POST);
  // An empty text becomes no body at all, not a body of zero bytes.
  EXPECT_FALSE(adapter.requests[2]->Body.has_value());
  EXPECT_EQ(adapter.requests[3]->Method, HttpMethod::PUT);
  // The text's UTF-8 bytes are taken as they are, so two characters become three bytes.
  EXPECT_EQ(adapter.requests[3]->Body, (HttpBytes{'t', 0xC3, 0xA9}));
  EXPECT_FLOAT_EQ(adapter.requests[3]->Timeout, 1.0F);
  EXPECT_FALSE(adapter.requests[3]->BinaryResponseOnly);
}

TEST(ResponseDataTest, SelfTimedOutAnswer) {
  const ResponseData answer = ResponseData::TimeoutResponse();
  EXPECT_EQ(answer.Body, "Timeout");
  EXPECT_EQ(answer.ErrorType, HttpError::Timeout);
  EXPECT_EQ(answer.ErrorMessage, "Timeout");
  EXPECT_FALSE(answer.RawBody.has_value());
  EXPECT_FALSE(answer.Headers.has_value());
  // No HTTP exchange stands behind this answer, so the status is 0.
  EXPECT_EQ(answer.StatusCode, 0);
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Network
