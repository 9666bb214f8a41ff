/*
 * Looks up the current engine's shared source on every call, so both Range forms and value draw
 * from one sequence.
 */
#include "Engine/Core/Random.h"

#include "Engine/Host/Engine.h"

namespace stavo {
namespace {

sys::Random& Shared() { return Engine::Current().SharedRandom(); }

}  // namespace

int Random::Range(int minInclusive, int maxExclusive) { return Shared().Range(minInclusive, maxExclusive); }
float Random::Range(float min, float max) { return Shared().Range(min, max); }
float Random::value() { return Shared().Range(0.0f, 1.0f); }
// Assigns over the engine's own source, so its other users are reseeded too.
void Random::Seed(std::uint64_t seed) { Shared() = sys::Random(seed); }

}  // namespace stavo
