/*
 * Replaces the tracking calls and the disposal with mocks, so a test can check which were made and
 * with what text.
 */
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "Sdk/Ads/Engine/CustomContentBase.h"

namespace Qalvi::QADE::Testing {

class MockCustomContent : public CustomContentBase {
 public:
  MOCK_METHOD(void, TrackClicked, (const std::optional<std::string>&), (override));
  MOCK_METHOD(void, TrackAndHandleClicked, (const std::optional<std::string>&), (override));
  MOCK_METHOD(void, TrackDisplayed, (), (override));
  MOCK_METHOD(void, TrackFailedToDisplay, (const std::optional<std::string>&), (override));
  MOCK_METHOD(void, Dispose, (), (override));
  // Both overloads are mocked, and an expectation picks one by its argument list.
  MOCK_METHOD(void, Dispose, (bool), (override));
};

}  // namespace Qalvi::QADE::Testing
