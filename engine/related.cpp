/*
 * Derives related hexagrams from a code in 0..63. The opposite is plain arithmetic; the other
 * three pass a table of source lines to FromSourceLines, which builds the new code line by line.
 */
#include "related.h"

#include <array>

namespace kestren {

namespace {

// For result lines 1..6, the source line each is taken from.
using SourceLines = std::array<int, 6>;
constexpr SourceLines kReverseSource{6, 5, 4, 3, 2, 1};
constexpr SourceLines kTrigramInversionSource{4, 5, 6, 1, 2, 3};
constexpr SourceLines kNuclearSource{2, 3, 4, 3, 4, 5};

HexagramCode FromSourceLines(HexagramCode code, const SourceLines &source)
{
    HexagramCode result = 0;
    for (int line = kFirstLine; line <= kLastLine; ++line) {
        if (IsYangLine(code, source[line - 1]))
            AddLineBit(result, line);
    }
    return result;
}

} // namespace

HexagramCode OppositeCode(HexagramCode code)
{
    // Subtracting from six one-bits borrows nothing, so each line flips: 1 becomes 62.
    return 63 - code;
}

HexagramCode ReverseCode(HexagramCode code)
{
    return FromSourceLines(code, kReverseSource);
}

HexagramCode TrigramInversionCode(HexagramCode code)
{
    return FromSourceLines(code, kTrigramInversionSource);
}

HexagramCode NuclearCode(HexagramCode code)
{
    return FromSourceLines(code, kNuclearSource);
}

} // namespace kestren
