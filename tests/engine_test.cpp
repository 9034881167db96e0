/*
 * Checks the arithmetic on hexagram codes and the tables that name them. A code runs from 0 to 63,
 * with line p, counted from the bottom, worth 2 to the power p - 1 when it is yang. Expected
 * values come from a second table, closed formulas or cases worked by hand, so that the code under
 * test is not compared with itself.
 */
#include "catalogue.h"
#include "lines.h"
#include "related.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace kestren {
namespace {

// The code of each hexagram 1..64, from the traditional table, kept apart
// from KingWenOrder so each checks the other.
constexpr std::array<int, 65> kCodeOf{
    -1, 63, 0,  17, 34, 23, 58, 2,  16, 55, 59, 7,  56, 61, 47, 4,  8,  25, 38, 3,  48, 41,
    37, 32, 1,  57, 39, 33, 30, 18, 45, 28, 14, 60, 15, 40, 5,  53, 43, 20, 10, 35, 49,
    31, 62, 24, 6,  26, 22, 29, 46, 9,  36, 52, 11, 13, 44, 54, 27, 50, 19, 51, 12, 21, 42};

// One row of the expected rule: whether the line is yang in the main and in the projected
// hexagram, and which value it has in the projected one.
struct LineRule {
    LineValue value;
    bool main_yang;
    bool projected_yang;
    LineValue projected_value;
};

TEST(LineRule, EachValueAtEachPosition)
{
    // The changing values 6 and 9 turn into 7 and 8 of the other kind, while 7 and 8 stay as they
    // are.
    const LineRule rules[] = {
        {6, false, true, 7}, {7, true, true, 7}, {8, false, false, 8}, {9, true, false, 8}};
    for (const auto &r : rules) {
        EXPECT_EQ(ProjectedLineValue(r.value), r.projected_value) << r.value;
        for (int p = 1; p <= 6; ++p) {
            // The rule as the reading applies it: main bit for 7 and 9, projected for 6 and 7.
            HexagramCode main = 0, projected = 0;
            if (r.main_yang)
                AddLineBit(main, p);
            if (ProjectedLineValue(r.value) == 7)
                AddLineBit(projected, p);
            EXPECT_EQ(main, r.main_yang ? 1 << (p - 1) : 0);
            EXPECT_EQ(projected, r.projected_yang ? 1 << (p - 1) : 0);
        }
    }
}

TEST(LineRule, AddLineBitAddsOnePowerOfTwo)
{
    const int expected[] = {1, 2, 4, 8, 16, 32};
    // Collects all six bits in one code as well, to show that adding a line keeps those already
    // there: 1 + 2 + 4 + 8 + 16 + 32 = 63.
    HexagramCode all = 0;
    for (int p = 1; p <= 6; ++p) {
        HexagramCode c = 0;
        AddLineBit(c, p);
        EXPECT_EQ(c, expected[p - 1]);
        AddLineBit(all, p);
    }
    EXPECT_EQ(all, 63);
}

TEST(LineRule, LineTestReadsTheBitOfEachPosition)
{
    // 41 is 101001, top line first: lines 1, 4 and 6 yang.
    const bool yang[] = {true, false, false, true, false, true};
    for (int p = 1; p <= 6; ++p)
        EXPECT_EQ(IsYangLine(41, p), yang[p - 1]) << p;
}

TEST(Catalogue, KingWenOrderIsThePermutationWhoseInverseIsTheTable)
{
    // A set drops duplicates, so 64 members with a lowest of 1 and a highest of 64 mean that each
    // number occurs exactly once.
    std::set<int> numbers(KingWenOrder.begin(), KingWenOrder.end());
    EXPECT_EQ(numbers.size(), 64u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 64);
    // Starts at 1 because entry 0 of kCodeOf is only a -1 filler. For example, number 64 has code
    // 42, and KingWenOrder[42] must lead back to 64.
    for (int n = 1; n <= 64; ++n)
        EXPECT_EQ(KingWenOrder[kCodeOf[n]], n) << n;
}

TEST(Catalogue, OddHexagramsPartnerIsItUpsideDownOrTurnedOver)
{
    for (int n = 1; n <= 63; n += 2) {
        const int code = kCodeOf[n];
        // Number 3 has code 17, which reversed is 34, number 4. Number 1 has code 63, its own
        // reverse, so its partner is the opposite, 0, which is number 2.
        const int partner = ReverseCode(code) == code ? OppositeCode(code) : ReverseCode(code);
        EXPECT_EQ(kCodeOf[n + 1], partner) << n;
    }
}

TEST(Catalogue, NamesOfNotedCodes)
{
    struct Case {
        int code, number;
        const char *name;
    };
    const Case cases[] = {{0, 2, "Kun"},    {63, 1, "Qian"}, {42, 64, "WeiJi"}, {21, 63, "JiJi"},
                          {41, 21, "ShiHe"}, {56, 12, "Fou"}, {62, 44, "Hou"},   {31, 43, "Yang"}};
    for (const auto &c : cases) {
        EXPECT_EQ(KingWenOrder[c.code], c.number);
        EXPECT_EQ(ShortNames[c.number], c.name);
    }
}

TEST(Catalogue, ShortNamesAreShortAsciiAndSharedOnlyWhereTheTableSaysSo)
{
    std::size_t longest = 0;
    std::vector<std::pair<int, int>> shared;
    for (int n = 1; n <= 64; ++n) {
        const auto name = ShortNames[n];
        longest = std::max(longest, name.size());
        EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        })) << n;
        // Starting above n lists each pair once, lower number first, in the same order as the
        // expected list.
        for (int m = n + 1; m <= 64; ++m)
            if (ShortNames[m] == name)
                shared.emplace_back(n, m);
    }
    EXPECT_EQ(longest, 8u);
    const std::vector<std::pair<int, int>> expected{{1, 15},  {2, 47},  {8, 22}, {10, 56},
                                                     {27, 42}, {39, 53}, {40, 60}};
    EXPECT_EQ(shared, expected);
}

TEST(Related, WorkedExample)
{
    // Lines 9, 8, 8, 7, 6, 7 give main 41 and projected 56.
    struct Case {
        HexagramCode (*transform)(HexagramCode);
        int code, number;
    };
    const Case cases[] = {{NuclearCode, 20, 39},
                          {OppositeCode, 22, 48},
                          {ReverseCode, 37, 22},
                          {TrigramInversionCode, 13, 55}};
    for (const auto &c : cases) {
        EXPECT_EQ(c.transform(41), c.code);
        EXPECT_EQ(KingWenOrder[c.transform(41)], c.number);
    }
}

TEST(Related, TransformsAgreeWithTheirClosedForms)
{
    for (int c = 0; c < 64; ++c) {
        EXPECT_EQ(OppositeCode(c), c ^ 63);
        EXPECT_EQ(TrigramInversionCode(c), c / 8 + 8 * (c % 8));
        EXPECT_EQ(NuclearCode(c), (c / 2) % 8 + 8 * ((c / 4) % 8));
        int reversed = 0;
        for (int i = 1; i <= 6; ++i)
            if (c & (1 << (i - 1)))
                reversed += 1 << (6 - i);
        EXPECT_EQ(ReverseCode(c), reversed);
    }
}

TEST(Related, InvolutionsAndFixedPoints)
{
    // The lower three lines fix a palindrome, hence eight of them; 12 is 001100 either way round.
    const std::set<int> palindromes{0, 12, 18, 30, 33, 45, 51, 63};
    // Both trigrams are equal when the code is t + 8t = 9t, so these are the multiples of 9.
    const std::set<int> doubled{0, 9, 18, 27, 36, 45, 54, 63};
    for (int c = 0; c < 64; ++c) {
        EXPECT_EQ(OppositeCode(OppositeCode(c)), c);
        EXPECT_EQ(ReverseCode(ReverseCode(c)), c);
        EXPECT_EQ(TrigramInversionCode(TrigramInversionCode(c)), c);
        EXPECT_NE(OppositeCode(c), c);
        EXPECT_EQ(ReverseCode(c) == c, palindromes.count(c) == 1) << c;
        EXPECT_EQ(TrigramInversionCode(c) == c, doubled.count(c) == 1) << c;
        // Lines 1 and 6 take no part in the nuclear hexagram.
        EXPECT_EQ(NuclearCode(c), NuclearCode(c ^ 1 ^ 32));
    }
    EXPECT_EQ(OppositeCode(0), 63);
    EXPECT_EQ(OppositeCode(63), 0);
    // 42 and 21 lead to each other, so taking the nuclear code twice need not settle; 1 and 32
    // have only an outer line, which is lost.
    const std::pair<int, int> nuclear[] = {{0, 0}, {63, 63}, {42, 21}, {21, 42}, {1, 0}, {32, 0}};
    for (const auto &[from, to] : nuclear)
        EXPECT_EQ(NuclearCode(from), to) << from;
}

// 42 is 101010. Its opposite and its reverse are both 010101, which is 21; its trigrams 2 and 5
// swap to 5 + 16 = 21, and its nuclear trigrams are also 5 and 2.
TEST(Related, EveryModeOfThePresetReadingGivesJiJi)
{
    // Main 42, projected 21: all five buttons pass 21.
    for (auto transform : {NuclearCode, OppositeCode, ReverseCode, TrigramInversionCode})
        EXPECT_EQ(transform(42), 21);
}

} // namespace
} // namespace kestren
