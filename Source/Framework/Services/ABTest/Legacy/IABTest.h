#pragma once
// A client-side implementation of an AB test, found by its slug.

#include <optional>
#include <string>

#include "Source/Framework/Services/ABTest/ABTestInstanceData.h"

namespace TovelGames::Framework::Services::ABTest {

class IABTest {
 public:
  virtual ~IABTest() = default;
  virtual std::optional<std::string> TestSlug() const = 0;
  virtual void RegisterSuccessHandler(const ABTestInstanceData& instance) = 0;
  virtual void ExitTestHandler(const std::optional<std::string>& testKey,
                               const std::optional<std::string>& testSlug) = 0;
};

class AbstractABTest : public IABTest {
 public:
  std::optional<std::string> TestSlug() const override { return testSlug_; }

 protected:
  AbstractABTest() = default;
  explicit AbstractABTest(std::string testSlug) : testSlug_(std::move(testSlug)) {}

 private:
  std::optional<std::string> testSlug_;
};

// When an AB test's variant is accepted without a client implementation of its slug.
enum class TestImplPolicy : int { Weak = 0, Strict = 1 };

}  // namespace TovelGames::Framework::Services::ABTest
