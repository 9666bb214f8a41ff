/*
 * Holds each thread's current context in a thread-local pointer and gives the base context its
 * behaviour. The scope class saves that pointer and puts it back, so nested scopes must end in
 * reverse order, on the thread that opened them.
 */
#include "Base/Tasks/SynchronizationContext.h"

#include <utility>

#include "Base/Tasks/ThreadPool.h"

namespace sys {

namespace {

thread_local std::shared_ptr<SynchronizationContext> tCurrent;

}  // namespace

void SynchronizationContext::Post(Work work) { ThreadPool::Queue(std::move(work)); }

void SynchronizationContext::Send(Work work) { work(); }

std::shared_ptr<SynchronizationContext> SynchronizationContext::Current() { return tCurrent; }

void SynchronizationContext::SetCurrent(std::shared_ptr<SynchronizationContext> context) {
  tCurrent = std::move(context);
}

SynchronizationContextScope::SynchronizationContextScope(std::shared_ptr<SynchronizationContext> context)
    : previous_(SynchronizationContext::Current()) {
  SynchronizationContext::SetCurrent(std::move(context));
}

// Runs during unwinding too, so an exception does not leave the scope's context behind.
SynchronizationContextScope::~SynchronizationContextScope() { SynchronizationContext::SetCurrent(std::move(previous_)); }

}  // namespace sys
