// Draws the show's eleven pictures and the program's icon into a folder (by default the current
// one). The drawing is fixed, so running it again writes the same files.

#include "pictures.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Output {
    std::string Name;
    Draw::Picture Picture;
    bool SeeThrough = false;
};

std::vector<Output> DrawAll() {
    std::vector<Output> pictures;
    for (int star = 1; star <= 6; ++star)
        pictures.push_back({"star" + std::to_string(star) + ".png", Draw::DrawSparkStrip(star)});
    pictures.push_back({"star7.png", Draw::DrawBurstStrip(7)});
    pictures.push_back({"star8.png", Draw::DrawBurstStrip(8)});
    pictures.push_back({"tower.png", Draw::DrawTower()});
    pictures.push_back({"flame.png", Draw::DrawFlame()});
    pictures.push_back({"skyline.png", Draw::DrawSkyline()});
    pictures.push_back({"icon.png", Draw::DrawIcon(), true});
    return pictures;
}

} // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    int failures = 0;
    for (const Output& output : DrawAll()) {
        const std::string path = folder + "/" + output.Name;
        const bool saved = output.SeeThrough ? Draw::SaveSeeThrough(output.Picture, path)
                                             : output.Picture.Save(path);
        std::printf("%s %s\n", saved ? "wrote" : "FAILED", path.c_str());
        failures += saved ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}
