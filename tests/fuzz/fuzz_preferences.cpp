// The preferences file: any bytes load as preferences or as a damaged file kept aside; loaded preferences
// save and load again to the same values.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "FuzzSupport.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Debug::SetStderrEnabled(false), true);
    (void)quiet;
    const auto folder = fuzz::FreshFolder("prefs");
    const auto file = folder / "prefs.json";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::PreferenceStore prefs(file);
    // A value set and saved makes the store write all it holds.
    prefs.SetString("fuzz.marker", "1");
    fuzz::Require(prefs.Save(), "loaded preferences save");
    std::ifstream in(file, std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), {});
    engine::PreferenceStore again(file);
    again.SetString("fuzz.marker", "1");
    fuzz::Require(again.Save(), "saved preferences save again");
    std::ifstream in2(file, std::ios::binary);
    fuzz::Require(std::string((std::istreambuf_iterator<char>(in2)), {}) == saved, "saved preferences load the same");
    return 0;
}
