/*
 * Turns a hexagram code into its number, name and texts. A code indexes KingWenOrder, and the
 * number found there indexes ShortNames or, through the id helpers, selects a text for Text to
 * find. Code 1, for example, is row 0, column 1, which gives 24 and the name "Fu".
 */
#include "catalogue.h"

#include "string_table.h"

#include <algorithm>

namespace kestren {

// One row per upper trigram, one column per lower trigram:
// Kun, Zhen, Kan, Dui, Gen, Li, Xun, Qian.
const std::array<std::uint8_t, 64> KingWenOrder{
     2, 24,  7, 19, 15, 36, 46, 11,
    16, 51, 40, 54, 62, 55, 32, 34,
     8,  3, 29, 60, 39, 63, 48,  5,
    45, 17, 47, 58, 31, 49, 28, 43,
    23, 27,  4, 41, 52, 22, 18, 26,
    35, 21, 64, 38, 56, 30, 50, 14,
    20, 42, 59, 61, 53, 37, 57,  9,
    12, 25,  6, 10, 33, 13, 44,  1,
};

const std::array<std::string_view, 65> ShortNames{
    "",
    "Qian", "Kun", "Tun", "Meng", "Xu", "Song", "Shi", "Bi",
    "XiaoXu", "Lu", "Tai", "Fou", "TongRen", "DaYou", "Qian", "Yu",
    "Sui", "Gu", "Lin", "Guan", "ShiHe", "Bi", "Bo", "Fu",
    "WuWang", "DaXu", "Yi", "DaGuo", "Kan", "Li", "Xian", "Heng",
    "Dun", "DaZhuang", "Jin", "MingYi", "JiaRen", "Kui", "Jian", "Jie",
    "Sun", "Yi", "Yang", "Hou", "Cui", "Sheng", "Kun", "Jing",
    "Ge", "Ding", "Zhen", "Gen", "Jian", "GuiMei", "Feng", "Lu",
    "Xun", "Dui", "Huan", "Jie", "ZhongFu", "XiaoGuo", "JiJi", "WeiJi",
};

std::string_view Text(int id)
{
    const auto &table = StringTable();
    // A binary search, which relies on the table being sorted by id. It stops at the first entry
    // not below the id, so a missing id lands on a larger one or the end; the test below catches
    // both.
    const auto found = std::lower_bound(table.begin(), table.end(), id,
                                        [](const StringEntry &e, int key) { return e.id < key; });
    if (found == table.end() || found->id != id)
        return {};
    return found->text;
}

} // namespace kestren
