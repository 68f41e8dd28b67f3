#pragma once
// Text from the table the desktop build makes (show/page/text/): the show's own words drawn as
// Qt draws them, with no toolkit at run time. The core's tests draw with it on every compiler,
// as the page does; a text the table lacks measures as nothing and draws nothing.

#include <sprites/services.h>

#include <memory>

namespace CoreTests {

std::unique_ptr<Sprites::TPlatformServices> MakeBuiltInText();

} // namespace CoreTests
