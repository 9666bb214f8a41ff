#pragma once
// A ULM service over a service client with a user session (Qid 42), talking to a local server that
// plays the service gateway.

#include <memory>

#include "Sdk/Services/Common/tests/ServiceClientFixture.h"
#include "Sdk/Services/Ulm/ULMService.h"

namespace Qalvi::Qdk::Services::ULM::testing {

class ULMServiceTest : public Common::testing::ServiceClientTest {
 protected:
  ULMServiceTest() { client_->SetSession(SessionWithToken("session-token")); }

  std::shared_ptr<ULMService> service_ =
      std::make_shared<ULMService>(client_, client_->Settings(), std::make_shared<Common::testing::AndroidPhone>());
};

}  // namespace Qalvi::Qdk::Services::ULM::testing
