/*
 * Maps a hexagram code to a related one by flipping or rearranging its lines.
 */
#pragma once

#include "lines.h"

namespace kestren {

HexagramCode OppositeCode(HexagramCode code);
HexagramCode ReverseCode(HexagramCode code);
HexagramCode TrigramInversionCode(HexagramCode code);
HexagramCode NuclearCode(HexagramCode code);

} // namespace kestren
