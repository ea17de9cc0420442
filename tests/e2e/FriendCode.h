#pragma once
// The code of a friend match as the share control hands it over: "Let’s Volquarin! Code: " and six hearts.

#include <string>
#include <utility>

namespace vq::e2e {

/// The letters of a code shared as "Let’s Volquarin! Code: " and six hearts.
inline std::string CodeOf(const std::string& text) {
    static const std::pair<std::string, char> hearts[] = {
        {"\u2764\uFE0F", 'R'}, {"\U0001F49A", 'G'}, {"\U0001F499", 'B'}};
    const std::string head = "Code: ";
    std::size_t at = text.find(head);
    if (at == std::string::npos) return {};
    std::string code;
    for (at += head.size(); at < text.size();) {
        bool found = false;
        for (const auto& [heart, letter] : hearts) {
            if (text.compare(at, heart.size(), heart) == 0) {
                code += letter;
                at += heart.size();
                found = true;
                break;
            }
        }
        if (!found) return {};
    }
    return code;
}

}  // namespace vq::e2e
