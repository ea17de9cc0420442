/*
 * Loads the profile from one file at start-up and writes it back durably, replacing what cannot be
 * used. In LoadProfileData, reading problems become exceptions that are caught on the spot; the
 * file is then moved aside and a new profile takes its place. SaveProfileData and the creation of
 * a new profile share WriteFile, whose steps must stay in the order write, flush, rename, flush
 * folder. Disk errors during a write are logged and reported by the return value.
 */
#include "app/profile/ProfileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/profile/PlayerFile.h"
#include "app/profile/PlayerJson.h"
#include "app/profile/ProfileFileError.h"
#include "app/records/TrophyTable.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/files/SafeFile.h"

namespace vq {
namespace {

constexpr int DefaultCharacterIndex = 2;
constexpr int BasicCharacters = 4;

// Writes all bytes to a fresh file and flushes them to storage; false with errno set on failure.
bool WriteDurably(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than offered, so the loop goes on from the count done so far:
        // if 600 of 1000 bytes were taken, the next call offers the last 400.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            // close may overwrite errno, which WriteFile reads for its message.
            int saved = errno;
            ::close(fd);
            errno = saved;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    // Without this flush, a power loss after the rename could leave the profile's name on a file
    // whose contents never reached storage.
    if (::fsync(fd) != 0) {
        int saved = errno;
        ::close(fd);
        errno = saved;
        return false;
    }
    return ::close(fd) == 0;
}

// Flushes the folder entry, so that the rename itself survives a power loss. Failure is ignored,
// since the new file is already in place by then.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

ProfileStore::ProfileStore() : ProfileStore(engine::Application::persistentDataPath()) {}

ProfileStore::ProfileStore(std::filesystem::path dataFolder) : path_(std::move(dataFolder) / "Data" / "Player1.txt") {}

ProfileStore::Loaded ProfileStore::LoadProfileData(const std::vector<Character>& characters, const std::string& gameVersion) {
    // Checked before any file work, because both NewProfile and RestoreAvatar take the entry at
    // index 2.
    if (characters.size() <= DefaultCharacterIndex) throw std::invalid_argument("ProfileStore: the character table is too short");
    std::error_code ec;
    std::filesystem::create_directories(path_.parent_path(), ec);
    if (ec) engine::Debug::LogError("Profile folder " + path_.parent_path().string() + " could not be created: " + ec.message());

    Loaded result;
    if (std::filesystem::exists(path_, ec)) {
        try {
            auto size = std::filesystem::file_size(path_);
            if (size > MaxFileBytes) throw ProfileFileError("file of " + std::to_string(size) + " bytes is too large");
            std::ifstream in(path_, std::ios::binary);
            std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
            // A failed open sets the fail bit without the end-of-file bit, so it ends up here.
            if (!in && !in.eof()) throw ProfileFileError("the file could not be read");
            result.Player1 = PlayerFile::Read(bytes);
        } catch (const std::exception& e) {
            KeepAside(e.what());
        }
    }
    if (result.Player1) {
        RestoreAvatar(*result.Player1, characters);
    } else {
        result.Player1 = NewProfile(characters, gameVersion);
        result.Created = true;
        // WriteFile is called directly, so Version is not raised and nothing is uploaded. A failed
        // write is only logged; the new profile is still returned.
        WriteFile(*result.Player1);
    }
    result.Player2 = std::make_shared<Player>(*result.Player1);
    result.Player2->Name = "Player2";
    return result;
}

std::shared_ptr<Player> ProfileStore::NewProfile(const std::vector<Character>& characters, const std::string& gameVersion) {
    engine::PlayerPrefs::SetInt("useMagic", 1);
    engine::PlayerPrefs::Save();
    auto p = std::make_shared<Player>("Player" + std::to_string(engine::Random::Range(10000, 100000)),
                                      characters[DefaultCharacterIndex]);
    p->OwnedBalls = NewList<int>({0});
    p->OwnedEmotes = NewList<int>({0, 1, 2});
    p->UnlockedCharacters = NewList<int>({0, 1, 2, 3});
    p->Level = 1;
    p->DailyRewardData.Time = platform::DateTime::Today().AddDays(-2);
    p->DailyRewardData.Day = 0;
    p->DailyRewardData.RewardTaken = std::make_shared<std::vector<bool>>(7, false);
    p->AvailableCharacters = NewDictionary<int, int>();
    InitTrophyRoomData(*p);
    // With six characters, those at indices 0 to 3 start with 2 plays and those at 4 and 5 with 0.
    for (size_t i = 0; i < characters.size(); ++i)
        p->AvailableCharacters->Add(characters[i].Id(), i < BasicCharacters ? 2 : 0);
    p->GameVersion = gameVersion;
    return p;
}

// The version goes up before either form is made, so the file and the uploaded JSON carry the same
// number. The upload does not depend on the local write having succeeded.
bool ProfileStore::SaveProfileData(Player& player, const std::function<void(const std::string& json)>& uploadCloud) {
    ++player.Version;  // wraps to 0 after its maximum
    bool written = WriteFile(player);
    if (CheckConnectionState() && uploadCloud) uploadCloud(PlayerJson::ToJson(player));
    return written;
}

bool ProfileStore::WriteFile(const Player& player) {
    std::error_code ec;
    // An error here needs no check of its own: opening the temporary file then fails and is
    // reported.
    std::filesystem::create_directories(path_.parent_path(), ec);
    const std::filesystem::path temp = engine::TemporaryFileFor(path_);
    if (!WriteDurably(temp, PlayerFile::Write(player))) {
        engine::Debug::LogError("Profile could not be saved to " + temp.string() + ": " + std::strerror(errno));
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, path_, ec);
    if (ec) {
        engine::Debug::LogError("Profile could not be saved to " + path_.string() + ": " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    SyncFolder(path_.parent_path());
    return true;
}

void ProfileStore::KeepAside(const std::string& reason) {
    std::filesystem::path aside = path_;
    aside += ".unreadable-" + platform::DateTime::UtcNow().ToString("yyyyMMdd'T'HHmmss'Z'");
    std::error_code ec;
    // rename would silently replace a file of the same name, and the stamp only resolves seconds,
    // so a second file within one second ends in -2 and the next in -3.
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
        aside = path_;
        aside += ".unreadable-" + platform::DateTime::UtcNow().ToString("yyyyMMdd'T'HHmmss'Z'") + "-" + std::to_string(n);
    }
    std::filesystem::rename(path_, aside, ec);
    engine::Debug::LogError("Profile " + path_.string() + " could not be read (" + reason + "); kept as " +
                            (ec ? std::string("it was (could not be moved: ") + ec.message() + ")" : aside.filename().string()) +
                            "; a new profile is created");
}

bool ProfileStore::CheckConnectionState() {
    auto r = engine::Application::internetReachability();
    return r == engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
           r == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

void ProfileStore::InitTrophyRoomData(Player& player) {
    // A new list is assigned before it is filled, so a PublicProfile that shares the old list
    // keeps its contents.
    player.TrophyRoomData = NewList<TrophyRoomItem>();
    *player.TrophyRoomData = TrophyTable::Create();
}

void ProfileStore::CompleteOlderProfile(Player& p, const std::vector<Character>& characters) {
    if (!p.DailyRewardData.RewardTaken) {
        p.DailyRewardData.Time = platform::DateTime::Today().AddDays(-1);
        p.DailyRewardData.Day = 0;
        p.DailyRewardData.RewardTaken = std::make_shared<std::vector<bool>>(7, false);
    }
    if (!p.TrophyRoomData) InitTrophyRoomData(p);
    if (!p.AvailableCharacters) p.AvailableCharacters = NewDictionary<int, int>();
    // Every character gets an entry; ids already present keep their plays, whatever their order.
    for (const Character& c : characters)
        if (!p.AvailableCharacters->ContainsKey(c.Id())) p.AvailableCharacters->Add(c.Id(), 0);
    if (!p.UnlockedCharacters) p.UnlockedCharacters = NewList<int>({0, 1, 2, 3});
    // A null list means the free plays were not credited yet; creating it here keeps a second run
    // from adding them again. With Cups 300 and limits of 200 and 500 at indices 4 and 5, only
    // index 4 is listed and gains one play. A limit equal to Cups also counts.
    if (!p.FreeUnlockedCharactersReceived) {
        p.FreeUnlockedCharactersReceived = NewList<int>();
        for (size_t i = BasicCharacters; i < characters.size(); ++i) {
            if (characters[i].CupsLimit() > p.Cups) continue;
            p.FreeUnlockedCharactersReceived->push_back(characters[i].Id());
            (*p.AvailableCharacters)[characters[i].Id()] += 1;
        }
    }
}

void ProfileStore::RestoreAvatar(Player& p, const std::vector<Character>& characters) {
    if (p.CharacterId < 0 || static_cast<size_t>(p.CharacterId) >= characters.size()) {
        engine::Debug::LogWarning("Profile character " + std::to_string(p.CharacterId) + " is not in the table; character " +
                                  std::to_string(DefaultCharacterIndex) + " is used");
        p.ApplyCharacter(characters.at(DefaultCharacterIndex));
    }
    // This access is unchecked and relies on the block above having brought CharacterId inside the
    // table.
    p.SetAvatarImg(characters[p.CharacterId].AvatarImg());
}

}  // namespace vq
