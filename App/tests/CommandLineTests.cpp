#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "App/CommandLine.h"

namespace App {
namespace {

TEST(CommandLineTest, ReadsEveryOptionInAnyOrder) {
  const CommandLine options = ParseCommandLine({"--screenshot", "out/last.png", "--frames", "30", "--headless"});
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.frames, 30);
  EXPECT_EQ(options.screenshot, std::filesystem::path("out/last.png"));

  const CommandLine none = ParseCommandLine({});
  EXPECT_FALSE(none.headless);
  EXPECT_EQ(none.frames, std::nullopt);
  EXPECT_EQ(none.screenshot, std::nullopt);
}

TEST(CommandLineTest, RefusesUnknownAndIncompleteOptions) {
  const std::vector<std::vector<std::string>> refused = {
      {"--window"}, {"--frames"}, {"--frames", "-1"}, {"--frames", "ten"}, {"--screenshot"}, {"--screenshot", ""},
  };
  for (const auto& arguments : refused) EXPECT_THROW(ParseCommandLine(arguments), std::invalid_argument) << arguments[0];
}

}  // namespace
}  // namespace App
