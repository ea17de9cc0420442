#pragma once

#include <string>

namespace vq {

/// An emote of the store (an authored data asset; read only).
class EmoteSO {
public:
    struct Data {
        int id = 0;
        bool isFree = false;
        int coinsPrice = 0;
        std::string emoteImg;
    };

    EmoteSO() = default;
    explicit EmoteSO(Data data) : d_(std::move(data)) {}

    int Id() const { return d_.id; }
    bool IsFree() const { return d_.isFree; }
    int CoinsPrice() const { return d_.coinsPrice; }
    const std::string& EmoteImg() const { return d_.emoteImg; }

private:
    Data d_;
};

}  // namespace vq
