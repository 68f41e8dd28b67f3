/*
 * Runs the whole repaint when one is owed and tells a presenter what changed.
 */
#include "scene.h"

#include <sprites/album.h>

namespace Uoskeva {

TShowScene::TShowScene(int32_t width, int32_t height) : Front(width, height) {
    Front.Canvas().Damage = &Damage;
}

bool TShowScene::RepaintIfPending() {
    if (!RepaintAll) return false;
    RepaintAll = false;
    ++Repaints;
    PaintWhole();
    return true;
}

void TShowScene::PaintWhole() {
    if (Album) Album->Paint(Album->GetRect());
}

std::vector<Sprites::TRect> TShowScene::TakeChanges() {
    if (!RepaintIfPending()) return Damage.Take();
    // The full rectangle returned below covers these; left in, they would be reported again next
    // time.
    Damage.Take();
    return {Front.GetRect()};
}

} // namespace Uoskeva
