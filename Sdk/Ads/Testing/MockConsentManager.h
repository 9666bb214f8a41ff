#pragma once

#include <gmock/gmock.h>

#include "Sdk/Ads/Engine/ConsentManager.h"

namespace Qalvi::QADE::Testing {

class MockConsentManager : public ConsentManager {
 public:
  MOCK_METHOD(void, ReadyToApplyConsent, (), (override));
  MOCK_METHOD(void, SignalNotSubjectToGdpr, (), (override));
};

}  // namespace Qalvi::QADE::Testing
