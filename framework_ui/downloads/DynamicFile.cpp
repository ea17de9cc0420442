/*
 * Takes picture and bytes from the finished download; without a known picture header Texture is
 * null and IsSupported false.
 */
#include "framework_ui/downloads/DynamicFile.h"

namespace OrvaneGames::Core {

void DynamicImage::Load(const WebDownload& download) {
    Texture = download.texture(FileName);
    if (!Texture) {
        IsSupported = false;
        return;
    }
    const std::string& bytes = download.bytes();
    if (bytes.size() >= 3) IsSupported = !(bytes[0] == 'G' && bytes[1] == 'I' && bytes[2] == 'F');
}

}  // namespace OrvaneGames::Core
