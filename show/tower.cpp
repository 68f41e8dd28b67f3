#include "form.h"

namespace Uoskeva {

// One tick of the tower's flight.
void TForm1::TowerStep() {}

// One tick of the stars twinkling on the tower.
void TForm1::StarStep() {}

// "Surprise": the tower leaves the background and takes off.
void TForm1::StartSurprise() {}

// "Flashes": the stars on or off.
void TForm1::CheckBox2Click() {}

// The flying tower and its four flames.
void TForm1::SetUpTower() {}

// The twelve stars on the tower.
void TForm1::SetUpStars() {}

} // namespace Uoskeva
