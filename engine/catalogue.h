#pragma once

#include "lines.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kestren {

// Position in the traditional King Wen sequence, 1..64; the key of names and texts.
using KingWenNumber = std::int32_t;

// Indexed by HexagramCode.
extern const std::array<std::uint8_t, 64> KingWenOrder;

// Indexed by KingWenNumber 1..64; entry 0 is empty. Seven names are shared
// by two numbers each, so nothing is ever looked up by name.
extern const std::array<std::string_view, 65> ShortNames;

// String table ids: hint n, first paragraph 100 + n, second paragraph 200 + n.
constexpr int HintId(KingWenNumber n) { return n; }
constexpr int FirstParagraphId(KingWenNumber n) { return 100 + n; }
constexpr int SecondParagraphId(KingWenNumber n) { return 200 + n; }

// The text of a string table id as stored: ASCII with Chinese characters as
// GBK byte pairs. Empty for an id the table does not hold.
std::string_view Text(int id);

} // namespace kestren
