/*
 * Reads the arguments once from left to right into one options struct, so their order is free and
 * a repeated option keeps its last value. An unknown or malformed argument ends the pass with
 * std::invalid_argument, and no partly filled struct reaches the caller.
 */
#include "App/CommandLine.h"

#include <stdexcept>
#include <string_view>

#include "Base/Invariant.h"
#include "Sdk/Core/Net/UriParts.h"

namespace App {
namespace {

constexpr std::string_view kDeepLinkOption = "--deeplink=";

std::string ParseDeepLink(std::string_view url) {
  const auto parts = Qalvi::Core::Net::TryParseUri(url);
  if (!parts || parts->scheme != "https") throw std::invalid_argument("--deeplink= takes an absolute https URL");
  return std::string(url);
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--headless") {
      options.headless = true;
    } else if (argument == "--frames") {
      // Stepping i here consumes the value, so the loop does not read it as an option. With no
      // argument left, count stays empty and the check below throws. Zero frames is accepted.
      const auto count = i + 1 < arguments.size() ? sys::ParseInt32(arguments[++i]) : std::nullopt;
      if (!count || *count < 0) throw std::invalid_argument("--frames takes a whole number of frames");
      options.frames = *count;
    } else if (argument == "--screenshot") {
      if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
        throw std::invalid_argument("--screenshot takes the PNG file to write the last frame to");
      }
      options.screenshot = arguments[++i];
    } else if (argument.starts_with(kDeepLinkOption)) {
      options.deepLink = ParseDeepLink(std::string_view(argument).substr(kDeepLinkOption.size()));
    } else {
      throw std::invalid_argument("unknown option: " + argument);
    }
  }
  return options;
}

}  // namespace App
