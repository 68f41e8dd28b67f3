// The core's tests run with no toolkit: natively, and compiled by the page's compiler under
// Node. Text comes from the desktop's table, as on the page; zones, the cutting of text, the
// lines' fonts and the sound device are the core's own fallbacks.

#include "builtin_text.h"
#include "core/platform/platform.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    Uoskeva::TPlatform builtIn;
    builtIn.TextAndPictures = CoreTests::MakeBuiltInText();
    Uoskeva::InstallPlatform(std::move(builtIn));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
