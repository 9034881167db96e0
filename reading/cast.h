#pragma once

#include "reading.h"
#include "seams.h"

#include <array>

namespace kestren {

// Residue of one draw from 0..15 to a line value: odds 6:7:8:9 = 1:5:7:3.
extern const std::array<LineValue, 16> YarrowTable;

constexpr int kCoinPauseMs = 750;
constexpr int kYarrowPauseMs = 333;
constexpr int kYangFace = 3;
constexpr int kYinFace = 2;

// Both casting methods, run line by line through the reading with their
// animation, on the thread that calls them.
class Caster {
public:
    Caster(Reading &reading, RandomSource &random, Pauser &pauser, MessageStep &messages)
        : reading_(reading), display_(reading.display()), random_(random), pauser_(pauser),
          messages_(messages)
    {
    }

    void CastByCoins();
    void CastByYarrow();
    void TossCoin(Image spot);

private:
    void EndOfCast();
    void ShowStalks(Image spot);

    Reading &reading_;
    Display &display_;
    RandomSource &random_;
    Pauser &pauser_;
    MessageStep &messages_;
};

} // namespace kestren
