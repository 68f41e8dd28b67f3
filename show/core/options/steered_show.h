#pragma once
// What the options and the show's own rows of the table of actions steer: one show with its
// sound and its countdown.

namespace Uoskeva {

class TShow;
class TShowSound;
class TCountdownShow;

struct TSteeredShow {
    TShow& Show;
    TShowSound& Sound;
    TCountdownShow& Countdown;
};

} // namespace Uoskeva
