/*
 * Offers a set of ready-made dependency shapes: a plain need, a chain, a cycle of two, a service
 * that needs itself and one whose need nothing here implements. A service reports its needs
 * through DependencySlots, which returns pointers to its own ServiceDependency members for the
 * caller to work with. Services given the same journal write to it in call order, so its entries
 * show the order of life-cycle calls across them.
 */
#pragma once
// Small services for the container's tests; each records its life-cycle calls in a shared journal.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"

namespace TovelGames::Framework::Core::Testing {

using Journal = std::vector<std::string>;

// The inheritance is virtual because a service also reaches IService through AbstractService. With
// one shared base, the overrides in RecordingService serve the service's interface as well.
class IFirst : public virtual IService {};
class ISecond : public virtual IService {};
class IThird : public virtual IService {};
class IA : public virtual IService {};
class IB : public virtual IService {};
class IC : public virtual IService {};
class ISelf : public virtual IService {};
class IMissing : public virtual IService {};
class IPlain : public virtual IService {};

// Keeps a reference to the journal, which must therefore outlive the service.
class RecordingService : public AbstractService {
 public:
  // failAt names the life-cycle call that throws: "Awake", "Start" or "Destroy".
  RecordingService(Journal& journal, std::string name, std::string failAt = {},
                   std::shared_ptr<ISubContextDef> contextDef = nullptr)
      : AbstractService(std::move(contextDef)), journal_(journal), name_(std::move(name)), failAt_(std::move(failAt)) {}

  void Awake() override { Record("Awake"); }
  void Start() override { Record("Start"); }
  void Destroy() override { Record("Destroy"); }

 private:
  void Record(const std::string& call) {
    // Written before the throw, so a failing call is in the journal too: name "A" with failAt
    // "Start" leaves "A.Start" and then throws "A failed in Start". With the default failAt no
    // call matches and nothing is thrown.
    journal_.push_back(name_ + "." + call);
    if (call == failAt_) throw std::runtime_error(name_ + " failed in " + call);
  }

  Journal& journal_;
  std::string name_;
  std::string failAt_;
};

// Adds no slots, so it keeps the DependencySlots of its base, as SecondService and BLeafService
// do.
class ThirdService final : public RecordingService, public IThird {
 public:
  using RecordingService::RecordingService;
};

class SecondService final : public RecordingService, public ISecond {
 public:
  using RecordingService::RecordingService;
};

class FirstService final : public RecordingService, public IFirst {
 public:
  using RecordingService::RecordingService;
  ServiceDependency<IThird> third;
  // The pointer is to a member of this object, so it must not be used after the service is gone.
  std::vector<ServiceDependencySlot*> DependencySlots() override { return {&third}; }
};

// Needs IB, so its shape depends on who provides that: BService closes a cycle, BLeafService ends
// the chain.
class AService final : public RecordingService, public IA {
 public:
  using RecordingService::RecordingService;
  ServiceDependency<IB> b;
  std::vector<ServiceDependencySlot*> DependencySlots() override { return {&b}; }
};

// Needs IA, which AService implements while needing IB in turn; together they form a cycle of two.
class BService final : public RecordingService, public IB {
 public:
  using RecordingService::RecordingService;
  ServiceDependency<IA> a;
  std::vector<ServiceDependencySlot*> DependencySlots() override { return {&a}; }
};

// The other provider of IB, without needs of its own, which lets AService be used outside a cycle.
class BLeafService final : public RecordingService, public IB {
 public:
  using RecordingService::RecordingService;
};

// Sits one step above AService: with BLeafService it heads the chain C, A, B, and with BService it
// leads into a cycle that it is not part of.
class CService final : public RecordingService, public IC {
 public:
  using RecordingService::RecordingService;
  ServiceDependency<IA> a;
  std::vector<ServiceDependencySlot*> DependencySlots() override { return {&a}; }
};

// The shortest cycle: it implements the very interface it needs.
class SelfService final : public RecordingService, public ISelf {
 public:
  using RecordingService::RecordingService;
  ServiceDependency<ISelf> self;
  std::vector<ServiceDependencySlot*> DependencySlots() override { return {&self}; }
};

// Implements IC like CService, but no class here implements IMissing, so its need stays open
// unless a test supplies one.
class NeedsMissingService final : public RecordingService, public IC {
 public:
  using RecordingService::RecordingService;
  ServiceDependency<IMissing> missing;
  std::vector<ServiceDependencySlot*> DependencySlots() override { return {&missing}; }
};

// Implements its interface without the framework's base class.
class PlainService final : public IPlain {
 public:
  void Awake() override {}
  void Start() override {}
  void Destroy() override {}
};

class StubContextDef final : public ISubContextDef {
 public:
  StubContextDef(Journal& journal, std::string failure) : journal_(journal), failure_(std::move(failure)) {}
  void Init() override { journal_.push_back("ContextDef.Init"); }
  // Succeeds only when no failure text was given. The reason is written in both cases, so on
  // success it overwrites the caller's string with an empty one.
  bool Validate(std::string& notValidatedReason) override {
    journal_.push_back("ContextDef.Validate");
    notValidatedReason = failure_;
    return failure_.empty();
  }

 private:
  Journal& journal_;
  std::string failure_;
};

}  // namespace TovelGames::Framework::Core::Testing
