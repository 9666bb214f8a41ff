/*
 * Checks the exact wording of error messages and the rules of the registry that maps codes to
 * texts. The helper tests build a message from a code plus a source type, a text or a root
 * exception, then check that an exception made the same way carries that message, its code and its
 * root. The registry tests each work on their own instance, because its state depends on whether
 * it has been started and on what was registered before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Base/Exception.h"
#include "Source/Framework/Core/Errors/TVCoreErrors.h"
#include "Source/Framework/Core/Errors/TVError.h"
#include "Source/Framework/Core/Errors/TVErrorRepository.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/Errors/TVExceptionHelper.h"

namespace A {
// An empty type whose C++ name A::B is what the source form must print with a dot, as A.B.
struct B {};
}  // namespace A

namespace TovelGames::Framework::Core {
namespace {

// Makes a new exception object on each call, so a test that compares roots for identity must keep
// the one pointer it got.
std::exception_ptr MakeException() { return std::make_exception_ptr(sys::InvalidOperationException("boom")); }

TEST(TVExceptionHelper, MessageForms) {
  struct Case {
    std::string actual;
    std::string expected;
  };
  // In the source form, 60400004 gets its {0} filled, 60400008 has no placeholder and ignores its
  // argument, 60400014 has no registered text and so drops source and arguments alike, and
  // 60400003 without arguments keeps {0} as it stands. In the other forms, arguments that cannot
  // go into a text are listed as [args:...]. The root form leaves the text empty, hence "[5] ,"
  // and the two spaces in "[5]  [args:a, 2]".
  const Case cases[] = {
      // Source form: the registered text, the source, then filled with the arguments.
      {TVExceptionHelper::CreateErrorMessage(60400004, &typeid(A::B), {"C.D"}),
       "[60400004] Service has dependency to \"C.D\" but cannot dependent service is null or not initialized. "
       "[source:A.B]"},
      {TVExceptionHelper::CreateErrorMessage(60400008, static_cast<const std::type_info*>(nullptr), {1}),
       "[60400008] Cannot validate response received. [source:undefined_source]"},
      {TVExceptionHelper::CreateErrorMessage(60400014, &typeid(A::B), {1, 2}), "[60400014] [message_not_defined]"},
      {TVExceptionHelper::CreateErrorMessage(60400003, &typeid(A::B)),
       "[60400003] Somebody is trying to access \"{0}\" but service key not found or service is not ready yet. "
       "[source:A.B]"},
      // Text form: the caller's text; the registry is not consulted.
      {TVExceptionHelper::CreateErrorMessage(7, "", {1, 2}), "[7] [message_not_defined] [args:1, 2]"},
      {TVExceptionHelper::CreateErrorMessage(7, ""), "[7] [message_not_defined]"},
      {TVExceptionHelper::CreateErrorMessage(60400001, "my {0} text", {"own"}), "[60400001] my own text"},
      // Root exception form.
      {TVExceptionHelper::CreateErrorMessage(5, MakeException()), "[5] , System.InvalidOperationException: boom"},
      {TVExceptionHelper::CreateErrorMessage(5, MakeException(), {"a", 2}),
       "[5]  [args:a, 2], System.InvalidOperationException: boom"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(TVExceptionHelper, MissingArgumentForAPlaceholderIsAFormatError) {
  // Placeholders count from zero: {1} wants a second argument, but only "x" is given. That differs
  // from giving no arguments at all, which left {0} standing in the 60400003 case above.
  EXPECT_THROW(TVExceptionHelper::CreateErrorMessage(1, "needs {1}", {"x"}), sys::FormatException);
}

TEST(TVExceptionHelper, ExceptionCarriesCodeMessageAndRoot) {
  const std::exception_ptr root = MakeException();
  const TVException withRoot = TVExceptionHelper::CreateException(60400013, root, {"x"});
  EXPECT_EQ(withRoot.ErrorCode(), 60400013);
  // Two exception pointers are equal only when they refer to the same exception object, so this
  // shows that the root is passed on and not rebuilt.
  EXPECT_EQ(withRoot.RootException(), root);
  EXPECT_EQ(withRoot.Message(), "[60400013]  [args:x], System.InvalidOperationException: boom");
  EXPECT_EQ(std::string(withRoot.what()), withRoot.Message());
  EXPECT_EQ(withRoot.TypeFullName(), "TovelGames.Framework.Core.TVException");

  const TVException withText = TVExceptionHelper::CreateException(60400007, "bad");
  EXPECT_EQ(withText.Error().ErrorMessage, "[60400007] bad");
  // With only a code and a text given, the rest of the record stays blank: sub code 0, no detail
  // and a null root.
  EXPECT_EQ(withText.Error().SubErrorCode, 0);
  EXPECT_FALSE(withText.Error().DetailMessage.has_value());
  EXPECT_EQ(withText.RootException(), nullptr);
}

TEST(TVException, FromARecordKeepsTheRecord) {
  const TVError error{42, 7, "message", "detail", MakeException()};
  const TVException exception(error);
  // A message taken from a record is used as it is, without the "[42]" prefix that the helper
  // would put in front.
  EXPECT_EQ(exception.Message(), "message");
  EXPECT_EQ(exception.Error().SubErrorCode, 7);
  EXPECT_EQ(exception.Error().DetailMessage, "detail");
  EXPECT_EQ(exception.RootException(), error.RootException);
}

TEST(TVError, TextFormIsAJsonObjectInMemberOrder) {
  // The outer parentheses are needed: the preprocessor would otherwise split the macro's arguments
  // at the commas inside the braces. An absent detail and a null root both come out as null.
  EXPECT_EQ((TVError{60400001, 0, "m \"q\"", std::nullopt, nullptr}).ToString(),
            R"({"ErrorCode":60400001,"SubErrorCode":0,"ErrorMessage":"m \"q\"","DetailMessage":null,"RootException":null})");
  // The root is written as one string of type name and message, not as a nested object.
  EXPECT_EQ((TVError{1, 2, "m", "d", MakeException()}).ToString(),
            R"({"ErrorCode":1,"SubErrorCode":2,"ErrorMessage":"m","DetailMessage":"d","RootException":"System.InvalidOperationException: boom"})");
  const TVError original{3, 0, "m", std::nullopt, nullptr};
  EXPECT_EQ(TVErrorExtensions::Clone(original).ToString(), original.ToString());
}

TEST(TVCoreErrors, MapHoldsTheSixteenTextsInCodeOrder) {
  const ErrorMap& map = TVCoreErrors::ErrorMessageMap();
  // A fatal check, so that front() and back() below are not called on an empty map.
  ASSERT_EQ(map.size(), 16u);
  EXPECT_EQ(map.front().first, TVCoreErrors::GenericException);
  EXPECT_EQ(map.back().first, TVCoreErrors::RestApiInvalidPathError);
  // Strictly less, so a code listed twice fails as well as one out of order.
  for (std::size_t i = 1; i < map.size(); ++i) EXPECT_LT(map[i - 1].first, map[i].first);
  for (const auto& [code, text] : map) {
    // Codes from ErrorRepositoryCannotRegister up to ServiceDeclarationError must have no text
    // here, which is why 60400014 gave [message_not_defined] above.
    EXPECT_TRUE(code < TVCoreErrors::ErrorRepositoryCannotRegister || code > TVCoreErrors::ServiceDeclarationError);
  }
}

// Runs a registration that should fail and returns the message it failed with. If nothing is
// thrown it returns "no exception", which matches neither expected text, so the caller's
// comparison fails. An exception of another type passes through and fails the test.
std::string RegistrationFailure(const std::function<void()>& registration) {
  try {
    registration();
  } catch (const TVException& e) {
    EXPECT_EQ(e.ErrorCode(), TVCoreErrors::ErrorRepositoryCannotRegister);
    return e.Message();
  }
  return "no exception";
}

TEST(TVErrorRepository, RefusesInvalidAndKnownCodes) {
  const std::string invalid = "[60400014] Cannot register error to repository. Reason: Invalid parameters...";
  const std::string known = "[60400014] Cannot register error to repository. Reason: Error code already registered...";
  TVErrorRepository repository;
  // Needed before the known codes are tried, since registering does not start the registry by
  // itself.
  repository.Start();
  EXPECT_EQ(RegistrationFailure([&] { repository.RegisterError(0, "text"); }), invalid);
  EXPECT_EQ(RegistrationFailure([&] { repository.RegisterError(-5, "text"); }), invalid);
  EXPECT_EQ(RegistrationFailure([&] { repository.RegisterError(900, ""); }), invalid);
  EXPECT_EQ(RegistrationFailure([&] { repository.RegisterError(ErrorMap{}); }), invalid);
  // 60400014 counts as known although the core map has no text for it; 60400003 is refused because
  // it does have one.
  EXPECT_EQ(RegistrationFailure([&] { repository.RegisterError(60400014, "text"); }), known);
  EXPECT_EQ(RegistrationFailure([&] { repository.RegisterError(60400003, "text"); }), known);
}

TEST(TVErrorRepository, MapRegistrationStopsAtTheFirstFailingPair) {
  TVErrorRepository repository;
  repository.Start();
  // The first pair is stored, the second is refused because 900 is now taken, and 901 is not
  // reached. Pairs stored before the failure stay; nothing is rolled back.
  EXPECT_THROW(repository.RegisterError(ErrorMap{{900, "a"}, {900, "b"}, {901, "c"}}), TVException);
  EXPECT_EQ(repository.GetErrorMessage(900), "a");
  EXPECT_EQ(repository.GetErrorMessage(901), std::nullopt);
}

TEST(TVErrorRepository, StartEmptiesOnceThenKeepsRegistrations) {
  TVErrorRepository repository;
  // Accepted before the start, but lost when the first Start empties the registry.
  repository.RegisterError(900, "early");
  EXPECT_FALSE(repository.IsStarted());
  repository.Start();
  EXPECT_TRUE(repository.IsStarted());
  EXPECT_EQ(repository.GetErrorMessage(900), std::nullopt);

  // Code 900 is free again after the first Start. The second Start must change nothing, so this
  // text has to survive it.
  repository.RegisterError(900, "late {0}");
  repository.Start();
  EXPECT_EQ(repository.GetErrorMessage(900), "late {0}");
  EXPECT_EQ(repository.GetErrorMessage(900, {"x"}), "late x");
  // An unknown code gives no value even when arguments are passed; it is not an error.
  EXPECT_EQ(repository.FormatErrorMessage(901, {"x"}), std::nullopt);
}

TEST(TVErrorRepository, LookupStartsTheRegistry) {
  TVErrorRepository repository;
  // Start is not called here: a lookup, unlike a registration, starts the registry itself and so
  // finds the core texts.
  EXPECT_EQ(repository.GetErrorMessage(60400008), "Cannot validate response received.");
  EXPECT_TRUE(repository.IsStarted());
  EXPECT_EQ(repository.GetErrorMessage(60400006, {"why"}), "Service SDK sub context cannot be validated. Details: why");
}

}  // namespace
}  // namespace TovelGames::Framework::Core
