/*
 * Writes an obsolescence notice to the debug log in both life-cycle calls; Start then raises the
 * event that ends the boot flow.
 */
#include "Source/Framework/Services/ABTest/ABTestService.h"

namespace TovelGames::Framework::Services::ABTest {
namespace {

constexpr const char* kObsoleteText = "Obsolete service. Please remove the implementation.";

}  // namespace

void ABTestService::Awake() { logger().Debug(kObsoleteText); }

void ABTestService::Start() {
  logger().Debug(kObsoleteText);
  onBootFlowCompleted_.Raise(*this);
}

}  // namespace TovelGames::Framework::Services::ABTest
