#pragma once
// Stored preferences: integer, float and string values by key, kept in the data folder.

#include <filesystem>
#include <map>
#include <string>

namespace engine {

/// The preference store behind PlayerPrefs. Written atomically (temporary file, then rename); a damaged file
/// is logged, moved aside and read as empty.
class PreferenceStore {
public:
    explicit PreferenceStore(std::filesystem::path file);

    int GetInt(const std::string& key, int def) const;
    void SetInt(const std::string& key, int v);
    float GetFloat(const std::string& key, float def) const;
    void SetFloat(const std::string& key, float v);
    std::string GetString(const std::string& key, const std::string& def) const;
    void SetString(const std::string& key, const std::string& v);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    /// Writes the file now; false (and logged) on failure.
    bool Save();
    const std::filesystem::path& file() const { return file_; }

private:
    void Load();
    std::filesystem::path file_;
    std::map<std::string, int> ints_;
    std::map<std::string, float> floats_;
    std::map<std::string, std::string> strings_;
    bool dirty_ = false;
};

class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int def = 0);
    static void SetInt(const std::string& key, int v);
    static float GetFloat(const std::string& key, float def = 0.0f);
    static void SetFloat(const std::string& key, float v);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static void SetString(const std::string& key, const std::string& v);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
};

}  // namespace engine
