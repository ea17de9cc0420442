#pragma once
// The local profile file "<data folder>/Data/Player1.txt": reading it at start-up (or creating a
// new profile and file), saving after each change, and bringing profiles of older app versions up
// to the current shape. The application hub owns the profile and calls these.
//
// A file that cannot be read is kept aside under a time-stamped name, logged, and replaced by a
// new profile. Saving writes a temporary file, flushes it and renames it over the old one, so an
// interrupted save leaves the old or the new profile, never a broken one.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/profile/Player.h"
#include "app/records/Character.h"

namespace vq {

class ProfileStore {
public:
    struct Loaded {
        std::shared_ptr<Player> Player1;
        std::shared_ptr<Player> Player2;  ///< a copy of Player1 named "Player2"
        bool Created = false;             ///< no readable file was there: a new profile was made and written
    };

    /// The store of the engine's data folder.
    ProfileStore();
    explicit ProfileStore(std::filesystem::path dataFolder);

    /// Path of the profile file.
    const std::filesystem::path& player1DataPath() const { return path_; }

    /// Reads the profile file, or creates a new profile (named "Player" and five random digits, with
    /// the character at index 2) and writes it with Version 0. `characters` is the character table
    /// (index = id, at least three entries); `gameVersion` goes into a new profile.
    Loaded LoadProfileData(const std::vector<Character>& characters, const std::string& gameVersion);

    /// Increments the version and writes the file; then, when the device is online, hands the
    /// profile's JSON to `uploadCloud`. False (and logged) when the file could not be written.
    bool SaveProfileData(Player& player, const std::function<void(const std::string& json)>& uploadCloud = {});

    /// True when the device reports network reachability by carrier data or by local network.
    static bool CheckConnectionState();
    /// Replaces the trophy list with the 45 entries of the trophy table.
    static void InitTrophyRoomData(Player& player);
    /// Fills what profiles of older versions lack (reward flags, trophies, plays of every character,
    /// unlocked characters, free plays already earned by cups).
    static void CompleteOlderProfile(Player& player, const std::vector<Character>& characters);
    /// Sets the avatar from the character table; a character id outside the table is mended to the
    /// default character (index 2) first.
    static void RestoreAvatar(Player& player, const std::vector<Character>& characters);

    /// Largest profile file read; a larger one counts as unreadable.
    static constexpr std::uintmax_t MaxFileBytes = 16u << 20;

private:
    std::shared_ptr<Player> NewProfile(const std::vector<Character>& characters, const std::string& gameVersion);
    bool WriteFile(const Player& player);
    void KeepAside(const std::string& reason);

    std::filesystem::path path_;
};

}  // namespace vq
