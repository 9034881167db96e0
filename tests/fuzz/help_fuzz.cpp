// libFuzzer target for the help file's parser.
#include "helpfile.h"

#include <cstddef>
#include <cstdint>

// Arbitrary bytes, even none, go through Parse; in an accepted document each topic's number is
// then looked up with Find.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const help::ParseResult r = help::Parse(std::string_view(reinterpret_cast<const char *>(data), size));
    if (r.ok) {
        for (const auto &topic : r.document.topics)
            (void)r.document.Find(topic.number);
    }
    return 0;
}
