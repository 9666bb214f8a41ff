#pragma once
// Where the player is, as the location lookup answered it; the default value stands for no answer.

#include <string>
#include <utility>

namespace TovelGames::Framework::Services::Compliance {

struct LocationData {
  LocationData() = default;
  LocationData(std::string countryCode, std::string region)
      : CountryCode(std::move(countryCode)), Region(std::move(region)), IsNotEmpty(true) {}

  std::string CountryCode;
  std::string Region;
  bool IsNotEmpty = false;
};

}  // namespace TovelGames::Framework::Services::Compliance
