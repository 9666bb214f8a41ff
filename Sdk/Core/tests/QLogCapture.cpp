#include "QLogCapture.h"

#include <gtest/gtest.h>

namespace Qalvi::Core::testing {

namespace {

void Install(std::vector<std::string> lines, const std::shared_ptr<QLogger::IAppender>& appender) {
  const auto loaded = QLogger::Config::Load(lines);
  ASSERT_TRUE(loaded.IsSuccessful);
  // Current first, so that no change below finds the configuration missing and installs the default.
  QLogger::Config::SetCurrent(loaded.Config);
  QLogger::Config::ClearAppenders();
  if (appender) QLogger::Config::RegisterAppender("capture", appender);
}

}  // namespace

QLogCapture::QLogCapture() { Install({"/enable/trace/.*/capture"}, appender_); }

QLogCapture::~QLogCapture() { Install({}, nullptr); }

}  // namespace Qalvi::Core::testing
