#include "form.h"

namespace Uoskeva {

// The launcher: starts rockets and fountains in idle rocket pools, picks its next interval.
void TForm1::Timer2Timer() {}

// The eight rocket pools, sized by draws from the random stream.
void TForm1::CreateRocketPools() {}

} // namespace Uoskeva
