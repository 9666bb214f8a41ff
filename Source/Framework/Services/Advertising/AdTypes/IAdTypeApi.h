#pragma once
// What every ad type API offers, and the ability to load ads ahead of showing them.

#include "Source/Framework/Services/Advertising/AdType.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdSlotManageable.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

class IAdTypeApi : public virtual IAdSlotManageable {
 public:
  virtual AdType Type() const = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
  virtual bool Exists() = 0;

  // This API as T when it implements T, else none.
  template <class T>
  T* Cast() {
    return dynamic_cast<T*>(this);
  }
};

class IAdTypeApiCacheable {
 public:
  virtual ~IAdTypeApiCacheable() = default;
  virtual void Precache() = 0;
  virtual bool IsAvailable() = 0;
  // Shows a loaded ad, or asks for one to be loaded; true when it showed.
  virtual bool ShowIfAvailableOrPrecache() = 0;
};

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
