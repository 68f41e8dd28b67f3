// The core's tests run with no toolkit: natively, and compiled by the page's compiler under
// Node. Text comes from the desktop's table, as on the page; zones and the cutting of text
// are the core's own fallbacks.

#include "builtin_text.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    Sprites::InstallPlatformServices(CoreTests::MakeBuiltInText());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
