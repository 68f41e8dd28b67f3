#pragma once
// Full screen, zoom and the scale mode as keys and entries of the scene's context menu.

namespace Uoskeva {

class TForm1;

// Also gives every full-screen window the show's keys and the context menu.
void AddViewControls(TForm1& form);

} // namespace Uoskeva
