/*
 * Holds the one shared record, built at the first call.
 */
#include "Sdk/Ads/Engine/ClientParameters.h"

namespace Qalvi::QADE {

ClientParameters& ClientParameters::Instance() {
  static ClientParameters instance;
  return instance;
}

}  // namespace Qalvi::QADE
