/*
 * Draws indices from generators seeded either with a fixed seed or from the clock. The fixed seed
 * is static and would carry over into other tests, so the fixture resets it before and after each
 * one. Indices makes a new generator on each call, so two calls under one seed must agree.
 */
#include "platform/maths/ClockRandom.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace engine {
namespace {

class ClockRandomTest : public ::testing::Test {
protected:
    void SetUp() override { ClockRandom::ResetStatics(); }
    void TearDown() override { ClockRandom::ResetStatics(); }

    static std::vector<std::size_t> Indices(std::size_t count) {
        std::mt19937 generator = ClockRandom::Generator();
        std::vector<std::size_t> drawn;
        for (int i = 0; i < 50; ++i) {
            drawn.push_back(ClockRandom::Index(generator, count));
        }
        return drawn;
    }
};

TEST_F(ClockRandomTest, AFixedSeedRepeatsTheDraws) {
    ClockRandom::seed = 11;
    const std::vector<std::size_t> first = Indices(6);
    EXPECT_EQ(Indices(6), first);
    ClockRandom::seed = 12;
    EXPECT_NE(Indices(6), first);
}

TEST_F(ClockRandomTest, IndicesCoverTheRangeAndNeverPassIt) {
    ClockRandom::seed = 3;
    const std::vector<std::size_t> drawn = Indices(4);
    const std::set<std::size_t> seen(drawn.begin(), drawn.end());
    EXPECT_EQ(seen, (std::set<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(Indices(1), std::vector<std::size_t>(50, 0));
    EXPECT_EQ(Indices(0), std::vector<std::size_t>(50, 0)) << "an empty choice stays at 0";
}

TEST_F(ClockRandomTest, WithoutASeedTheClockSeedsEachGenerator) {
    std::set<unsigned> seeds;
    for (int i = 0; i < 20; ++i) {
        // Readings taken in quick succession may coincide, so only two different seeds among the
        // twenty are required.
        seeds.insert(ClockRandom::Seed());
    }
    EXPECT_GT(seeds.size(), 1u);
}

}  // namespace
}  // namespace engine
