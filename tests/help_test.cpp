/*
 * Tests the help parser in two ways. Small texts built in the code pin down which input is
 * refused, with what reason, and how accepted text becomes topics, blocks, spans and links. The
 * program's real help file is then parsed once for a whole suite and compared with the catalogue's
 * hints, hexagram order and line values, so that help text and program cannot drift apart
 * unnoticed.
 */
#include "catalogue.h"
#include "helpfile.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace help {
namespace {

std::string Wrap(const std::string &body)
{
    return "KESTREN-HELP 1\n" + body + "KESTREN-HELP END\n";
}

TEST(HelpParser, BadFilesAreRefusedWithAReason)
{
    struct Case {
        const char *what;
        std::string text;
        const char *reason; // a piece of the message
    };
    // The byte cases each break UTF-8 differently: C3 without a continuation byte, C0 AF as a
    // two-byte form of a slash, ED A0 80 for a surrogate, and E4 B8 lacking its third byte.
    // 99999999999 does not fit a 32-bit int. The last text is one byte over the limit and has no
    // valid first line either, so its reason shows that the size is checked first.
    const Case cases[] = {
        {"empty", "", "empty"},
        {"not the format", "<html><script>alert(1)</script></html>\n", "not a help file"},
        {"only the first line", "KESTREN-HELP 1\n", "cut short"},
        {"truncated", "KESTREN-HELP 1\n== 1 Main\nSome text that stops", "cut short"},
        {"invalid bytes", Wrap("== 1 Main\nbad \xC3\x28 byte\n"), "line 3: invalid bytes"},
        {"overlong encoding", Wrap("== 1 Main\n\xC0\xAF\n"), "invalid bytes"},
        {"surrogate", Wrap("== 1 Main\n\xED\xA0\x80\n"), "invalid bytes"},
        {"cut sequence", Wrap("== 1 Main\nend \xE4\xB8\n"), "invalid bytes"},
        {"text before a topic", Wrap("stray\n== 1 Main\n"), "line 2: text before the first topic"},
        {"bad topic number", Wrap("== x Main\n"), "line 2: a topic must start"},
        {"zero topic", Wrap("== 0 Main\n"), "a topic must start"},
        {"huge topic number", Wrap("== 99999999999 Main\n"), "a topic must start"},
        {"topic twice", Wrap("== 1 A\ntext\n== 1 B\n"), "line 4: topic 1 is given twice"},
        {"no topic", Wrap(""), "no topic"},
        {"no end marker", "KESTREN-HELP 1\n== 1 Main\ntext\n", "cut short"},
        {"too large", std::string(kMaxFileSize + 1, 'a'), "too large"},
    };
    for (const auto &c : cases) {
        const ParseResult r = Parse(c.text);
        EXPECT_FALSE(r.ok) << c.what;
        // Only a piece of the message is compared, so the wording around it may change.
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.what << ": " << r.error;
    }
}

TEST(HelpParser, TopicsBlocksAndLinks)
{
    // The two text lines form one paragraph, which the blank line ends. The last topic line ends
    // in CR LF, yet its title must come out as plain "Main".
    const ParseResult r = Parse(Wrap("== 10064 64 WeiJi (\xE6\x9C\xAA\xE6\xB5\x8E)\n"
                                     "First line\n"
                                     "joins the second, see [Kun](#10002).\n"
                                     "\n"
                                     "## The image\n"
                                     "- Line 1 [open](http://example.org) [x](#abc) [y](#0) [z](#7 [w\n"
                                     "== 1 Main\r\n"));
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.document.topics.size(), 2u);
    const Topic *t = r.document.Find(10064);
    ASSERT_NE(t, nullptr);
    // Only the first number is the topic's own; the 64 after it belongs to the title.
    EXPECT_EQ(t->title, "64 WeiJi (\xE6\x9C\xAA\xE6\xB5\x8E)");
    ASSERT_EQ(t->blocks.size(), 3u);
    EXPECT_EQ(t->blocks[0].kind, Block::Kind::Paragraph);
    // Text before the link, the link itself and the full stop after it.
    ASSERT_EQ(t->blocks[0].spans.size(), 3u);
    EXPECT_EQ(t->blocks[0].spans[0].text, "First line joins the second, see ");
    EXPECT_EQ(t->blocks[0].spans[1].text, "Kun");
    EXPECT_EQ(t->blocks[0].spans[1].link, 10002);
    EXPECT_EQ(t->blocks[1].kind, Block::Kind::Heading);
    EXPECT_EQ(t->blocks[2].kind, Block::Kind::Item);
    // Anything but a link to a topic stays text and leads nowhere.
    ASSERT_EQ(t->blocks[2].spans.size(), 1u);
    EXPECT_EQ(t->blocks[2].spans[0].link, 0);
    EXPECT_EQ(t->blocks[2].spans[0].text, "Line 1 [open](http://example.org) [x](#abc) [y](#0) [z](#7 [w");
    EXPECT_EQ(r.document.Find(1)->title, "Main");
    EXPECT_EQ(r.document.Find(2), nullptr);
}

// The parser survives every input the fuzzer found interesting.
TEST(HelpParser, FuzzCorpusParsesWithoutHarm)
{
    int files = 0;
    for (const auto &entry : std::filesystem::directory_iterator(KESTREN_FUZZ_CORPUS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const ParseResult r = Parse(bytes.str());
        // Either outcome is fine, but a refusal must carry a message.
        EXPECT_TRUE(r.ok || !r.error.empty()) << entry.path();
        ++files;
    }
    // Without this an empty corpus folder would pass with nothing tested.
    EXPECT_GT(files, 0);
}

// Shares one parse of the real file among its tests, as SetUpTestSuite runs once before the first
// of them. If the file cannot be opened, Parse gets an empty text and refuses it, so each test
// asserts parsed.ok before it touches the document.
class TheHelpFile : public ::testing::Test {
protected:
    static ParseResult parsed;
    static void SetUpTestSuite()
    {
        std::ifstream in(KESTREN_HELP_FILE, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        parsed = Parse(bytes.str());
    }

    // Joins the title and all spans with spaces, for searching and counting. A phrase that a link
    // cuts in two gets extra spaces and is no longer found as written.
    static std::string Plain(const Topic &t)
    {
        std::string text = t.title;
        for (const auto &b : t.blocks)
            for (const auto &s : b.spans)
                text += " " + s.text;
        return text;
    }
};
ParseResult TheHelpFile::parsed;

long Words(const std::string &text)
{
    // Counts runs of ASCII letters, so digits and Chinese characters add nothing, while "Wen's"
    // counts as two.
    static const std::regex word("[A-Za-z]+");
    return std::distance(std::sregex_iterator(text.begin(), text.end(), word), std::sregex_iterator());
}

std::string Utf8FromGbk(std::string_view gbk)
{
    iconv_t cd = iconv_open("UTF-8", "GBK");
    // iconv needs a writable input pointer, hence the copy. A two-byte GBK character usually
    // becomes three bytes in UTF-8, so twice the input size leaves room.
    std::string in(gbk), out(gbk.size() * 2 + 4, '\0');
    char *ip = in.data(), *op = out.data();
    size_t il = in.size(), ol = out.size();
    iconv(cd, &ip, &il, &op, &ol);
    iconv_close(cd);
    // ol is now the unused space. Two letters and one Chinese character are 4 bytes in and 12
    // reserved; 5 get written, 7 remain, and the result is cut to 5.
    out.resize(out.size() - ol);
    return out;
}

TEST_F(TheHelpFile, HoldsThe65TopicsAllReachableFromTheContents)
{
    ASSERT_TRUE(parsed.ok) << parsed.error;
    std::set<int> numbers, linked;
    for (const Topic &t : parsed.document.topics) {
        numbers.insert(t.number);
        for (const auto &b : t.blocks)
            for (const auto &s : b.spans)
                if (s.link) {
                    linked.insert(s.link);
                    EXPECT_NE(parsed.document.Find(s.link), nullptr) << t.number << " links to " << s.link;
                }
    }
    std::set<int> expected{1};
    for (int n = 1; n <= 64; ++n)
        expected.insert(10000 + n);
    // Comparing whole sets catches missing topics and surplus ones alike.
    EXPECT_EQ(numbers, expected);

    // The main topic lists every hexagram topic.
    std::set<int> fromMain;
    for (const auto &b : parsed.document.Find(1)->blocks)
        for (const auto &s : b.spans)
            if (s.link)
                fromMain.insert(s.link);
    // The contents must link to exactly the 64 hexagrams, so a link from topic 1 to itself would
    // fail too.
    expected.erase(1);
    EXPECT_EQ(fromMain, expected);
}

TEST_F(TheHelpFile, EveryHexagramTopicNamesItsHexagramAndHasRealContent)
{
    ASSERT_TRUE(parsed.ok) << parsed.error;
    // Captures number, name and Chinese name from the start of a hint. The hint is converted first
    // because the catalogue holds GBK and the help file UTF-8.
    const std::regex hint(R"(^ ?(\d+)\) (\w+)\((.+)\): )");
    for (int n = 1; n <= 64; ++n) {
        SCOPED_TRACE(n);
        const Topic *t = parsed.document.Find(10000 + n);
        ASSERT_NE(t, nullptr);
        // Its number, the hint's name and the Chinese name.
        const std::string hintText = Utf8FromGbk(kestren::Text(n));
        // The matches point into hintText, which is why that is a named variable and not a
        // temporary.
        std::smatch m;
        ASSERT_TRUE(std::regex_search(hintText, m, hint));
        // rfind with position 0 tests for a prefix: a hint that starts "64) WeiJi(" needs a title
        // that starts "64 WeiJi (", followed by the same Chinese name.
        EXPECT_EQ(t->title.rfind(std::to_string(n) + " " + m[2].str() + " (" + m[3].str() + ")", 0), 0u) << t->title;
        const std::string text = Plain(*t);
        for (const char *section : {"The trigrams", "The judgement", "The image", "The changing lines"})
            EXPECT_NE(text.find(section), std::string::npos) << section;
        for (int line = 1; line <= 6; ++line)
            EXPECT_NE(text.find("Line " + std::to_string(line)), std::string::npos) << line;
        EXPECT_GE(Words(text), 350);
    }
    EXPECT_GE(Words(Plain(*parsed.document.Find(1))), 1000);
}

TEST_F(TheHelpFile, EachChangingLineNamesTheValueItHasInItsHexagram)
{
    ASSERT_TRUE(parsed.ok) << parsed.error;
    int checked = 0;
    for (int code = 0; code < 64; ++code) {
        // Topics are numbered by hexagram, the line values by code, and this table leads from one
        // to the other. Code 42, for example, is hexagram 64.
        const int n = kestren::KingWenOrder[code];
        const Topic *t = parsed.document.Find(10000 + n);
        ASSERT_NE(t, nullptr);
        for (const auto &b : t->blocks) {
            if (b.kind != Block::Kind::Item || b.spans.empty() || b.spans[0].text.rfind("Line ", 0) != 0)
                continue;
            // The digit right after "Line ". If the text ends there, index 5 is the string's
            // terminating zero, which falls outside 1 to 6 and is skipped.
            const int line = b.spans[0].text[5] - '0';
            if (line < 1 || line > 6)
                continue;
            const bool yang = kestren::IsYangLine(code, line);
            const std::string &text = b.spans[0].text;
            EXPECT_NE(text.find(yang ? "9" : "6"), std::string::npos) << n << " line " << line;
            EXPECT_EQ(text.find(yang ? "value 6" : "value 9"), std::string::npos) << n << " line " << line;
            ++checked;
        }
    }
    // Items that do not look like a line entry are skipped above, so the total proves that all six
    // lines of each hexagram were really checked.
    EXPECT_EQ(checked, 64 * 6);
}

} // namespace
} // namespace help
