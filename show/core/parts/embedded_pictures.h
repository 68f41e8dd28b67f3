#pragma once
// The show's pictures as pixels compiled into the program: the source that defines them is
// generated from assets/*.png at build time (assets/embed), so loading one needs no decoder
// and no file, and gives the same pixels on every platform.

#include <cstdint>
#include <span>
#include <string_view>

namespace Uoskeva {

struct TEmbeddedPicture {
    std::string_view Name; // the file's name in assets/, "star1.png"
    int32_t Width = 0;
    int32_t Height = 0;
    const uint32_t* Pixels = nullptr; // 0xffRRGGBB, Width x Height, rows without gaps
};

std::span<const TEmbeddedPicture> EmbeddedPictures();

} // namespace Uoskeva
