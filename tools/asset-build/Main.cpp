/*
 * Picks one of two builders by the first argument, hands it the other three as they are, and
 * reports failures on the error stream.
 */
#include "Atlas.h"
#include "Sound.h"

#include <iostream>
#include <vector>

int main(int count, char** words) {
    const std::vector<std::string> arguments(words + 1, words + count);
    try {
        if (arguments.size() == 4 && arguments[0] == "atlas") {
            AssetBuild::BuildAtlas(arguments[1], arguments[2], arguments[3]);
        } else if (arguments.size() == 4 && arguments[0] == "sound") {
            AssetBuild::BuildSound(arguments[1], arguments[2], arguments[3]);
        } else {
            std::cerr << "usage: asset-build atlas ASSETS_FOLDER NAME OUTPUT_FOLDER\n"
                         "       asset-build sound SOURCE SOUND_FONT OUTPUT.ogg\n";
            // A wrong command line ends with 2, a failed build with 1.
            return 2;
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
