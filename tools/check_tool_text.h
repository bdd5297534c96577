#pragma once
// What the check tools share in reading their input lines and echoing them in error lines.

#include <string>
#include <string_view>
#include <vector>

namespace CheckTool {

// The words of a line, separated by blanks and tabs.
inline std::vector<std::string_view> Tokens(std::string_view line)
{
    std::vector<std::string_view> t;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start)
            t.push_back(line.substr(start, i - start));
    }
    return t;
}

// A word as it may be echoed in an error line: printable ASCII only, 40 characters at most.
inline std::string Shown(std::string_view token)
{
    std::string s(token.substr(0, 40));
    for (char &c : s)
        if (c < 0x20 || c > 0x7e)
            c = '?';
    return token.size() > 40 ? s + "..." : s;
}

} // namespace CheckTool
