/*
 * Keeps the process-wide logger factory in one atomic holder that reading, replacing and releasing
 * share. A read that finds the holder empty makes and stores a default factory, so the first read
 * after a release starts afresh.
 */
#include "Sdk/Core/QLogger/LoggerFactory.h"

#include <atomic>
#include <utility>

#include "Base/Exception.h"
#include "Sdk/Core/QLogger/Logger.h"

namespace Qalvi::Core::QLogger {

namespace {

constexpr std::string_view kReplacingFactory = "Attempting to set new LoggerFactory.Instance while one already exists";

std::atomic<std::shared_ptr<LoggerFactoryBase>>& Holder() {
  // Never destroyed: loggers are made from static destructors too.
  static auto* const holder = new std::atomic<std::shared_ptr<LoggerFactoryBase>>();
  return *holder;
}

}  // namespace

std::shared_ptr<LoggerBase> LoggerFactoryQLogger::ForName(std::string_view name) {
  return std::make_shared<Logger>(name);
}

std::shared_ptr<LoggerFactoryBase> LoggerFactory::Instance() {
  if (auto factory = Holder().load()) return factory;
  auto created = std::make_shared<LoggerFactoryQLogger>();
  Holder().store(created);
  return created;
}

void LoggerFactory::SetInstance(std::shared_ptr<LoggerFactoryBase> factory) {
  if (!factory) throw sys::ArgumentNullException("LoggerFactory.Instance cannot be set to none.");
  // Reads the holder directly, because Instance() would create a default factory when none is held
  // and the very first set would then be reported as a replacement. The error is logged before the
  // exchange.
  if (auto held = Holder().load()) {
    held->ForType<LoggerFactory>()->Error(kReplacingFactory);
    factory->ForType<LoggerFactory>()->Error(kReplacingFactory);
  }
  Holder().store(std::move(factory));
}

void LoggerFactory::Dispose() { Holder().store(nullptr); }

}  // namespace Qalvi::Core::QLogger
