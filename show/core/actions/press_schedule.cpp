#include "press_schedule.h"

namespace Uoskeva {

std::optional<std::string> TPressSchedule::UnknownKey() const {
    for (const TPress& press : Presses)
        if (!RowForKey(press.Key)) return press.Key;
    return std::nullopt;
}

void TPressSchedule::RunDue(int64_t nowMs) {
    for (; Next < Presses.size() && Presses[Next].AtMs <= nowMs; ++Next)
        Actions.RunKey(Presses[Next].Key);
}

} // namespace Uoskeva
