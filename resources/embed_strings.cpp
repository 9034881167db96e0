// Turns the UTF-8 string table (one "id<TAB>text" per line) into a C++ source
// holding each text as GBK bytes, sorted by id. Fails the build on a bad line,
// a repeated id or a character GBK cannot hold.
#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace {

bool ToGbk(const std::string &utf8, std::string &gbk)
{
    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    std::string in = utf8;
    std::string out(in.size() * 2 + 4, '\0');
    char *inPtr = in.data();
    char *outPtr = out.data();
    size_t inLeft = in.size();
    size_t outLeft = out.size();
    const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (rc == static_cast<size_t>(-1) || inLeft != 0)
        return false;
    out.resize(out.size() - outLeft);
    gbk = out;
    return true;
}

std::string CppLiteral(const std::string &bytes)
{
    std::string lit = "\"";
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\' && c != '?') {
            lit += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            lit += buf;
        }
    }
    return lit + "\"";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: embed_strings strings.txt out.cpp\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << argv[1] << ": cannot open\n";
        return 1;
    }
    std::map<int, std::string> texts;
    std::string line;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const auto tab = line.find('\t');
        int id = 0;
        size_t used = 0;
        try {
            id = std::stoi(line.substr(0, tab), &used);
        } catch (...) {
            used = 0;
        }
        if (tab == std::string::npos || used != tab || id <= 0) {
            std::cerr << argv[1] << ":" << lineNo << ": expected id<TAB>text\n";
            return 1;
        }
        std::string gbk;
        if (!ToGbk(line.substr(tab + 1), gbk)) {
            std::cerr << argv[1] << ":" << lineNo << ": not UTF-8 text that GBK can hold\n";
            return 1;
        }
        if (!texts.emplace(id, gbk).second) {
            std::cerr << argv[1] << ":" << lineNo << ": id " << id << " given twice\n";
            return 1;
        }
    }

    std::ostringstream out;
    out << "// Generated from the string table; do not edit.\n"
           "#include \"string_table.h\"\n\n"
           "namespace kestren {\n\nnamespace {\n\n"
           "using namespace std::string_view_literals;\n\n"
           "constexpr StringEntry kEntries[] = {\n";
    for (const auto &[id, text] : texts)
        out << "    {" << id << ", " << CppLiteral(text) << "sv},\n";
    out << "};\n\n} // namespace\n\n"
           "std::span<const StringEntry> StringTable()\n{\n    return kEntries;\n}\n\n"
           "} // namespace kestren\n";

    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file << out.str();
    return file ? 0 : 1;
}
