/*
 * Checks both outcomes of the parser: a full and an empty argument list must give exact field
 * values, and a table of bad lists must each throw std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "App/CommandLine.h"

namespace App {
namespace {

TEST(CommandLineTest, ReadsEveryOptionInAnyOrder) {
  const CommandLine options = ParseCommandLine(
      {"--screenshot", "out/last.png", "--deeplink=https://shop.example.com/store-open/app?zt=1&duuid=d", "--frames",
       "30", "--headless"});
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.frames, 30);
  EXPECT_EQ(options.screenshot, std::filesystem::path("out/last.png"));
  EXPECT_EQ(options.deepLink, "https://shop.example.com/store-open/app?zt=1&duuid=d");

  const CommandLine none = ParseCommandLine({});
  EXPECT_FALSE(none.headless);
  EXPECT_EQ(none.frames, std::nullopt);
  EXPECT_EQ(none.screenshot, std::nullopt);
  EXPECT_EQ(none.deepLink, "");
}

TEST(CommandLineTest, RefusesUnknownAndIncompleteOptions) {
  // "--deeplink" with its URL as a separate argument is refused because only the form with "=" is
  // matched. "--frames" fails three ways: no value, a negative one and one that is no number.
  const std::vector<std::vector<std::string>> refused = {
      {"--window"}, {"--frames"}, {"--frames", "-1"}, {"--frames", "ten"}, {"--screenshot"}, {"--screenshot", ""},
      {"--deeplink="}, {"--deeplink=http://shop.example.com/a"}, {"--deeplink=/store-open/app"},
      {"--deeplink", "https://shop.example.com/a"},
  };
  for (const auto& arguments : refused) EXPECT_THROW(ParseCommandLine(arguments), std::invalid_argument) << arguments[0];
}

}  // namespace
}  // namespace App
