/*
 * Compares floats with a tolerance that scales with their size; NaN agrees with nothing, not even
 * NaN.
 */
#include "Source/Framework/Services/Persistence/ValueAgreement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace TovelGames::Framework::Services::Persistence {

bool FloatsAgree(float actual, float shadow) {
  // Equal infinities have no finite difference to measure.
  if (actual == shadow) return true;
  // For 1000 and 1000.0005 the tolerance is about 0.001, so they agree.
  const float tolerance = std::max(0.000001f * std::max(std::fabs(actual), std::fabs(shadow)),
                                   8 * std::numeric_limits<float>::denorm_min());
  return std::fabs(actual - shadow) < tolerance;
}

}  // namespace TovelGames::Framework::Services::Persistence
