#pragma once

namespace TovelGames::Framework::Core {

// The life cycle of a service. Service interfaces derive from it virtually
// (`class IFoo : public virtual IService`), so that AbstractService's empty defaults implement it.
class IService {
 public:
  virtual ~IService() = default;
  virtual void Awake() = 0;
  virtual void Start() = 0;
  virtual void Destroy() = 0;
};

}  // namespace TovelGames::Framework::Core
