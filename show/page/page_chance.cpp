#include "page_chance.h"

#include "core/parts/launcher.h"

namespace Uoskeva::Web {

TChance TChance::Current() {
    TChance chance;
    chance.Stream = Sprites::RandomStream;
    chance.Cursor = Sprites::StreamCursor;
    chance.StartAngles = StartAngleGenerator();
    return chance;
}

void TChance::PutInUse() const {
    Sprites::RandomStream = Stream;
    Sprites::StreamCursor = Cursor;
    StartAngleGenerator() = StartAngles;
}

} // namespace Uoskeva::Web
