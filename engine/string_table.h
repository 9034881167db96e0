#pragma once

#include <span>
#include <string_view>

namespace kestren {

struct StringEntry {
    int id;
    std::string_view text;
};

// Generated at build time from resources/strings.txt, sorted by id.
std::span<const StringEntry> StringTable();

} // namespace kestren
