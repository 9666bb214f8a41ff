/*
 * The kinds of event, from which EventFactory chooses type letter and details.
 */
#pragma once

namespace TovelGames::Framework::Services::Analytics::SDK::Enums {

enum class EventType {
  Install = 0,
  Login = 1,
  Event = 2,
  Revenue = 3,
  ServerRevenue = 4,
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Enums
