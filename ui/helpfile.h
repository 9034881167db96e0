#pragma once

// The help file's format, read with nothing but the standard library so the
// parser can be fuzzed on its own. A file is UTF-8 text:
//
//   KESTREN-HELP 1            first line
//   == NUMBER TITLE           starts a topic
//   ## Heading                a heading inside a topic
//   - text                    a list item
//   other lines               paragraph text; a blank line ends a paragraph
//   [shown text](#NUMBER)     a link to another topic
//   KESTREN-HELP END          last line, so a cut-off file is known as one
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace help {

struct Span {
    std::string text;
    int link = 0; // the topic a link leads to; 0 for plain text
};

struct Block {
    enum class Kind { Paragraph, Heading, Item };
    Kind kind = Kind::Paragraph;
    std::vector<Span> spans;
};

struct Topic {
    int number = 0;
    std::string title;
    std::vector<Block> blocks;
};

struct Document {
    std::vector<Topic> topics; // in file order
    const Topic *Find(int number) const;
};

struct ParseResult {
    bool ok = false;
    Document document;
    std::string error; // what is wrong, with its line number
};

// Files larger than this are refused unread.
constexpr std::size_t kMaxFileSize = 16 * 1024 * 1024;

ParseResult Parse(std::string_view text);

// The spans of one line of text, links split out.
std::vector<Span> ParseSpans(std::string_view line);

} // namespace help
