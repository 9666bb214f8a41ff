#pragma once
// How the process's heap treats the memory given back to it: kept for the allocations that follow,
// rather than handed back to the system. By default the C library returns the free top of its heap
// and every freed block of 128 KiB and up straight to the system, so a game that loads, builds and
// drops the same kinds of data again and again gets that memory anew each time; and memory the system
// hands out anew costs a page fault at each page's first touch (several microseconds on a virtual
// machine, whose host provides the memory only then), while unmapping it interrupts every processor
// the process's threads run on. The resident size stays at its highest, which it reaches anyway.

namespace stavo {

// Call first thing in main, before any thread starts. A sanitizer's allocator keeps to its own policy.
void KeepFreedMemoryInProcess();

}  // namespace stavo
