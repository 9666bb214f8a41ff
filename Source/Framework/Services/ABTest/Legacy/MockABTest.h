#pragma once
// The one client test implementation that exists: it only logs.

#include "Source/Framework/Services/ABTest/Legacy/IABTest.h"

namespace TovelGames::Framework::Services::ABTest {

class MockABTest final : public AbstractABTest {
 public:
  static constexpr const char* Slug = "mock_test_impl_key";

  MockABTest() : AbstractABTest(Slug) {}
  void RegisterSuccessHandler(const ABTestInstanceData& instance) override;
  void ExitTestHandler(const std::optional<std::string>& testKey, const std::optional<std::string>& testSlug) override;
};

}  // namespace TovelGames::Framework::Services::ABTest
