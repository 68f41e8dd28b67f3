#include "page/link/link_options.h"

#include "core/options/option_table.h"
#include "page/link/quoted_excerpt.h"

#include <sstream>

namespace Uoskeva::Web {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string ReadLinkParameter(const std::string& name, const std::string& value,
                              TShowOptions& options) {
    const TOptionRow* row = OptionNamed(name, TSpelling::Link);
    if (row == nullptr) return "";
    const auto refusal = ReadOption(*row, value, options, TSpelling::Link);
    if (!refusal) return "";
    const std::string quoted = QuotedExcerpt(refusal->Part.value_or(value));
    if (refusal->Takes) return name + " " + refusal->Words + ", not " + quoted;
    return name + " " + quoted + " " + refusal->Words;
}

std::string QueryBytes(const std::string& encoded) {
    std::string bytes;
    for (size_t i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        const int high = c == '%' && i + 2 < encoded.size() ? HexDigit(encoded[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(encoded[i + 2]) : -1;
        if (low >= 0) {
            bytes += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            bytes += c == '+' ? ' ' : c;
        }
    }
    return bytes;
}

TLinkQuery ReadLinkQuery(const std::string& query) {
    TLinkQuery read;
    std::istringstream in(query.starts_with('?') ? query.substr(1) : query);
    for (std::string pair; std::getline(in, pair, '&');) {
        const size_t eq = pair.find('=');
        std::string name = QueryBytes(pair.substr(0, eq));
        if (!OptionNamed(name, TSpelling::Link)) continue;
        std::string value = eq == std::string::npos ? "" : QueryBytes(pair.substr(eq + 1));
        // A rule may set part of what it reads before it refuses the rest (a countdown's time):
        // only a value taken whole reaches the options.
        TShowOptions tried = read.Options;
        std::string refusal = ReadLinkParameter(name, value, tried);
        if (refusal.empty()) {
            read.Options = std::move(tried);
            read.Taken.emplace_back(std::move(name), std::move(value));
        } else {
            read.Refused.push_back(std::move(refusal));
        }
    }
    return read;
}

std::string SharedLines(const std::string& query) {
    std::string shared;
    for (const auto& [name, value] : SharedParameters(ReadLinkQuery(query).Options))
        shared += name + "\t" + value + "\n";
    return shared;
}

} // namespace Uoskeva::Web
