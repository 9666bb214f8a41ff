#include "Sdk/Ads/Engine/NativeMirrors.h"

#include <utility>

namespace Qalvi::QADE {

namespace {

NativeMirrors& Factories() {
  static NativeMirrors factories;
  return factories;
}

}  // namespace

void NativeMirrors::Install(NativeMirrors mirrors) { Factories() = std::move(mirrors); }

const NativeMirrors& NativeMirrors::Installed() { return Factories(); }

}  // namespace Qalvi::QADE
