/*
 * Gives the wall clock in whole milliseconds, the default seed SystemRandomSource takes at each
 * Reseed.
 */
#include "seams.h"

namespace kestren {

std::uint64_t ClockMilliseconds()
{
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

} // namespace kestren
