/*
 * Lets a test expect the two consent signals, or count them, without applying any consent.
 */
#pragma once

#include <gmock/gmock.h>

#include "Sdk/Ads/Engine/IConsentManager.h"

namespace Qalvi::QADE::Testing {

class MockConsentManager : public IConsentManager {
 public:
  MOCK_METHOD(void, ReadyToApplyConsent, (), (override));
  MOCK_METHOD(void, SignalNotSubjectToGdpr, (), (override));
};

}  // namespace Qalvi::QADE::Testing
