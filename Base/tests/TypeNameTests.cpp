/*
 * Checks how C++ type names become dotted ones, whether they come from a template argument, a
 * type_info, an object's dynamic type or plain text. The compile-time and run-time routes are held
 * to the same expected strings. The small types declared first exist only to be named.
 */
#include <gtest/gtest.h>

#include <string>

#include "Base/DateTime.h"
#include "Base/TypeName.h"

namespace Acme::Widgets {
struct Gadget {
  // A virtual member makes the type polymorphic; without one, typeid on a base reference would
  // name the base.
  virtual ~Gadget() = default;
};
struct SpecialGadget : Gadget {};
template <class T>
struct Box {};
}  // namespace Acme::Widgets

namespace {
struct Hidden {};
}  // namespace

TEST(TypeName, NamespacedTypeIsDotted) {
  EXPECT_EQ(sys::TypeName<Acme::Widgets::Gadget>(), "Acme.Widgets.Gadget");
  // The const and the reference are dropped from the name.
  EXPECT_EQ(sys::TypeName<const Acme::Widgets::Gadget&>(), "Acme.Widgets.Gadget");
  EXPECT_EQ(sys::TypeName(typeid(Acme::Widgets::Gadget)), "Acme.Widgets.Gadget");
}

TEST(TypeName, DynamicTypeIsTheMostDerived) {
  const Acme::Widgets::SpecialGadget special;
  // The static type is now Gadget, so the derived name can come only from the object itself.
  const Acme::Widgets::Gadget& asBase = special;
  EXPECT_EQ(sys::DynamicTypeName(asBase), "Acme.Widgets.SpecialGadget");
}

TEST(TypeName, TemplateArgumentsAreDottedToo) {
  EXPECT_EQ(sys::TypeName<Acme::Widgets::Box<Acme::Widgets::Gadget>>(), "Acme.Widgets.Box<Acme.Widgets.Gadget>");
}

TEST(TypeName, AnonymousNamespaceLeavesNoTrace) {
  EXPECT_EQ(sys::TypeName<Hidden>(), "Hidden");
  EXPECT_EQ(sys::TypeName(typeid(Hidden)), "Hidden");
}

TEST(TypeName, BuiltinsHaveClassLibraryNamesAtCompileAndRunTime) {
  // Each pair is the name produced and the name expected. std::string is an alias of a template,
  // yet it must give a plain name without template arguments.
  const std::pair<std::string, std::string> cases[] = {
      {sys::TypeName<bool>(), "System.Boolean"},         {sys::TypeName(typeid(bool)), "System.Boolean"},
      {sys::TypeName<int>(), "System.Int32"},            {sys::TypeName(typeid(int)), "System.Int32"},
      {sys::TypeName<std::int64_t>(), "System.Int64"},   {sys::TypeName(typeid(std::int64_t)), "System.Int64"},
      {sys::TypeName<std::uint8_t>(), "System.Byte"},    {sys::TypeName(typeid(std::uint8_t)), "System.Byte"},
      {sys::TypeName<float>(), "System.Single"},         {sys::TypeName(typeid(float)), "System.Single"},
      {sys::TypeName<double>(), "System.Double"},        {sys::TypeName(typeid(double)), "System.Double"},
      {sys::TypeName<std::string>(), "System.String"},   {sys::TypeName(typeid(std::string)), "System.String"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(TypeName, DottedNameConvertsEverySeparator) {
  EXPECT_EQ(sys::DottedName("A::B<C::D, E::F>"), "A.B<C.D, E.F>");
  // The unnamed part goes together with one separator, leaving a single dot.
  EXPECT_EQ(sys::DottedName("Outer::(anonymous namespace)::Inner"), "Outer.Inner");
}

TEST(TypeName, TheClassLibrarysOwnTypesAreInItsNamespace) {
  EXPECT_EQ(sys::TypeName<sys::DateTime>(), "System.DateTime");
  EXPECT_EQ(sys::TypeName(typeid(sys::DateTime)), "System.DateTime");
  // A leading `sys` becomes `System` inside template arguments too.
  EXPECT_EQ(sys::DottedName("Acme::Box<sys::TimeSpan, sys::Guid>"), "Acme.Box<System.TimeSpan, System.Guid>");
  // Here `sys` is nested in another namespace, so it stays as it is.
  EXPECT_EQ(sys::DottedName("Acme::sys::Thing"), "Acme.sys.Thing");
}
