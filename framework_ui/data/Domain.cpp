/*
 * Makes random version 4 GUIDs in text form and joins a photo's plain file name to the persistent
 * data folder.
 */
#include "framework_ui/data/Domain.h"

#include <filesystem>
#include <random>

#include "engine/core/Application.h"
#include "framework_ui/files/SafeFiles.h"

namespace OrvaneGames::Domain {

std::string DomainObject::NewGuid() {
    // Seeded once a thread, so concurrent calls share no generator state and need no lock.
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<unsigned> nibble(0, 15);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) out += '-';
        unsigned v = nibble(generator);
        if (i == 12) v = 4;                 // version 4: random
        // Keeps two random bits below a fixed 8, so the digit is 8, 9, a or b: v = 6 gives 8 | 2,
        // written a.
        if (i == 16) v = 8 | (v & 3);       // the standard variant
        out += hex[v];
    }
    return out;
}

std::string Photo::GetFilePath(const Photo& photo) {
    Data::SafeFiles::RequirePlainFileName(photo.FileName, "Photo file name");
    return (engine::Application::persistentDataPath() / photo.FileName).string();
}

}  // namespace OrvaneGames::Domain
