/*
 * Checks the string table that holds three texts for each of the 64 hexagrams: a one-line hint and
 * two paragraphs. A few texts are compared in full, the set of ids is compared as a whole, and the
 * rest is tested by form: the head and tail of each hint, plain ASCII wording and length limits.
 * Hints carry a Chinese name in GBK, so the expected names are converted from UTF-8 before bytes
 * are compared.
 */
#include "catalogue.h"
#include "string_table.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <set>
#include <string>

namespace kestren {
namespace {

// The number identifies an entry, since names repeat: Qian is both 1 and 15. The Chinese field is
// compared byte for byte after conversion, including ASCII characters such as the < of 44.
struct HintName {
    int n;
    const char *name;
    const char *chinese; // UTF-8 here; the table holds GBK
};

// The name and Chinese name each hint must carry.
const HintName kHintNames[] = {
    {1, "Qian", "乾"},
    {2, "Kun", "坤"},
    {3, "Tun", "屯"},
    {4, "Meng", "蒙"},
    {5, "Xu", "需"},
    {6, "Song", "讼"},
    {7, "Shi", "师"},
    {8, "Bi", "比"},
    {9, "XiaoXu", "小畜"},
    {10, "Lu", "履"},
    {11, "Tai", "泰"},
    {12, "Pi", "否"},
    {13, "TongRen", "同人"},
    {14, "DaYou", "大有"},
    {15, "Qian", "谦"},
    {16, "Yu", "豫"},
    {17, "Sui", "随"},
    {18, "Gu", "蛊"},
    {19, "Lin", "临"},
    {20, "Guan", "观"},
    {21, "ShiHe", "噬嗑"},
    {22, "Bi", "贲"},
    {23, "Bo", "剥"},
    {24, "Fu", "复"},
    {25, "WuWang", "无妄"},
    {26, "DaXu", "大畜"},
    {27, "Yi", "颐"},
    {28, "DaGuo", "大过"},
    {29, "Kan", "坎"},
    {30, "Li", "离"},
    {31, "Xian", "咸"},
    {32, "Heng", "恒"},
    {33, "Dun", "l豚"},
    {34, "DaZhuang", "大壮"},
    {35, "Jin", "晋"},
    {36, "MingYi", "明夷"},
    {37, "JiaRen", "家人"},
    {38, "Kui", "睽"},
    {39, "Jian", "蹇"},
    {40, "Jie", "解"},
    {41, "Sun", "损"},
    {42, "Yi", "益"},
    {43, "Yang", "央"},
    {44, "Gou", "<后"},
    {45, "Cui", "萃"},
    {46, "Sheng", "升"},
    {47, "Kun", "困"},
    {48, "Jing", "井"},
    {49, "Ge", "革"},
    {50, "Ding", "鼎"},
    {51, "Zhen", "震"},
    {52, "Gen", "艮"},
    {53, "Jian", "渐"},
    {54, "GuiMei", "归妹"},
    {55, "Feng", "丰"},
    {56, "Lu", "旅"},
    {57, "Xun", "巽"},
    {58, "Dui", "兑"},
    {59, "Huan", "涣"},
    {60, "Jie", "节"},
    {61, "ZhongFu", "中孚"},
    {62, "XiaoGuo", "小过"},
    {63, "JiJi", "既济"},
    {64, "WeiJi", "未济"}
};

// Twice the input length is ample, as a GBK character takes at most two bytes. iconv lowers ol by
// what it writes: a three-byte character gets a buffer of 6, leaves ol at 4, and the result is cut
// to 2 bytes.
std::string Gbk(const std::string &utf8)
{
    iconv_t cd = iconv_open("GBK", "UTF-8");
    std::string in = utf8, out(utf8.size() * 2, '\0');
    char *ip = in.data(), *op = out.data();
    size_t il = in.size(), ol = out.size();
    const size_t rc = iconv(cd, &ip, &il, &op, &ol);
    iconv_close(cd);
    EXPECT_NE(rc, static_cast<size_t>(-1)) << utf8;
    out.resize(out.size() - ol);
    return out;
}

// Accepts 0x20 to 0x7e, so tabs, line breaks and the lead byte of a GBK character all fail; an
// empty text passes.
bool PlainAscii(std::string_view s)
{
    for (unsigned char c : s)
        if (c < 0x20 || c > 0x7e)
            return false;
    return true;
}

TEST(Texts, QuotedTextsStandAsGiven)
{
    // The \x bytes are the GBK name. A hex escape runs on over any hex digits that follow, so it
    // matters that a backslash or bracket ends each one here.
    EXPECT_EQ(Text(1), " 1) Qian(\xC7\xAC): paternal, heaven, dry, ordering, giving ...");
    EXPECT_EQ(Text(12), "12) Pi(\xB7\xF1): bad, retrogression ...");
    EXPECT_EQ(Text(44), "44) Gou(<\xBA\xF3): copulation, casual encounter, meeting ...");
    EXPECT_EQ(Text(101), "The yang (heaven) power is now at its peak & available to be used. "
                         "Fortune & prosperity will be realised. But hidden in the extreme yang "
                         "is the shadow of the yin. Therefore take heed & be prepared for the "
                         "unexpected & accidental.");
    EXPECT_EQ(Text(201), "A wise person makes himself strong by eliminating all activities which "
                         "are degrading. He makes proper use of his energy.");
}

TEST(Texts, TheTableHoldsExactlyTheThreeTextsOfEachHexagram)
{
    std::set<int> ids;
    for (const auto &e : StringTable())
        ids.insert(e.id);
    std::set<int> expected;
    for (int n = 1; n <= 64; ++n)
        expected.insert({HintId(n), FirstParagraphId(n), SecondParagraphId(n)});
    // Comparing whole sets catches a missing id as well as an extra one. An id outside the table
    // yields an empty text.
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(Text(0), "");
    EXPECT_EQ(Text(65), "");
    EXPECT_EQ(Text(265), "");
}

TEST(Texts, HintsHaveTheirFormAndFitIn88Bytes)
{
    for (const auto &h : kHintNames) {
        const std::string hint(Text(HintId(h.n)));
        char number[4];
        std::snprintf(number, sizeof number, "%2d", h.n);
        const std::string head = std::string(number) + ") " + h.name + "(" + Gbk(h.chinese) + "): ";
        // Hint 37 is the one whose dots follow without a space.
        const std::string tail = h.n == 37 ? "..." : " ...";
        SCOPED_TRACE(h.n);
        EXPECT_EQ(hint.substr(0, head.size()), head);
        // Must be an ASSERT: it guarantees at least one byte between head and tail. Without it the
        // length computed below could wrap around, and back() would be called on an empty string.
        // For hint 1 the head is 14 bytes and the tail 4.
        ASSERT_GT(hint.size(), head.size() + tail.size());
        EXPECT_EQ(hint.substr(hint.size() - tail.size()), tail);
        const std::string words = hint.substr(head.size(), hint.size() - head.size() - tail.size());
        EXPECT_TRUE(PlainAscii(words));
        EXPECT_NE(words.back(), ' ');
        EXPECT_NE(words.find_first_not_of(' '), std::string::npos);
        EXPECT_LE(hint.size(), 88u);
    }
}

TEST(Texts, ParagraphsArePlainAndWithinTheirLengths)
{
    for (int n = 1; n <= 64; ++n) {
        SCOPED_TRACE(n);
        const auto first = Text(FirstParagraphId(n));
        const auto second = Text(SecondParagraphId(n));
        EXPECT_TRUE(PlainAscii(first));
        EXPECT_TRUE(PlainAscii(second));
        // Both limits are inclusive, and as the text is plain ASCII, bytes and characters are the
        // same count.
        EXPECT_GE(first.size(), 125u);
        EXPECT_LE(first.size(), 256u);
        EXPECT_GE(second.size(), 94u);
        EXPECT_LE(second.size(), 238u);
    }
}

} // namespace
} // namespace kestren
