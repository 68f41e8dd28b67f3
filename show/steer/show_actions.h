#pragma once
// The bar's controls as keys and entries of the scene's context menu.

namespace Uoskeva {

class TForm1;

// Each key and entry drives the control itself, as a click would: the bar shows the new
// state and the control's own handler runs.
void AddShowControls(TForm1& form);

} // namespace Uoskeva
