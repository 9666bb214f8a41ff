#pragma once

namespace Qalvi::Core::ErrorHandling {

// The logger category of every failed precondition, so log configuration can address those lines.
class PreconditionsFail {};

}  // namespace Qalvi::Core::ErrorHandling
