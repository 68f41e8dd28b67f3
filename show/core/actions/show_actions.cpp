#include "show_actions.h"

namespace Uoskeva {

bool TShowActions::Offered(const TActionRow& row) const {
    return row.Run || OnScreen(row);
}

void TShowActions::Run(const TActionRow& row) {
    if (OnScreen(row))
        Screen->CarryOut(row.Id);
    else if (row.Run)
        row.Run(Steered);
}

bool TShowActions::Run(std::string_view id) {
    const TActionRow* row = RowById(id);
    if (row) Run(*row);
    return row != nullptr;
}

bool TShowActions::RunKey(std::string_view key) {
    const TActionRow* row = RowForKey(key);
    if (row) Run(*row);
    return row != nullptr;
}

bool TShowActions::IsOn(const TActionRow& row) const {
    if (OnScreen(row)) return Screen->IsOn(row.Id);
    return row.IsOn && row.IsOn(Steered);
}

} // namespace Uoskeva
