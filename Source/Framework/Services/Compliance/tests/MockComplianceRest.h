/*
 * Replaces the compliance back end with gMock methods, so orchestrator tests can check which
 * default qid, user id and segments are handed over without any network traffic. Requests return
 * nothing and report through success and failure callbacks. A mocked request without an action
 * calls neither callback, so a test that needs an answer has to invoke one itself.
 */
#pragma once
// The compliance back-end client as the orchestrator tests see it: only the defaults it is given matter.

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "Source/Framework/Services/Compliance/Rest/IComplianceRestInternal.h"

namespace TovelGames::Framework::Services::Compliance::Testing {

class MockComplianceRest : public IComplianceRestInternal {
 public:
  // The optional parameter lets an expectation tell a cleared default from an empty string.
  MOCK_METHOD(void, SetDefaultQid, (std::optional<std::string> qid), (override));
  MOCK_METHOD(void, SetDefaultUserId, (std::optional<std::string> userId), (override));
  MOCK_METHOD(void, SetDefaultSegments, (std::optional<std::string> segments), (override));
  MOCK_METHOD(void, PostGetLastAmendedLegal, (OnSuccess<PostGetLastAmendedLegalResponse>, OnFail), (override));
  // Overloaded with the two-argument form below, so an expectation has to spell out its argument
  // matchers to select one.
  MOCK_METHOD(void, PostGetUserData, (std::optional<std::string>, OnSuccess<PostGetUserDataResponse>, OnFail),
              (override));
  MOCK_METHOD(void, PostGetUserData, (OnSuccess<PostGetUserDataResponse>, OnFail), (override));
  MOCK_METHOD(void, PostAcceptTOS, (OnSuccess<PostAcceptTOSResponse>, OnFail), (override));
  MOCK_METHOD(void, PostGDPRAcceptConsent, (OnSuccess<PostGDPRAcceptConsentResponse>, OnFail), (override));
  MOCK_METHOD(void, PostGDPRDenyConsent, (OnSuccess<PostGDPRDenyConsentResponse>, OnFail), (override));
  // The first two parameters are both plain strings; swapping them still compiles, and only value
  // matchers would notice.
  MOCK_METHOD(void, PostAgeGateData,
              (std::string, std::string, std::optional<std::string>, OnSuccess<PostAgeGateDataResponse>, OnFail),
              (override));
  MOCK_METHOD(void, PostCCPAAcceptConsent, (OnSuccess<PostCCPAAcceptConsentResponse>, OnFail), (override));
  MOCK_METHOD(void, PostCCPADenyConsent, (OnSuccess<PostCCPADenyConsentResponse>, OnFail), (override));
  MOCK_METHOD(void, PostShowPersonalData, (std::string, OnSuccess<PostShowPersonalDataResponse>, OnFail), (override));
  MOCK_METHOD(void, PostVerifyMail, (std::string, std::string, OnSuccess<PostVerifyMailResponse>, OnFail), (override));
  MOCK_METHOD(void, PostDeletePersonalData,
              (bool, std::optional<bool>, OnSuccess<PostDeletePersonalDataResponse>, OnFail), (override));
};

}  // namespace TovelGames::Framework::Services::Compliance::Testing
