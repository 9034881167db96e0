/*
 * Turns the text of a help file into topics made of blocks and spans, or into one error message.
 * Parse checks the size and the first and last lines, then walks the lines between them once,
 * adding to the latest topic and, for a running paragraph, to its latest block. Links are split
 * out line by line, so a link cannot run over a line break. The first error ends the parse with ok
 * still false, and the document may then hold the topics read so far.
 */
#include "helpfile.h"

#include <charconv>
#include <set>

namespace help {

namespace {

constexpr std::string_view kMagic = "KESTREN-HELP 1";
constexpr std::string_view kEnd = "KESTREN-HELP END";
constexpr int kMaxTopic = 999'999;

// Decodes each sequence in order to refuse overlong forms, surrogates and values above 0x10FFFF,
// which the bit masks alone let through. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9, and passes;
// C0 80 gives 0, below the two-byte minimum of 0x80, and fails.
bool ValidUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        unsigned min = 0, cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1, cp = c & 0x1F, min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2, cp = c & 0x0F, min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3, cp = c & 0x07, min = 0x10000;
        } else {
            return false;
        }
        // The last continuation byte sits at i + n, so that index must lie inside the text before
        // the loop reads it.
        if (i + n >= s.size())
            return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

// from_chars stops at the first character that is not part of the number, so the end check refuses
// "12a". It does accept a minus sign, hence the test for out > 0. On failure out may still have
// been changed.
bool ParseNumber(std::string_view s, int &out)
{
    if (s.empty() || s.size() > 6)
        return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && out > 0 && out <= kMaxTopic;
}

std::string_view TrimRight(std::string_view s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Plain text is added to a plain span just before it, so neighbouring pieces end up as one span; a
// link span is never extended.
void AppendText(std::vector<Span> &spans, std::string_view text)
{
    if (text.empty())
        return;
    if (!spans.empty() && spans.back().link == 0)
        spans.back().text += text;
    else
        spans.push_back({std::string(text), 0});
}

std::string Where(std::size_t line)
{
    return "line " + std::to_string(line) + ": ";
}

} // namespace

const Topic *Document::Find(int number) const
{
    for (const Topic &t : topics)
        if (t.number == number)
            return &t;
    return nullptr;
}

// "See [Lines](#12)." becomes the plain span "See ", a span "Lines" with link 12, and the plain
// span ".".
std::vector<Span> ParseSpans(std::string_view line)
{
    std::vector<Span> spans;
    std::size_t i = 0;
    while (i < line.size()) {
        const std::size_t open = line.find('[', i);
        if (open == std::string_view::npos) {
            AppendText(spans, line.substr(i));
            break;
        }
        AppendText(spans, line.substr(i, open - i));
        const std::size_t close = line.find("](", open + 1);
        const std::size_t end = close == std::string_view::npos ? close : line.find(')', close + 2);
        int target = 0;
        const std::string_view shown =
            close == std::string_view::npos ? std::string_view() : line.substr(open + 1, close - open - 1);
        const std::string_view href =
            end == std::string_view::npos ? std::string_view() : line.substr(close + 2, end - close - 2);
        // Shown text that holds a '[' is refused so that the inner bracket gets its own try:
        // "[[a](#3)" gives a plain "[" and then the link "a" to topic 3.
        if (end != std::string_view::npos && !shown.empty() && shown.find('[') == std::string_view::npos &&
            href.size() > 1 && href[0] == '#' && ParseNumber(href.substr(1), target)) {
            spans.push_back({std::string(shown), target});
            i = end + 1;
        } else {
            // Not a link to a topic: shown as it stands, never followed.
            AppendText(spans, line.substr(open, 1));
            i = open + 1;
        }
    }
    return spans;
}

ParseResult Parse(std::string_view text)
{
    ParseResult result;
    if (text.empty()) {
        result.error = "the file is empty";
        return result;
    }
    if (text.size() > kMaxFileSize) {
        result.error = "the file is too large to be a help file";
        return result;
    }
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);

    std::vector<std::string_view> lines;
    // With <=, text that ends in a newline yields one more, empty line; the loop below drops it
    // along with other blank lines at the end, so the closing line is found.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t nl = text.find('\n', start);
        if (nl == std::string_view::npos)
            nl = text.size();
        lines.push_back(TrimRight(text.substr(start, nl - start)));
        start = nl + 1;
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();

    if (lines.empty() || lines.front() != kMagic) {
        result.error = "this is not a help file: its first line must read \"" + std::string(kMagic) + "\"";
        return result;
    }
    if (lines.back() != kEnd || lines.size() < 2) {
        result.error = "the file is cut short: its last line must read \"" + std::string(kEnd) + "\"";
        return result;
    }

    Document &doc = result.document;
    std::set<int> seen;
    bool inParagraph = false; // the last block is a paragraph that goes on
    // The first and last lines are already checked and are left out; lineNo counts from 1 for the
    // messages.
    for (std::size_t n = 1; n + 1 < lines.size(); ++n) {
        const std::string_view line = lines[n];
        const std::size_t lineNo = n + 1;
        if (!ValidUtf8(line)) {
            result.error = Where(lineNo) + "invalid bytes (the file must be UTF-8 text)";
            return result;
        }
        if (line.substr(0, 2) == "==") {
            // In "== 12 Moving" the space is found at 5, so the number is the two characters from
            // index 3. Without a title the search gives npos, and substr then stops at the end of
            // the line, so "== 12" is valid and is titled "Topic 12".
            const std::size_t space = line.find(' ', 3);
            int number = 0;
            if (line.size() < 4 || line[2] != ' ' || !ParseNumber(line.substr(3, space - 3), number)) {
                result.error = Where(lineNo) + "a topic must start with \"== NUMBER TITLE\"";
                return result;
            }
            if (!seen.insert(number).second) {
                result.error = Where(lineNo) + "topic " + std::to_string(number) + " is given twice";
                return result;
            }
            Topic topic;
            topic.number = number;
            if (space != std::string_view::npos)
                topic.title = std::string(line.substr(space + 1));
            if (topic.title.empty())
                topic.title = "Topic " + std::to_string(number);
            doc.topics.push_back(std::move(topic));
            // The new topic has no blocks yet, and the continuation branch below calls
            // blocks.back(), so the flag must be dropped here.
            inParagraph = false;
            continue;
        }
        if (line.empty()) {
            inParagraph = false;
            continue;
        }
        if (doc.topics.empty()) {
            result.error = Where(lineNo) + "text before the first topic";
            return result;
        }
        auto &blocks = doc.topics.back().blocks;
        // TrimRight has already removed trailing spaces, so a bare "##" or "-" does not match and
        // is read as paragraph text.
        if (line.substr(0, 3) == "## ") {
            blocks.push_back({Block::Kind::Heading, ParseSpans(line.substr(3))});
            inParagraph = false;
        } else if (line.substr(0, 2) == "- ") {
            blocks.push_back({Block::Kind::Item, ParseSpans(line.substr(2))});
            inParagraph = false;
        } else if (inParagraph) {
            auto &spans = blocks.back().spans;
            // The line break becomes one space. Links are pushed as they are, while plain text
            // goes through AppendText, so a sentence running over the break stays one span.
            AppendText(spans, " ");
            for (Span &s : ParseSpans(line)) {
                if (s.link)
                    spans.push_back(std::move(s));
                else
                    AppendText(spans, s.text);
            }
        } else {
            // Only a paragraph goes on over several lines; text right after a heading or an item
            // starts a new paragraph.
            blocks.push_back({Block::Kind::Paragraph, ParseSpans(line)});
            inParagraph = true;
        }
    }
    if (doc.topics.empty()) {
        result.error = "the file holds no topic";
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace help
