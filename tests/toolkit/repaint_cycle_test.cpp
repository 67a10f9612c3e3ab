/*
 * Steps through RepaintCycle's states by hand, with no painting: a pass holds repaints back and
 * reports at its end whether one is owed, and a post stays pending until it is taken or run early.
 */
#include "toolkit/repaint_cycle.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

TEST(RepaintCycleTest, ARepaintAskedForDuringThePassIsOwedUntilItEnds) {
  RepaintCycle cycle;
  EXPECT_TRUE(cycle.MayRepaintNow());
  cycle.BeginPass();
  EXPECT_FALSE(cycle.MayRepaintNow());
  EXPECT_FALSE(cycle.MayRepaintNow());
  EXPECT_TRUE(cycle.EndPass()) << "owed once, however often it was asked for";
  // The debt was settled by the last EndPass, so a pass without requests owes nothing.
  cycle.BeginPass();
  EXPECT_FALSE(cycle.EndPass());
  EXPECT_EQ(cycle.CurrentPhase(), RepaintCycle::Phase::Idle);
}

TEST(RepaintCycleTest, PostsAreCoalescedAndAFillRunsAPendingOneEarly) {
  RepaintCycle cycle;
  // True tells the caller to post; false means that a post is already on its way.
  EXPECT_TRUE(cycle.Post());
  EXPECT_FALSE(cycle.Post());
  EXPECT_TRUE(cycle.TakePost());
  EXPECT_FALSE(cycle.TakePost());

  EXPECT_FALSE(cycle.RunPostedEarly()) << "nothing pending";
  EXPECT_TRUE(cycle.Post());
  EXPECT_TRUE(cycle.RunPostedEarly());
  EXPECT_FALSE(cycle.TakePost()) << "the post arrives after the fill and must not wipe it";
}

TEST(RepaintCycleTest, APresentIsAPhaseOfItsOwn) {
  RepaintCycle cycle;
  cycle.BeginPresent();
  EXPECT_EQ(cycle.CurrentPhase(), RepaintCycle::Phase::Presenting);
  // Unlike a paint pass, presenting does not hold a repaint back.
  EXPECT_TRUE(cycle.MayRepaintNow());
  cycle.EndPresent();
  EXPECT_EQ(cycle.CurrentPhase(), RepaintCycle::Phase::Idle);
}

}  // namespace
}  // namespace toolkit
