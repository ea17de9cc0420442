#pragma once

#include <string>

namespace vq {

/// A playable character (an authored data asset; read only). Images are resource paths.
class Character {
public:
    /// The authored values, named as in the data files.
    struct Data {
        int id = 0;
        int attackMagicLimit = 0;
        int commonSpecialMagicLimit = 0;
        int blitzSpecialMagicLimit = 0;
        int attackMagicId = 0;
        int specialMagicId = 0;
        int cupsLimit = 0;
        int price = 0;
        int packPrice = 0;
        int bgId = 0;
        std::string characterName;
        std::string avatarImg;
        std::string portraitImg;
        std::string fullImg;
    };

    Character() = default;
    explicit Character(Data data) : d_(std::move(data)) {}

    int Id() const { return d_.id; }
    int AttackMagicLimit() const { return d_.attackMagicLimit; }
    /// Special-magic charge needed outside Blitz.
    int CommonSpecialMagicLimit() const { return d_.commonSpecialMagicLimit; }
    int BlitzSpecialMagicLimit() const { return d_.blitzSpecialMagicLimit; }
    int AttackMagicId() const { return d_.attackMagicId; }
    int SpecialMagicId() const { return d_.specialMagicId; }
    /// Trophies at which the character opens.
    int CupsLimit() const { return d_.cupsLimit; }
    /// Coins for one play.
    int Price() const { return d_.price; }
    /// Coins for a pack of three plays.
    int PackPrice() const { return d_.packPrice; }
    /// Card background: 1 basic, 2 silver, 3 gold.
    int BgId() const { return d_.bgId; }
    const std::string& CharacterName() const { return d_.characterName; }
    const std::string& AvatarImg() const { return d_.avatarImg; }
    const std::string& PortraitImg() const { return d_.portraitImg; }
    const std::string& FullImg() const { return d_.fullImg; }

private:
    Data d_;
};

}  // namespace vq
