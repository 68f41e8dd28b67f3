/*
 * Fills the picture holders from pixels compiled into the program, then registers most of them in
 * the album under the names by which the show's parts load them, such as the launcher's "star1".
 * The constructor does the loading, so RegisterCatalogue can rely on any TPictures it is given
 * having been through it.
 */
#include "pictures.h"

#include "embedded_pictures.h"
#include "greeting_text.h"

#include <algorithm>
#include <array>
#include <string>

namespace Uoskeva {
namespace {

// The build compiles in the same files by name and fails when one is missing; a name not
// found would leave its bitmap empty.
void Load(TImage& holder, std::string_view file) {
    // One local holds the list, so both ends of the search belong to the same range and the entry
    // found can still be read below.
    const auto pictures = EmbeddedPictures();
    const auto found = std::find_if(pictures.begin(), pictures.end(),
                                    [&](const TEmbeddedPicture& p) { return p.Name == file; });
    if (found != pictures.end())
        holder.Picture.AssignPixels(found->Pixels, found->Width, found->Height, found->Width);
}

} // namespace

TPictures::TPictures() {
    Load(Image1, "star1.png");
    Load(Image2, "star2.png");
    Load(Image3, "star3.png");
    Load(Image4, "star4.png");
    Load(Image5, "star5.png");
    Load(Image6, "star6.png");
    Load(Image7, "star7.png");
    Load(Image8, "star8.png");
    Load(Image11, "tower.png");
    Load(Image12, "flame.png");
    Load(Image13, "skyline.png");
    // The skyline's purple sky is its key colour, so the painted sky shows above the roofs.
    Image13.Transparent = true;
    Image13.Picture.Transparent = true;
}

void RegisterCatalogue(Sprites::TAlbum& album, const TPictures& pictures,
                       const Sprites::TFont& glyphFont, int32_t towerX, int32_t towerY) {
    using Sprites::clBlack;
    const TImage& tower = pictures.Image11;
    album.AddDecor("DEiffel", tower.Picture, towerX, towerY, tower.Width(), tower.Height());
    // The decor above takes its size from the picture, this toon from fixed numbers: a tower
    // picture of another size needs them changed too.
    album.AddToon("Eiffel", tower.Picture, 1, 1, 1, 89, 229, 0, clBlack);
    album.AddToon("Flamme", pictures.Image12.Picture, 4, 1, 4, 16, 36, 0, clBlack);
    // Only the built-in words are registered here; the user's own get their toons later from
    // AddGreetingLetters, under prefixes such as "Greeting1-".
    album.AddTextToons("Lettres", BuiltInGreeting, glyphFont, GlyphOutlineColor, GlyphBackColor);
    const std::array<const TImage*, 6> sparks = {&pictures.Image1, &pictures.Image2,
                                                 &pictures.Image3, &pictures.Image4,
                                                 &pictures.Image5, &pictures.Image6};
    // Names count from one, the array from zero: k = 0 registers Image1 as "star1", k = 5 Image6
    // as "star6".
    for (size_t k = 0; k < sparks.size(); ++k)
        album.AddToon("star" + std::to_string(k + 1), sparks[k]->Picture, 4, 1, 4, 8, 8, 0,
                      clBlack);
    album.AddToon("star7", pictures.Image7.Picture, 4, 1, 4, 32, 32, 0, clBlack);
    album.AddToon("star8", pictures.Image8.Picture, 4, 1, 4, 32, 32, 0, clBlack);
}

} // namespace Uoskeva
