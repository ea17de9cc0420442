#pragma once

#include <string>

namespace vq {

/// A ball of the store (an authored data asset; read only).
class BallSO {
public:
    struct Data {
        int id = 0;  ///< 0 is the default ball
        bool isFree = false;
        bool isPremium = false;
        bool isEvent = false;
        int coinsPrice = 0;   ///< coins to buy it
        int cupsPrice = 0;    ///< trophies that open it
        int eventsPrice = 0;  ///< daily events won that open it
        std::string ballImg{};
        std::string ballName{};
    };

    BallSO() = default;
    explicit BallSO(Data data) : d_(std::move(data)) {}

    int Id() const { return d_.id; }
    bool IsFree() const { return d_.isFree; }
    bool IsPremium() const { return d_.isPremium; }
    bool IsEvent() const { return d_.isEvent; }
    int CoinsPrice() const { return d_.coinsPrice; }
    int CupsPrice() const { return d_.cupsPrice; }
    int EventsPrice() const { return d_.eventsPrice; }
    const std::string& BallImg() const { return d_.ballImg; }
    const std::string& BallName() const { return d_.ballName; }

private:
    Data d_;
};

}  // namespace vq
