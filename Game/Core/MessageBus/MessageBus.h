#pragma once
// The game scene's publish-and-subscribe channel. Delivery is synchronous and re-entrant, in
// subscription order, over a copy of the topic's list. Main thread only; no lock.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Base/Object.h"
#include "Game/Shell/Providers/Provider.h"

namespace Plovix::Game {

class MessageBus final : public Shell::Provider {
 public:
  enum class Topic : std::int32_t {
    BLOCK_PLACE = 0,
    BLOCK_DESTROY = 1,
    BLOCK_LEVELUP = 2,
    BLOCKS_MERGE = 3,
    EIGHT_EXPLODE = 4,
    PIECE_DROP = 5,
    PIECE_PLACE = 6,
    PIECE_SPAWN = 7,
    PIECE_ROTATE = 8,
    MERGE_CHAIN_END = 9,
    BOOSTER_PIECE_REPLACE = 10,
    TUTORIAL_END = 11,
    SCORE_UPDATE = 12,
    GAME_END = 13,
    GAME_PAUSE = 14,
    GAME_RESTART = 15,
    GAME_GO_HOME = 16,
    M_TUTORIAL_CLICK = 17,
    UPDATE_DYNAMIC_WEIGHTS = 18,
    STORE_REMOVE_ADS = 19,
  };
  static constexpr std::size_t TopicCount = 20;

  using EventData = std::map<std::string, sys::Object>;

  class Event {
   public:
    // Null data for a topic that carries none.
    Event(Topic topic, sys::Object origin, std::shared_ptr<const EventData> data = nullptr)
        : topic(topic), origin(std::move(origin)), data(std::move(data)) {}

    const Topic topic;
    const sys::Object origin;
    const std::shared_ptr<const EventData> data;
  };

  class Subscriber {
   public:
    virtual ~Subscriber() = default;
    virtual void OnEvent(const Event& event) = 0;
  };

  // Subscribers are not owned: each unsubscribes before it goes.
  // No duplicate check: a subscriber added twice is called twice.
  void Subscribe(Topic topic, Subscriber& subscriber);
  // Removes the first occurrence; one that is not listed is ignored.
  void Unsubscribe(Topic topic, Subscriber& subscriber);
  // Subscribers added or removed meanwhile do not change this delivery. An exception from a
  // subscriber ends it and propagates.
  void Publish(const Event& event);

  void Awake() override {}
  void Start() override {}
  void Destroy() override {}

 private:
  std::vector<Subscriber*>& SubscribersOf(Topic topic);

  std::array<std::vector<Subscriber*>, TopicCount> subscribers_;
};

}  // namespace Plovix::Game
