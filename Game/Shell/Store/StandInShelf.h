#pragma once
// On this platform the engine's purchasing stand-in is the store: it sells what is on its shelf. The
// game shelves its catalogue there, each product at its default price in dollars, as the real store
// would list them.

namespace Plovix::Shell {

void ShelveCatalogueOnStandIn();

}  // namespace Plovix::Shell
