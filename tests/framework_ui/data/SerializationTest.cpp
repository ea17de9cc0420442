/*
 * Checks how records turn into JSON or XML and back, and how configs and data mappers keep that
 * text in files. A record names its fields once in Serialize, and the chosen policy decides what
 * the text looks like. PolicyTest works in memory. DataFolderTest builds a temporary folder and
 * starts an engine on it, so the engine has to exist before a config or mapper is used and be gone
 * before the folder is deleted. Damaged text and names that would leave the folder are expected to
 * throw.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "framework/log/MonoLog.h"
#include "framework_ui/data/Config.h"
#include "framework_ui/data/DataMapper.h"
#include "framework_ui/data/Domain.h"
#include "framework_ui/data/Serializable.h"
#include "framework_ui/files/SafeFiles.h"

using namespace OrvaneGames::Data::Serialization;
using OrvaneGames::Configs::Config;
using OrvaneGames::Data::DataMapper;
using OrvaneGames::Data::SafeFiles;
using OrvaneGames::Domain::DomainObject;
using OrvaneGames::Domain::Photo;
using OrvaneGames::Domain::PostParameters;
using OrvaneGames::Domain::User;
namespace fs = std::filesystem;

namespace {

// Every field differs from its default, so one lost on the way shows up. The name carries
// characters that XML or JSON must escape, and 0.1f has no exact binary form, so the text needs
// enough digits to bring back the same float.
User Ann() {
    User u;
    u.displayName = "Ann <&> \"O'Neil\"";
    u.id = "u1";
    u.xp = 1200;
    u.level = 7;
    u.balance = 12.5f;
    u.chips = 0.1f;
    u.nextLevelXP = 1500;
    u.avatar = 3;
    return u;
}

// The floats are compared exactly on purpose: a round trip must return the same value, not a close
// one.
void ExpectSameUser(const User& a, const User& b) {
    EXPECT_EQ(a.displayName, b.displayName);
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.xp, b.xp);
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.balance, b.balance);
    EXPECT_EQ(a.chips, b.chips);
    EXPECT_EQ(a.nextLevelXP, b.nextLevelXP);
    EXPECT_EQ(a.avatar, b.avatar);
}

/// Nested objects, lists and a dictionary.
struct Inventory {
    static constexpr const char* TypeName = "Inventory";
    std::vector<std::string> items;
    std::vector<User> friends;
    std::map<std::string, int> counts;
    User owner;
    // One method serves both directions, with the archive reading or writing the fields. The names
    // given here are the keys in the stored text, so changing one means that older text no longer
    // fills that field.
    void Serialize(Archive& a) {
        a.Field("items", items);
        a.Field("friends", friends);
        a.Field("counts", counts);
        a.Field("owner", owner);
    }
};

class PolicyTest : public ::testing::Test {
protected:
    PolicyTest() { engine::Debug::SetStderrEnabled(false); }
    ~PolicyTest() override { engine::Debug::SetStderrEnabled(true); }
    JsonSerializationPolicy json;
    XmlSerializationPolicy xml;
};

}  // namespace

TEST_F(PolicyTest, BothPoliciesRoundTripRecordsThroughTextAndStreams) {
    // The casts give both list elements one type; from two different pointer types the compiler
    // could not deduce the list.
    for (const SerializationPolicy* policy : {static_cast<const SerializationPolicy*>(&json),
                                              static_cast<const SerializationPolicy*>(&xml)}) {
        SCOPED_TRACE(policy->FileExtention());
        ExpectSameUser(policy->RestoreFromString<User>(policy->StoreToString(Ann())), Ann());

        std::stringstream stream;
        policy->Store(Ann(), stream);
        stream << "";  // the stream stays open after Store
        EXPECT_TRUE(stream.good());
        // Puts the read position at the start of the text; a string stream keeps it apart from the
        // write position.
        stream.seekg(0);
        ExpectSameUser(policy->Restore<User>(stream), Ann());

        Inventory inventory;
        inventory.items = {"ball", "emote"};
        // The second friend is a default User, so a list element made up of empty and zero fields
        // must survive as well. The zero count for "silver" below does the same for the
        // dictionary.
        inventory.friends = {Ann(), User{}};
        inventory.counts = {{"gold", 3}, {"silver", 0}};
        inventory.owner = Ann();
        Inventory back = policy->RestoreFromString<Inventory>(policy->StoreToString(inventory));
        EXPECT_EQ(back.items, inventory.items);
        ASSERT_EQ(back.friends.size(), 2u);
        ExpectSameUser(back.friends[0], Ann());
        EXPECT_EQ(back.counts, inventory.counts);
        ExpectSameUser(back.owner, Ann());
    }
}

TEST_F(PolicyTest, TheFormsAreFieldsWithoutTypeNamesAndElementsUnderTheTypesRoot) {
    User u;
    u.displayName = "Bo";
    // Compared as a whole, which fixes the field order, the number format and the absence of a
    // type name.
    EXPECT_EQ(json.StoreToString(u),
              R"({"displayName":"Bo","id":"","xp":0,"level":0,"balance":0.0,"chips":0.0,"nextLevelXP":0,"avatar":0})");
    EXPECT_EQ(json.FileExtention(), ".json");
    // Unlike the JSON policy, this one returns its extension without a dot. Code that builds file
    // names has to cope with both forms.
    EXPECT_EQ(xml.FileExtention(), "xml");
    // Only fragments are searched for, so indentation and declaration are left open.
    std::string text = xml.StoreToString(u);
    EXPECT_NE(text.find("<User>"), std::string::npos);
    EXPECT_NE(text.find("<displayName>Bo</displayName>"), std::string::npos);
    // A field the input lacks keeps its value.
    User partial = json.RestoreFromString<User>(R"({"level": 4})");
    EXPECT_EQ(partial.level, 4);
    EXPECT_EQ(partial.displayName, "");
}

TEST_F(PolicyTest, DamagedInputIsAnErrorInBothPolicies) {
    // Valid text is produced first and cut at half its length below, which leaves the object or
    // the root element unclosed.
    std::string goodJson = json.StoreToString(Ann());
    std::string goodXml = xml.StoreToString(Ann());
    struct Case {
        const SerializationPolicy* policy;
        std::string text;
        const char* why;
    };
    // The value "7x" must be refused as a whole, not read as 7. In the last case the entity would
    // pull the text of a local file into the name, so the whole document has to be rejected.
    std::vector<Case> cases{
        {&json, goodJson.substr(0, goodJson.size() / 2), "cut short"},
        {&json, R"({"level": "seven"})", "a number of the wrong kind"},
        {&json, "[1,2]", "not an object"},
        {&xml, goodXml.substr(0, goodXml.size() / 2), "cut short"},
        {&xml, "<User><level>7x</level></User>", "a number that is not one"},
        {&xml, "<Other/>", "another root element"},
        {&xml, "<?xml version=\"1.0\"?><!DOCTYPE User [<!ENTITY e SYSTEM \"file:///etc/hostname\">]>"
               "<User><displayName>&e;</displayName></User>",
         "a document type with an external entity"},
    };
    // EXPECT_THROW also accepts types derived from std::runtime_error, so the policies may throw
    // something more specific.
    for (const Case& c : cases) EXPECT_THROW(c.policy->RestoreFromString<User>(c.text), std::runtime_error) << c.why;
}

TEST_F(PolicyTest, DictionaryWritesItemsWithKeyAndValueAndAnEmptyOneAsItsElementAlone) {
    pugi::xml_document doc;
    SerializableDictionary<std::string, int> empty;
    empty.WriteXml(doc.append_child("dict"));
    std::ostringstream out;
    // Raw format without a declaration adds no line breaks, indentation or header, which makes an
    // exact comparison possible.
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    EXPECT_EQ(out.str(), "<dict/>");
    SerializableDictionary<std::string, int> readEmpty;
    readEmpty.ReadXml(doc.child("dict"));
    EXPECT_TRUE(readEmpty.empty());

    SerializableDictionary<std::string, int> scores;
    // Inserted as "b", then "a", but expected in key order. In the text, key and value are each
    // wrapped in an element named after their type.
    scores["b"] = 2;
    scores["a"] = 1;
    pugi::xml_document two;
    scores.WriteXml(two.append_child("dict"));
    std::ostringstream written;
    two.save(written, "", pugi::format_raw | pugi::format_no_declaration);
    EXPECT_EQ(written.str(),
              "<dict><item><key><string>a</string></key><value><int>1</int></value></item>"
              "<item><key><string>b</string></key><value><int>2</int></value></item></dict>");
    SerializableDictionary<std::string, int> back;
    back.ReadXml(two.child("dict"));
    EXPECT_EQ(back, scores);

    // Copying the first item gives the key "a" two entries. The reader must throw rather than let
    // one of them win silently.
    two.child("dict").append_copy(two.child("dict").first_child());  // "a" twice
    SerializableDictionary<std::string, int> twice;
    EXPECT_THROW(twice.ReadXml(two.child("dict")), std::runtime_error);
}

namespace {

// Passing the class itself to its base lets Load return a Settings, so the tests reach its fields
// without a cast.
class Settings : public Config<Settings, JsonSerializationPolicy> {
public:
    static constexpr const char* TypeName = "Settings";
    Settings() : Config("settings.json") {}
    int volume = 5;
    std::string language = "en";
    // Left out of Serialize, so it is not stored: a loaded object starts at 0 and counts only its
    // own OnRestored calls.
    int restored = 0;
    void OnRestored() override { ++restored; }
    void Serialize(Archive& a) {
        a.Field("volume", volume);
        a.Field("language", language);
    }
};

class Photos : public DataMapper<Photo, XmlSerializationPolicy> {
public:
    explicit Photos(fs::path folder) : folder(std::move(folder)) {}
    // Ignores its argument, so the files of this mapper go to the one folder given to the
    // constructor.
    std::string BuildFolderPath(const std::string&) override { return folder.string(); }
    fs::path folder;
};

class DataFolderTest : public ::testing::Test {
protected:
    DataFolderTest() {
        engine::Debug::SetStderrEnabled(false);
        // The process id keeps test programs running at the same time apart. Tests within one
        // process share the name, so leftovers are removed before the folder is built.
        root = fs::temp_directory_path() / ("vq-data-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "assets" / "Resources" / "Configs");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the engine starts. Volume 9 differs from the default 5 and from the 2 saved later, which
        // tells the three sources apart.
        std::ofstream(root / "assets" / "Resources" / "Configs" / "settings.json") << R"({"volume": 9})";
        engine::EngineOptions options;
        options.dataDir = root / "data";
        options.assetsDir = root / "assets";
        eng = std::make_unique<engine::Engine>(options);
    }
    ~DataFolderTest() override {
        // Must come first: as a member, the engine would otherwise be destroyed only after this
        // body, when its folders are already gone.
        eng.reset();
        fs::remove_all(root);
        engine::Debug::SetStderrEnabled(true);
    }
    fs::path root;
    std::unique_ptr<engine::Engine> eng;
};

}  // namespace

TEST_F(DataFolderTest, AConfigSavedAndLoadedUnderItsNameComesBackEqualAndRestoredOnce) {
    Settings settings;
    settings.volume = 2;
    settings.language = "de";
    // Without an argument the file name given to the constructor is used, inside the Configs
    // folder of the data directory.
    settings.Save();
    EXPECT_TRUE(fs::exists(root / "data" / "Configs" / "settings.json"));
    auto loaded = Settings::Load("settings.json");
    EXPECT_EQ(loaded->volume, 2);
    EXPECT_EQ(loaded->language, "de");
    EXPECT_EQ(loaded->restored, 1);

    // The message checked below goes out on the Core channel, so that channel has to be on while
    // loading. The usual channels are put back right after the call.
    vq::MonoLog::SetChannels({vq::MonoLogChannel::Core, vq::MonoLogChannel::Error});
    engine::LogCapture log;
    auto fromResources = Settings::LoadFromResources("settings.json");
    vq::MonoLog::SetChannels({vq::MonoLogChannel::Error, vq::MonoLogChannel::Info});
    EXPECT_EQ(fromResources->volume, 9);
    EXPECT_EQ(fromResources->restored, 1);
    EXPECT_TRUE(log.Contains("LoadFromResources: Configs/settings"));

    // A step to the parent, an absolute path, a subfolder and an empty name: each is refused by
    // name alone with std::invalid_argument. An acceptable name whose file is absent or broken
    // gives std::runtime_error instead.
    for (const char* bad : {"../escape.json", "/tmp/x.json", "a/b.json", ""}) {
        EXPECT_THROW(Settings::Load(bad), std::invalid_argument) << bad;
        EXPECT_THROW(settings.Save(bad), std::invalid_argument) << bad;
        EXPECT_THROW(Settings::LoadFromResources(bad), std::invalid_argument) << bad;
    }
    // From the Configs folder, "../escape.json" would have landed here, so this shows that Save
    // refused before writing.
    EXPECT_FALSE(fs::exists(root / "data" / "escape.json"));
    EXPECT_THROW(Settings::Load("absent.json"), std::runtime_error);
    std::ofstream(root / "data" / "Configs" / "broken.json") << R"({"volume": )";
    EXPECT_THROW(Settings::Load("broken.json"), std::runtime_error);
}

TEST_F(DataFolderTest, TheDataMapperStoresOneFilePerIdWithThePolicysExtension) {
    Photos photos(root / "data" / "photos");
    Photo photo;
    photo.Id = "a1b2";
    photo.FileName = "shot.png";
    photo.IsTemp = true;
    // Too large for 32 bits, so the field has to pass through the text as a 64-bit number.
    photo.CreatedDate = 638000000000000000;
    photos.Save(photo);
    EXPECT_TRUE(fs::exists(root / "data" / "photos" / "a1b2.xml")) << "a dot is put before the extension";
    auto back = photos.LoadById("a1b2");
    EXPECT_EQ(back->FileName, "shot.png");
    EXPECT_TRUE(back->IsTemp);
    EXPECT_EQ(back->CreatedDate, photo.CreatedDate);
    EXPECT_EQ(back->Id, "a1b2");

    // A new Photo already has an id, so it can be given a path without naming it first.
    Photo generated;
    EXPECT_EQ(fs::path(photos.BuildPath(generated.Id)).filename().string(), generated.Id + ".xml");
    EXPECT_EQ(Photos::ChangeExtension("name.txt", ".json"), "name.json");
    // An id becomes a file name, so it must meet the same rule as config names. A well-formed id
    // without a file is the other kind of error, as the next check shows.
    for (const char* bad : {"../a1b2", "x/y", ".."}) EXPECT_THROW(photos.LoadById(bad), std::invalid_argument) << bad;
    EXPECT_THROW(photos.LoadById("missing"), std::runtime_error);

    // The path is built from FileName, not from the id, and that name is checked too. A plain name
    // resolves directly under the data directory, not in the folder of the mapper.
    photo.FileName = "../outside.png";
    EXPECT_THROW(Photo::GetFilePath(photo), std::invalid_argument);
    photo.FileName = "inside.png";
    EXPECT_EQ(Photo::GetFilePath(photo), (root / "data" / "inside.png").string());
}

TEST(DomainTest, IdsAreFreshGuidsAndPostParametersFillTheirDefaults) {
    // Eight, four, four, four and twelve lower-case hexadecimal digits, joined by hyphens.
    auto guid = [](const std::string& s) {
        // 32 digits and 4 hyphens make 36 characters. The hyphens follow 8, 4, 4 and 4 digits,
        // which puts them at indexes 8, 13, 18 and 23.
        if (s.size() != 36) return false;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
            // The condition picks the test for the position: a hyphen is required at those four
            // indexes, a digit from the set anywhere else. Upper-case letters fail.
            if (hyphen ? s[i] != '-' : std::string_view("0123456789abcdef").find(s[i]) == std::string_view::npos) return false;
        }
        return true;
    };
    DomainObject a, b;
    EXPECT_TRUE(guid(a.Id)) << a.Id;
    EXPECT_NE(a.Id, b.Id);

    auto photo = std::make_shared<Photo>();
    // Built from a photo alone, the parameters get an empty description and count as HTML.
    PostParameters withPhoto("t", photo);
    EXPECT_EQ(withPhoto.Description(), "");
    EXPECT_TRUE(withPhoto.IsHtml());
    EXPECT_EQ(withPhoto.PhotoItem(), photo);
    PostParameters plain("t", "d", false);
    EXPECT_FALSE(plain.IsHtml());
    EXPECT_EQ(plain.PhotoItem(), nullptr);
    // Spelled out as std::string because a bare literal converts to bool ahead of std::string when
    // overloads are weighed, and bool is a valid third argument, as the line for plain shows.
    PostParameters linked("t", "d", std::string("p.png"), std::string("http://x"));
    EXPECT_EQ(linked.PhotoURL(), "p.png");
    EXPECT_EQ(linked.Link(), "http://x");
    EXPECT_TRUE(linked.IsHtml());
}
