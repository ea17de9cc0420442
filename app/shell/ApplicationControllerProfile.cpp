// The hub's profile store: the local profile file, saving, and completing profiles of older versions.

#include <filesystem>
#include <fstream>

#include "app/profile/PlayerFile.h"
#include "app/profile/PlayerJson.h"
#include "app/records/TrophyTable.h"
#include "app/shell/ApplicationController.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "services/backend/BackendService.h"

namespace vq {
namespace fs = std::filesystem;

namespace {

/// Writes the bytes to a temporary file beside the target, then renames it over the target, so a crash
/// never leaves half a profile behind.
bool WriteFileAtomically(const fs::path& target, const std::vector<uint8_t>& bytes) {
    fs::path tmp = target;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) return false;
    }
    std::error_code ec;
    fs::rename(tmp, target, ec);
    return !ec;
}

}  // namespace

void ApplicationController::LoadProfileData() {
    LoadingData = true;
    fs::path file(player1DataPath);
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);

    if (fs::exists(file, ec)) {
        auto bytes = engine::ReadWholeFile(file);
        try {
            if (!bytes) throw std::runtime_error("the file cannot be read");
            Player1 = PlayerFile::Read(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
        } catch (const std::exception& e) {
            // Keep the damaged file for inspection and start over; a cloud copy, when there is one, is adopted
            // at the end of the start-up.
            fs::path aside = file;
            aside += ".damaged";
            fs::rename(file, aside, ec);
            engine::Debug::LogError(std::string("The profile file is damaged (") + e.what() + "); kept as " +
                                    aside.string() + ", a new profile is made");
            Player1.reset();
        }
        if (Player1) {
            if (Player1->CharacterId >= 0 && Player1->CharacterId < static_cast<int>(Characters.size()))
                Player1->SetAvatarImg(Characters[static_cast<std::size_t>(Player1->CharacterId)].AvatarImg());
            Player2 = std::make_shared<Player>(*Player1);
            Player2->Name = "Player2";
            return;
        }
    }

    engine::PlayerPrefs::SetInt("useMagic", 1);
    engine::PlayerPrefs::Save();
    Player1 = NewProfile();
    Player2 = std::make_shared<Player>(*Player1);
    Player2->Name = "Player2";
    if (!WriteFileAtomically(file, PlayerFile::Write(*Player1)))
        engine::Debug::LogError("The new profile could not be written to " + file.string());
}

std::shared_ptr<Player> ApplicationController::NewProfile() {
    const std::string name = "Player" + std::to_string(engine::Random::Range(10000, 100000));
    Character basic = Characters.size() > 2 ? Characters[2] : Character();
    auto p = std::make_shared<Player>(name, basic);
    p->OwnedBalls = NewList<int>({0});
    p->OwnedEmotes = NewList<int>({0, 1, 2});
    p->UnlockedCharacters = NewList<int>({0, 1, 2, 3});
    p->Level = 1;
    p->DailyRewardData.Time = platform::DateTime::Today().AddDays(-2);
    p->DailyRewardData.Day = 0;
    p->DailyRewardData.RewardTaken = NewList<bool>({false, false, false, false, false, false, false});
    p->AvailableCharacters = NewDictionary<int, int>();
    Player1 = p;
    InitTrophyRoomData();
    for (std::size_t i = 0; i < Characters.size(); ++i) p->AvailableCharacters->Add(Characters[i].Id(), i < 4 ? 2 : 0);
    p->GameVersion = gameVersion;
    return p;
}

void ApplicationController::SaveProfileData() {
    if (!Player1) return;
    Player1->Version += 1;  // unsigned: wraps to 0 after its maximum
    fs::path file(player1DataPath);
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (!WriteFileAtomically(file, PlayerFile::Write(*Player1)))
        engine::Debug::LogError("The profile could not be saved to " + file.string());
    if (CheckConnectionState()) {
        if (BackendService* backend = BackendService::Instance()) backend->SaveProfile(PlayerJson::ToJson(*Player1));
    }
}

void ApplicationController::InitTrophyRoomData() {
    if (!Player1) return;
    auto items = TrophyTable::Create();
    Player1->TrophyRoomData = std::make_shared<std::vector<TrophyRoomItem>>(items.begin(), items.end());
}

void ApplicationController::CompleteOlderProfile() {
    Player& p = *Player1;
    if (!p.DailyRewardData.RewardTaken) {
        p.DailyRewardData.Time = platform::DateTime::Today().AddDays(-1);
        p.DailyRewardData.Day = 0;
        p.DailyRewardData.RewardTaken = NewList<bool>({false, false, false, false, false, false, false});
    }
    if (!p.TrophyRoomData) InitTrophyRoomData();
    if (!p.AvailableCharacters) {
        p.AvailableCharacters = NewDictionary<int, int>();
        for (auto& c : Characters) p.AvailableCharacters->Add(c.Id(), 0);
    } else if (p.AvailableCharacters->Count() < static_cast<int>(Characters.size())) {
        for (std::size_t i = static_cast<std::size_t>(p.AvailableCharacters->Count()); i < Characters.size(); ++i)
            if (!p.AvailableCharacters->ContainsKey(Characters[i].Id())) p.AvailableCharacters->Add(Characters[i].Id(), 0);
    }
    if (!p.UnlockedCharacters) p.UnlockedCharacters = NewList<int>({0, 1, 2, 3});
    if (!p.FreeUnlockedCharactersReceived) {
        p.FreeUnlockedCharactersReceived = NewList<int>();
        for (std::size_t i = 4; i < Characters.size(); ++i) {
            const Character& c = Characters[i];
            if (c.CupsLimit() > p.Cups) continue;
            p.FreeUnlockedCharactersReceived->push_back(c.Id());
            (*p.AvailableCharacters)[c.Id()] += 1;
        }
    }
}

}  // namespace vq
