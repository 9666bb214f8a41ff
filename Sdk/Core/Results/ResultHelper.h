#pragma once

#include <concepts>
#include <memory>

#include "Sdk/Core/Results/Result.h"

namespace Qalvi::Core::Util::ResultHelper {

// Marks a result checked on purpose, for callers that do not care how it ended.
template <class R>
requires std::derived_from<R, Result<>> R DropErrors(R result) {
  result.PreventUncheckedError();
  return result;
}

template <class R>
requires std::derived_from<R, Result<>> std::shared_ptr<R> DropErrors(std::shared_ptr<R> result) {
  if (result) result->PreventUncheckedError();
  return result;
}

}  // namespace Qalvi::Core::Util::ResultHelper
