#pragma once
// A keyed registry that holds nothing until it is initialised. With preventValueOverride the first
// value added under a key stays; without it the last one wins.

#include <cstddef>
#include <optional>
#include <utility>

#include "Source/Framework/Core/Context/KeyValueContainer.h"
#include "Source/Framework/Core/Factories/IFactory.h"

namespace TovelGames::Framework::Core {

template <class TKey, class TValue>
class AbstractFactory : public IFactory {
 public:
  // Starts again with an empty registry when called a second time.
  void Init(bool preventValueOverride) override {
    factoryDataMap_.emplace();
    preventValueOverride_ = preventValueOverride;
    initialized_ = true;
  }
  // Changes nothing.
  bool Destroy() override { return true; }
  bool IsInitialized() const override { return initialized_; }

  // Nothing before Init.
  void Add(const TKey& objectKey, TValue objectValue) {
    if (factoryDataMap_) factoryDataMap_->Put(objectKey, std::move(objectValue), !preventValueOverride_);
  }
  // None before Init or for a missing key.
  std::optional<TValue> Get(const TKey& objectKey) const {
    if (!Contains(objectKey)) return std::nullopt;
    return factoryDataMap_->Get(objectKey);
  }
  void Remove(const TKey& objectKey) {
    if (factoryDataMap_) factoryDataMap_->Remove(objectKey);
  }
  bool Contains(const TKey& objectKey) const { return factoryDataMap_ && factoryDataMap_->Contains(objectKey); }
  // 0 before Init.
  std::size_t Count() const { return factoryDataMap_ ? factoryDataMap_->Count() : 0; }

 private:
  bool initialized_ = false;
  std::optional<KeyValueContainer<TKey, TValue>> factoryDataMap_;
  bool preventValueOverride_ = false;
};

}  // namespace TovelGames::Framework::Core
