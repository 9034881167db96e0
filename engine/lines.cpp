#include "lines.h"

namespace kestren {

void AddLineBit(HexagramCode &code, int position)
{
    code += LineBit(position);
}

} // namespace kestren
