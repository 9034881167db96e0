/*
 * Checks that a Caster turns random draws into the right reading, in the right order of steps, and
 * with the right odds. Most tests feed it scripted draws, while the random source, display, pauser
 * and messages write to one shared log, so the order across all of them can be compared. LinesOf
 * works back from the two finished codes to line values, since those codes are what a cast leaves
 * behind. The odds are counted exactly over all outcomes, then measured with the real random
 * source.
 */
#include "cast.h"
#include "fakes.h"
#include "headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

namespace kestren {
namespace {

using testing::Log;

// The six line values of a finished reading, recovered from its two codes.
std::array<int, 7> LinesOf(const Reading &r)
{
    // Slot 0 stays zero, so the result compares directly with the tables below, whose first entry
    // is also 0.
    std::array<int, 7> lines{};
    for (int p = 1; p <= 6; ++p) {
        // The two bits fix the value: yang in both is 7, yin in both is 8, yang turning to yin is
        // 9 and yin turning to yang is 6.
        const bool main = IsYangLine(r.MainCode, p), projected = IsYangLine(r.ProjectedCode, p);
        lines[p] = main ? (projected ? 7 : 9) : (projected ? 6 : 8);
    }
    return lines;
}

// The log is declared first because the other members are built on it, and the display comes
// before the reading that draws on it. Each test gets a new fixture and so an empty log, but cases
// looped inside one test share the reading.
class CastTest : public ::testing::Test {
protected:
    Log log;
    testing::RecordingDisplay display{log};
    Reading reading{display};
    testing::RecordingPauser pauser{log};
    testing::RecordingMessages messages{log};

    std::size_t Count(const std::string &entry) const { return std::count(log.begin(), log.end(), entry); }
};

TEST_F(CastTest, CoinDrawsGiveTheirReadings)
{
    struct Case {
        std::vector<int> draws; // three per line, bottom line first
        std::array<int, 7> lines;
        int main, projected;
    };
    auto repeat = [](std::vector<int> three) {
        std::vector<int> all;
        for (int i = 0; i < 6; ++i)
            all.insert(all.end(), three.begin(), three.end());
        return all;
    };
    const Case cases[] = {
        {repeat({1, 1, 1}), {0, 9, 9, 9, 9, 9, 9}, 63, 0},
        {repeat({0, 0, 0}), {0, 6, 6, 6, 6, 6, 6}, 0, 63},
        {repeat({1, 0, 0}), {0, 7, 7, 7, 7, 7, 7}, 63, 63},
        {repeat({1, 1, 0}), {0, 8, 8, 8, 8, 8, 8}, 0, 0},
        {{0, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 1}, {0, 6, 9, 7, 8, 7, 8}, 22, 21},
    };
    for (const auto &c : cases) {
        testing::ScriptedRandom random(log, c.draws);
        // The same reading serves every case, so bits left over from the previous cast would show
        // up as a wrong code here.
        Caster(reading, random, pauser, messages).CastByCoins();
        EXPECT_TRUE(random.Exhausted());
        EXPECT_EQ(LinesOf(reading), c.lines);
        EXPECT_EQ(reading.MainCode, c.main);
        EXPECT_EQ(reading.ProjectedCode, c.projected);
        EXPECT_EQ(display.Tag(Image::GuaImage1), c.main);
        EXPECT_EQ(display.Tag(Image::GuaImage2), c.projected);
    }
}

TEST_F(CastTest, YarrowDrawsGiveTheirReadings)
{
    struct Case {
        std::vector<int> draws;
        std::array<int, 7> lines;
        int main, projected;
    };
    const Case cases[] = {
        {{0, 1, 2, 3, 4, 5}, {0, 6, 9, 8, 7, 8, 7}, 42, 41},
        {{15, 15, 15, 15, 15, 15}, {0, 9, 9, 9, 9, 9, 9}, 63, 0},
        {{0, 0, 0, 0, 0, 0}, {0, 6, 6, 6, 6, 6, 6}, 0, 63},
        {{2, 2, 2, 2, 2, 2}, {0, 8, 8, 8, 8, 8, 8}, 0, 0},
        {{3, 3, 3, 3, 3, 3}, {0, 7, 7, 7, 7, 7, 7}, 63, 63},
    };
    for (const auto &c : cases) {
        testing::ScriptedRandom random(log, c.draws);
        Caster(reading, random, pauser, messages).CastByYarrow();
        EXPECT_TRUE(random.Exhausted());
        EXPECT_EQ(LinesOf(reading), c.lines);
        EXPECT_EQ(reading.MainCode, c.main);
        EXPECT_EQ(reading.ProjectedCode, c.projected);
    }
}

TEST_F(CastTest, CoinCastRunsItsStepsInOrder)
{
    std::vector<int> draws(18, 1);
    // The other five lines stay 9, so the main code is 63 - 1 = 62 and the projected code is 0.
    draws[1] = 0; // line 1: 1, 0, 1 gives 8
    testing::ScriptedRandom random(log, draws);
    Caster(reading, random, pauser, messages).CastByCoins();

    // The first six entries are the set-up before any draw. The coins of a line are all drawn
    // before its figures are shown, and they are blanked only after the pause.
    const Log first_line{"reseed", "clear GuaImage1", "clear GuaImage2", "repaint GuaImage1",
                         "repaint GuaImage2", "repaint window",
                         "draw 2 1", "copy Coin1 YangCoin", "draw 2 0", "copy Coin2 YingCoin",
                         "draw 2 1", "copy Coin3 YangCoin",
                         "show GuaImage1 2", "repaint GuaImage1", "show GuaImage2 2", "repaint GuaImage2",
                         "pause 750",
                         "copy Coin1 BlankImage", "repaint Coin1", "copy Coin2 BlankImage",
                         "repaint Coin2", "copy Coin3 BlankImage", "repaint Coin3"};
    // Stops here if the log is too short, because the iterator range below would run past its end.
    ASSERT_GE(log.size(), first_line.size());
    EXPECT_EQ(Log(log.begin(), log.begin() + first_line.size()), first_line);

    // The closing show numbers add up as one per yang line, two per yin line and one more: 62
    // gives 5 + 2 + 1 = 8, and 0 gives 12 + 1 = 13.
    const Log end{"copy Coin3 BlankImage", "repaint Coin3",
                  "tag GuaImage1 62", "hint GuaImage1", "show GuaImage1 8", "repaint GuaImage1",
                  "tag GuaImage2 0", "hint GuaImage2", "show GuaImage2 13", "repaint GuaImage2",
                  "repaint window", "messages"};
    EXPECT_EQ(Log(log.end() - end.size(), log.end()), end);

    EXPECT_EQ(Count("draw 2 1") + Count("draw 2 0"), 18u);
    EXPECT_EQ(Count("pause 750"), 6u);
    // Six set-up entries, 17 for each line (6 for the draws, 4 for the figures, 1 pause, 6 for
    // blanking) and 10 to finish. An extra or lost step anywhere in the middle changes the total.
    EXPECT_EQ(log.size(), 6u + 6 * 17 + 10);
    EXPECT_EQ(display.hints[Image::GuaImage2], Text(KingWenOrder[0]));
    // The coin spots are blank after the cast.
    for (Image spot : {Image::Coin1, Image::Coin2, Image::Coin3})
        EXPECT_EQ(display.picture[spot], Image::BlankImage);
}

TEST_F(CastTest, YarrowCastRunsItsStepsInOrder)
{
    testing::ScriptedRandom random(log, {0, 1, 2, 3, 4, 5});
    Caster(reading, random, pauser, messages).CastByYarrow();

    const Log first_line{"reseed", "clear GuaImage1", "clear GuaImage2", "repaint GuaImage1",
                         "repaint GuaImage2", "repaint window",
                         "draw 16 0",
                         "show GuaImage1 2", "repaint GuaImage1", "show GuaImage2 1", "repaint GuaImage2",
                         "copy Coin1 Yarrow", "repaint Coin1", "pause 333", "copy Coin1 BlankImage", "repaint Coin1",
                         "copy Coin3 Yarrow", "repaint Coin3", "pause 333", "copy Coin3 BlankImage", "repaint Coin3",
                         "copy Coin2 Yarrow", "repaint Coin2", "pause 333", "copy Coin2 BlankImage", "repaint Coin2",
                         "draw 16 1"};
    ASSERT_GE(log.size(), first_line.size());
    EXPECT_EQ(Log(log.begin(), log.begin() + first_line.size()), first_line);

    const Log end{"tag GuaImage1 42", "hint GuaImage1", "show GuaImage1 10", "repaint GuaImage1",
                  "tag GuaImage2 41", "hint GuaImage2", "show GuaImage2 10", "repaint GuaImage2",
                  "repaint window", "messages"};
    EXPECT_EQ(Log(log.end() - end.size(), log.end()), end);
    EXPECT_EQ(Count("pause 333"), 18u);
    // Each line logs 20 entries: 1 draw, 4 for the figures and 5 for each of the three spots.
    EXPECT_EQ(log.size(), 6u + 6 * 20 + 10);
}

TEST(CastOdds, ExactCountsOverAllOutcomes)
{
    std::map<int, int> coins, yarrow;
    for (int outcome = 0; outcome < 8; ++outcome) {
        int sum = 0;
        // The three bits of the outcome stand for the three coins: outcome 3 is 011, two yang
        // faces and one yin, which sum to 8.
        for (int coin = 0; coin < 3; ++coin)
            sum += (outcome >> coin) & 1 ? kYangFace : kYinFace;
        ++coins[sum];
    }
    for (int r = 0; r < 16; ++r)
        ++yarrow[YarrowTable[r]];
    // Comparing whole maps also shows that no value outside 6 to 9 turns up.
    EXPECT_EQ(coins, (std::map<int, int>{{6, 1}, {7, 3}, {8, 3}, {9, 1}}));
    EXPECT_EQ(yarrow, (std::map<int, int>{{6, 1}, {7, 5}, {8, 7}, {9, 3}}));
}

// The real source, seeded from a clock that steps one millisecond per cast so
// the run is the same every time.
TEST(CastOdds, RealSourceFitsTheStatedOddsByChiSquare)
{
    struct Method {
        void (Caster::*cast)();
        std::array<double, 4> odds; // of 6, 7, 8, 9
    };
    const Method methods[] = {{&Caster::CastByCoins, {1 / 8.0, 3 / 8.0, 3 / 8.0, 1 / 8.0}},
                              {&Caster::CastByYarrow, {1 / 16.0, 5 / 16.0, 7 / 16.0, 3 / 16.0}}};
    // 166,667 casts of six lines make 1,000,002 lines.
    constexpr int kCasts = 1'000'002 / 6;
    for (const auto &m : methods) {
        // Declared inside the loop, so both methods start from the same clock value. The source
        // keeps a reference to it through the lambda.
        std::uint64_t now = 1'766'000'000'000;
        SystemRandomSource random([&now] { return now++; });
        NullDisplay display;
        Reading reading(display);
        NoPause pause;
        NoMessages messages;
        Caster caster(reading, random, pause, messages);
        std::array<double, 4> counts{};
        for (int i = 0; i < kCasts; ++i) {
            (caster.*m.cast)();
            const auto lines = LinesOf(reading);
            for (int p = 1; p <= 6; ++p)
                ++counts[lines[p] - 6];
        }
        const double n = 6.0 * kCasts;
        double chi2 = 0;
        for (int v = 0; v < 4; ++v) {
            const double expected = n * m.odds[v];
            // Each value adds its squared deviation over its expected count; for a coin 6 that
            // count is 1,000,002 / 8 = 125,000.25.
            chi2 += (counts[v] - expected) * (counts[v] - expected) / expected;
        }
        // 3 degrees of freedom; 16.27 is the 0.1% point.
        EXPECT_LT(chi2, 16.27);
    }
}

TEST(CastOdds, RealSourceDrawsStayInRange)
{
    SystemRandomSource random([] { return std::uint64_t{42}; });
    random.Reseed();
    std::array<int, 16> seen{};
    for (int i = 0; i < 10'000; ++i) {
        const int d = random.Draw(16);
        // These must stop the test rather than just report, because the draw is used as an index
        // into the 16 counters.
        ASSERT_GE(d, 0);
        ASSERT_LT(d, 16);
        ++seen[d];
    }
    // With 10,000 draws each value is due about 625 times, so one that never appears points to a
    // broken range, not to chance.
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int c) { return c > 0; }));
}

} // namespace
} // namespace kestren
