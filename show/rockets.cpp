#include "form.h"

namespace Uoskeva {

// One tick of the rocket pools: flight, bursts, sparks fading out.
void TForm1::RocketStep() {}

// "Effacer traces": empties the rocket pools and wipes their traces.
void TForm1::Button2Click() {}

} // namespace Uoskeva
