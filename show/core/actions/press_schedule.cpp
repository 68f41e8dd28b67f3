#include "press_schedule.h"

namespace Uoskeva {

void TPressSchedule::RunDue(int64_t nowMs) {
    for (; Next < Presses.size() && Presses[Next].AtMs <= nowMs; ++Next)
        Actions.RunKey(Presses[Next].Key);
}

} // namespace Uoskeva
