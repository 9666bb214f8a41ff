#pragma once
// Requests of the store's queue; the four kinds the design names do nothing.

namespace TovelGames::Framework::Services::Store {

class IStoreRequest {
 public:
  virtual ~IStoreRequest() = default;
  virtual void Execute() = 0;
  virtual void Destroy() = 0;
};

class InertStoreRequest : public IStoreRequest {
 public:
  void Execute() override {}
  void Destroy() override {}
};

struct Init final : InertStoreRequest {};
struct QueryInventory final : InertStoreRequest {};
struct Purchase final : InertStoreRequest {};
struct Consume final : InertStoreRequest {};

}  // namespace TovelGames::Framework::Services::Store
