#include "actions_json.h"

#include "core/actions/action_table.h"

namespace Uoskeva::Web {

namespace {

// The table's text is the program's own, but a quote or a backslash in a label would still
// break the list.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::string Keys(const TActionRow& row) {
    std::string keys = "[";
    for (const std::string_view key : row.Keys) {
        if (key.empty()) continue;
        if (keys.size() > 1) keys += ',';
        keys += Quoted(key);
    }
    return keys + ']';
}

std::string Row(const TActionRow& row) {
    const auto flag = [](bool on) { return on ? "true" : "false"; };
    return "{\"id\":" + Quoted(row.Id) + ",\"label\":" + Quoted(row.Label) +
           ",\"section\":" + std::to_string(static_cast<int>(row.Section)) +
           ",\"keys\":" + Keys(row) + ",\"toggle\":" + flag(row.Toggle) +
           ",\"show\":" + flag(row.Run != nullptr) + '}';
}

} // namespace

std::string ActionsJson() {
    std::string json = "[";
    for (const TActionRow& row : ActionTable()) {
        if (json.size() > 1) json += ',';
        json += Row(row);
    }
    return json + ']';
}

} // namespace Uoskeva::Web
