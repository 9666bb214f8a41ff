/*
 * Builds logger trees from dotted paths and checks names, parents and effective levels. Create
 * returns the logger already known for a path or makes it together with its missing ancestors, so
 * the tests compare addresses to tell a reused logger from a new one. Levels that a logger does
 * not set are looked up through its parents.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "Base/Exception.h"
#include "Source/Framework/Core/Logging/LoggerTree.h"

namespace TovelGames::Framework::Core::Logging {
namespace {

TEST(LoggerTree, PathCreatesOneLoggerPerElementWithoutTheGlobalName) {
  LoggerTree tree;
  Logger& leaf = tree.Create("A.B.C");

  EXPECT_EQ(&leaf, &tree.Create("A.B.C"));
  Logger& middle = tree.Create("A.B");
  EXPECT_EQ(leaf.Parent(), &middle);
  // The first path element, A, hangs directly under the global logger, whose name is left out of
  // the full names.
  EXPECT_EQ(middle.Parent()->Parent(), &tree.Global());
  EXPECT_EQ(leaf.Category(), "C");
  EXPECT_EQ(leaf.FullCategoryName(), "A.B.C");
  EXPECT_EQ(middle.FullCategoryName(), "A.B");
  EXPECT_EQ(middle.Parent()->FullCategoryName(), "A");
  EXPECT_EQ(tree.Global().FullCategoryName(), "Global");
  // Only direct children are listed, so A appears but not B or C.
  EXPECT_EQ(tree.Global().Children(), std::vector<Logger*>{middle.Parent()});
}

TEST(LoggerTree, EmptyLastElementIsRefused) {
  LoggerTree tree;
  try {
    tree.Create("A.B.");
    FAIL() << "no exception";
  } catch (const sys::Exception& e) {
    EXPECT_EQ(e.Message(), "Invalid category. Sub category cannot be empty.");
  }
}

TEST(LoggerTree, LeadingDotDoesNotSplit) {
  LoggerTree tree;
  // Unlike the trailing dot, a dot at the start is part of the name: the path is the single
  // element ".A".
  Logger& logger = tree.Create(".A");
  EXPECT_EQ(logger.Category(), ".A");
  EXPECT_EQ(logger.FullCategoryName(), ".A");
  EXPECT_EQ(logger.Parent(), &tree.Global());
}

TEST(LoggerTree, LoggersWithoutParentAreRootsWithTheirOwnNames) {
  LoggerTree tree;
  // A null parent starts a separate root chain: R has no parent, and S is its child.
  Logger& child = tree.Create("R.S", nullptr);
  ASSERT_NE(child.Parent(), nullptr);
  EXPECT_EQ(child.Parent()->Parent(), nullptr);
  EXPECT_EQ(child.FullCategoryName(), "R.S");
  // Asking R for S reaches the same logger as the whole path did.
  EXPECT_EQ(&tree.Create("S", child.Parent()), &child);
  EXPECT_NE(&tree.Create("R.S"), &child);  // under Global, another chain
}

TEST(LoggerTree, DetachedLoggerKeepsItsNameWholeAndIsInNoMap) {
  LoggerTree tree;
  auto detached = tree.Detached("A.B");
  EXPECT_EQ(detached->FullCategoryName(), "A.B");
  EXPECT_EQ(detached->Parent(), nullptr);
  EXPECT_EQ(detached->Level(), LogLevel::Warn);
  EXPECT_NE(detached->Appender(), nullptr);
  EXPECT_NE(&tree.Create("A.B", nullptr), detached.get());
}

TEST(LoggerTree, LevelIsInheritedFromTheNearestAncestorThatSetsOne) {
  LoggerTree tree;
  Logger& leaf = tree.Create("A.B.C");
  Logger& unrelated = tree.Create("X");
  EXPECT_EQ(leaf.Level(), LogLevel::Warn);

  // The leaf exists already, so a level set two steps above must still reach it.
  tree.Create("A").SetLevel(LogLevel::Debug);
  EXPECT_EQ(leaf.Level(), LogLevel::Debug);
  EXPECT_EQ(unrelated.Level(), LogLevel::Warn);

  leaf.SetLevel(LogLevel::Error);
  EXPECT_EQ(leaf.Level(), LogLevel::Error);
  // An empty level removes the leaf's own one, so it follows A's Debug again and not the default
  // Warn.
  leaf.SetLevel(std::nullopt);
  EXPECT_EQ(leaf.Level(), LogLevel::Debug);
}

TEST(LoggerTree, IsLoggableNeverForOffOrAll) {
  LoggerTree tree;
  Logger& logger = tree.Create("A");
  logger.SetLevel(LogLevel::All);
  EXPECT_FALSE(logger.IsLoggable(LogLevel::Off));
  EXPECT_FALSE(logger.IsLoggable(LogLevel::All));
  EXPECT_TRUE(logger.IsLoggable(LogLevel::Custom));
  logger.SetLevel(LogLevel::Warn);
  EXPECT_TRUE(logger.IsLoggable(LogLevel::Warn));
  EXPECT_FALSE(logger.IsLoggable(LogLevel::Info));
}

TEST(LoggerTree, ConcurrentCreationOfOnePathGivesOneLogger) {
  LoggerTree tree;
  constexpr int kThreads = 8;
  // Sized in advance so that each thread writes its own element and the vector never reallocates
  // meanwhile.
  std::vector<Logger*> results(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&tree, &results, i] {
      // The ten paths share the chain P.Q. The last pass has n = 199, and 199 % 10 = 9, so every
      // thread ends on P.Q.R9.
      for (int n = 0; n < 200; ++n) results[i] = &tree.Create("P.Q.R" + std::to_string(n % 10));
    });
  }
  for (auto& thread : threads) thread.join();
  for (Logger* logger : results) EXPECT_EQ(logger, &tree.Create("P.Q.R9"));
  // The 1600 calls may leave only ten children; a logger made twice in a race would raise the
  // number.
  EXPECT_EQ(tree.Create("P.Q").Children().size(), 10u);
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Logging
