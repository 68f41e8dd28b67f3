#include "scene.h"

namespace Uoskeva {

TShowScene::TShowScene(int32_t width, int32_t height) : Front(width, height) {
    Front.Canvas().Damage = &Damage;
}

void TShowScene::Invalidate() {
    RepaintAll = true;
    if (OnInvalidate) OnInvalidate();
}

bool TShowScene::RepaintIfPending() {
    if (!RepaintAll) return false;
    RepaintAll = false;
    if (OnRepaint) OnRepaint();
    return true;
}

std::vector<Sprites::TRect> TShowScene::TakeChanges() {
    if (!RepaintIfPending()) return Damage.Take();
    Damage.Take();
    return {Front.GetRect()};
}

} // namespace Uoskeva
