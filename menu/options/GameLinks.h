#pragma once
// The outside pages the menu opens: the game's own pages and the maker's, the privacy policy, the support form
// and the game's download and store pages.

namespace vq::options {

struct GameLinks {
    static constexpr const char* PhotoPage = "https://photos.orvanegames.example/volquarin";
    static constexpr const char* SocialPage = "https://social.orvanegames.example/orvanegames";
    static constexpr const char* PrivacyPolicy = "https://www.orvanegames.example/volquarin/privacy";
    static constexpr const char* SupportForm = "https://www.orvanegames.example/volquarin/support";
    static constexpr const char* DownloadPage = "https://www.orvanegames.example/volquarin/download";
    static constexpr const char* StorePage = "https://store.orvanegames.example/apps/volquarin";
};

}  // namespace vq::options
