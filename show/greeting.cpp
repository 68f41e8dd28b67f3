#include "form.h"

namespace Uoskeva {

// One tick of the greeting's letters.
void TForm1::GreetingStep() {}

// "Voeux": starts the greeting.
void TForm1::Button3Click() {}

// The letters of the greeting, waiting below the scene.
void TForm1::SetUpLetters() {}

} // namespace Uoskeva
