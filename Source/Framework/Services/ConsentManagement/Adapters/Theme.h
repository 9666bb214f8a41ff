#pragma once
// The colours of an optional custom look of the platform's screens, which this app leaves off.

#include <string>

namespace TovelGames::Framework::Services::ConsentManagement {

struct Theme {
  std::string BackgroundColor = "#ffffff";
  std::string OverlayColor = "#350AAB";
  std::string TextColor1 = "#535353";
  std::string TextColor2 = "#444444";
  std::string TextColor3 = "#989898";
  std::string PrimaryButtonBackgroundColor = "#C92A18";
  std::string PrimaryButtonTextColor = "#ffffff";
  std::string SecondaryButtonBackgroundColor = "#F5F5F5";
  std::string SecondaryButtonTextColor = "#3F3F3F";
  std::string SwitcherOffColor = "#3E3E3E";
  std::string SwitcherOnColor = "#972013";
};

}  // namespace TovelGames::Framework::Services::ConsentManagement
