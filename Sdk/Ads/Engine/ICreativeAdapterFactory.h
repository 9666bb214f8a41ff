#pragma once
// The mediator plug-in's maker of creative adapters for third-party line items, made by name at run
// time beside the mediator. Its adapters and their kinds belong to the engine-side ad controllers.

#include <map>
#include <memory>
#include <string>

#include "Base/Object.h"

namespace Qalvi::QADE {

class ICreativeAdapter;
enum class CreativeAdapterType : int;

class ICreativeAdapterFactory {
 public:
  virtual ~ICreativeAdapterFactory() = default;

  // An adapter for the kind, or none. `userInfo` carries the line item, the controller as the adapter's
  // delegate, the report service and, for banners, the position and the largest size.
  virtual std::shared_ptr<ICreativeAdapter> Create(CreativeAdapterType creativeAdapterType,
                                                   const std::map<std::string, sys::Object>& userInfo) = 0;
};

}  // namespace Qalvi::QADE
