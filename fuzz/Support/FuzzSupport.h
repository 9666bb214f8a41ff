#pragma once
// What the fuzz targets share: a scratch folder per process, a silenced console, a headless engine for
// components that reach the engine's facades, and the way a broken invariant is reported.

#include <filesystem>
#include <functional>
#include <string_view>

#include "Engine/Host/HeadlessHost.h"

namespace Plovix::Fuzz {

// A fresh folder for this process, removed at exit.
const std::filesystem::path& ScratchFolder();

// Console lines go nowhere: components log every rejected input.
void SilenceConsole();

// One engine for the whole run, its data folders inside the scratch folder.
stavo::HeadlessHost& Engine();

// Reports the broken invariant and aborts, which libFuzzer records as a crash with its input.
[[noreturn]] void Violated(std::string_view invariant);

inline void Require(bool holds, std::string_view invariant) {
  if (!holds) Violated(invariant);
}

// Runs `read`, for readers whose refusal is a std::exception: anything else thrown breaks `invariant`.
void ReadsOrRefuses(const std::function<void()>& read, std::string_view invariant);

}  // namespace Plovix::Fuzz
