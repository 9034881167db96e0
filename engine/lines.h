#pragma once

#include <cstdint>

namespace kestren {

// 6 old yin, 7 young yang, 8 young yin, 9 old yang.
using LineValue = std::int32_t;

// Bit i-1 holds line i (1 = yang); lower trigram = code % 8, upper = code / 8.
using HexagramCode = std::int32_t;

constexpr int kFirstLine = 1;
constexpr int kLastLine = 6;

constexpr std::int32_t LineBit(int position) { return std::int32_t{1} << (position - 1); }

constexpr bool IsYangLine(HexagramCode code, int position)
{
    return (code & LineBit(position)) == LineBit(position);
}

// Adds 2^(position-1); callers only add to a line that is still yin.
void AddLineBit(HexagramCode &code, int position);

// The line of the projected hexagram: a changing line turned over.
constexpr LineValue ProjectedLineValue(LineValue value)
{
    return (value == 6 || value == 7) ? 7 : 8;
}

} // namespace kestren
