#include "Source/Framework/Services/ABTest/Legacy/MockABTest.h"

#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Services::ABTest {
namespace {

const Core::Logging::Logger& Log() { return Core::Logging::Logger::Factory::Create<MockABTest>(); }

}  // namespace

void MockABTest::RegisterSuccessHandler(const ABTestInstanceData& instance) {
  Log().Debug("AB TEST REGISTERED [key {0}, slug: {1}]", instance.testKey.value_or(""),
              instance.testSlug.value_or(""));
}

void MockABTest::ExitTestHandler(const std::optional<std::string>& testKey,
                                 const std::optional<std::string>& testSlug) {
  Log().Debug("AB TEST LEFT [key {0}, slug: {1}]", testKey.value_or(""), testSlug.value_or(""));
}

}  // namespace TovelGames::Framework::Services::ABTest
