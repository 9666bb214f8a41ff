#pragma once
// The origin and data of a bus event, read as the types their publishers put in: blocks as
// stavo::Ref<IBlock>, block groups as std::vector<stavo::Ref<IBlock>>, "chainID" as std::uint32_t.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "Base/Exception.h"
#include "Base/TypeName.h"
#include "Game/Core/MessageBus/MessageBus.h"

namespace Plovix::Game {

// Throws sys::InvalidCastException when the origin is not a T.
template <class T>
const T& EventOrigin(const MessageBus::Event& event) {
  const T* origin = event.origin.As<T>();
  if (!origin) {
    throw sys::InvalidCastException("The origin of the event is " + event.origin.TypeFullName() + ", not " +
                                    sys::TypeName<T>());
  }
  return *origin;
}

// Throws sys::KeyNotFoundException when the event carries no such key, sys::InvalidCastException when
// its value is not a T.
template <class T>
const T& EventValue(const MessageBus::Event& event, const std::string& key) {
  const auto entry = event.data ? event.data->find(key) : MessageBus::EventData::const_iterator();
  if (!event.data || entry == event.data->end()) {
    throw sys::KeyNotFoundException("The event carries no \"" + key + "\".");
  }
  const T* value = entry->second.As<T>();
  if (!value) {
    throw sys::InvalidCastException("\"" + key + "\" of the event is " + entry->second.TypeFullName() + ", not " +
                                    sys::TypeName<T>());
  }
  return *value;
}

// Takes out what was kept for the chain a MERGE_CHAIN_END names ("chainID"); none when nothing was kept.
template <class Kept>
std::optional<Kept> TakeEndedChain(std::map<std::uint32_t, Kept>& chains, const MessageBus::Event& event) {
  const auto chain = chains.find(EventValue<std::uint32_t>(event, "chainID"));
  if (chain == chains.end()) return std::nullopt;
  std::optional<Kept> kept(std::move(chain->second));
  chains.erase(chain);
  return kept;
}

}  // namespace Plovix::Game
