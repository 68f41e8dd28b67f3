#pragma once
// A link's parameters: the show's options spelled as a query, read by the rows of the table
// of options. A bad one is refused with one short line, so the page can show it and go on
// with the default.

#include "core/options/show_options.h"

#include <string>
#include <utility>
#include <vector>

namespace Uoskeva::Web {

// Reads one parameter into `options`; the line that refuses it ("speed takes a whole number
// from 0 to 16, not "20""), or "" when it was taken. Names the page does not know are not
// the show's and are left alone (""). A zone must be one the installed time zones know.
std::string ReadLinkParameter(const std::string& name, const std::string& value,
                              TShowOptions& options);

// A value as the query writes it ("%C3%89T%C3%89+2027"), in the bytes it stands for; these
// need not be UTF-8, which the rules then say.
std::string QueryBytes(const std::string& encoded);

// A link's query as the address bar holds it ("?speed=9&greeting=BONNE+ANN%C3%89E"), read
// once: the show's parameters with good values, in their order and decoded, the line that
// refuses each bad one, and the options the good ones set, of a parameter given twice its last
// good value. Parameters that are not the show's (a site's tracking tags) are left alone.
struct TLinkQuery {
    std::vector<std::pair<std::string, std::string>> Taken;
    std::vector<std::string> Refused;
    TShowOptions Options;
};
TLinkQuery ReadLinkQuery(const std::string& query);

// The query of the show as it is set, read back as the link "Share…" gives: "name\tvalue"
// lines of what differs from the show's defaults.
std::string SharedLines(const std::string& query);

} // namespace Uoskeva::Web
