/*
 * Turns the backend's JSON configuration into checked records and stops with an exception at the
 * first problem it finds. Load reads a file and hands its text to Parse, which walks the root
 * object and gives each statistic and queue entry to its own parser. Those parsers use the small
 * helpers for required and optional members, so defaults and limits sit beside the member they
 * belong to. Members that no code looks up are ignored without a message. Once a configuration
 * exists, the two Find methods look its definitions up by name.
 */
#include "platform/backend/BackendConfig.h"

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using nlohmann::json;

// A missing member, a null, a number and "" all fail with the same message; text made only of
// blanks passes.
std::string RequireString(const json& object, const char* member, const std::string& where) {
    auto it = object.find(member);
    if (it == object.end() || !it->is_string() || it->get<std::string>().empty())
        throw BackendConfigError(where + ": \"" + member + "\" must be a non-empty string");
    return it->get<std::string>();
}

// An absent member and one set to "" both give an empty string, so callers treat the two alike.
std::string OptionalString(const json& object, const char* member, const std::string& where) {
    auto it = object.find(member);
    if (it == object.end()) return {};
    if (!it->is_string()) throw BackendConfigError(where + ": \"" + member + "\" must be a string");
    return it->get<std::string>();
}

int OptionalInt(const json& object, const char* member, int fallback, int min, int max, const std::string& where) {
    auto it = object.find(member);
    if (it == object.end()) return fallback;
    // The type test comes first because reading a number from, say, a string would throw the JSON
    // library's own exception instead. A value written as 3.0 is a float there and is refused.
    // Comparing as long long matters too: 4294967297 narrowed to a 32-bit int would become 1 and
    // pass.
    if (!it->is_number_integer() || it->get<long long>() < min || it->get<long long>() > max)
        throw BackendConfigError(where + ": \"" + member + "\" must be a whole number from " + std::to_string(min) +
                                 " to " + std::to_string(max));
    return it->get<int>();
}

StatisticDefinition ParseStatistic(const json& item) {
    if (!item.is_object()) throw BackendConfigError("Statistics: every entry must be an object");
    StatisticDefinition s;
    s.Name = RequireString(item, "Name", "statistic");
    // The name is read before the other members so that their error messages can say which entry
    // is wrong.
    const std::string where = "statistic \"" + s.Name + "\"";
    const std::string aggregation = OptionalString(item, "Aggregation", where);
    if (aggregation.empty() || aggregation == "Last")
        s.Aggregation = StatisticAggregation::Last;
    else if (aggregation == "Sum")
        s.Aggregation = StatisticAggregation::Sum;
    else
        throw BackendConfigError(where + ": Aggregation must be \"Last\" or \"Sum\"");
    const std::string reset = OptionalString(item, "Reset", where);
    if (reset.empty() || reset == "Never")
        s.Reset = StatisticReset::Never;
    else if (reset == "Weekly")
        s.Reset = StatisticReset::Weekly;
    else if (reset == "Monthly")
        s.Reset = StatisticReset::Monthly;
    else
        throw BackendConfigError(where + ": Reset must be \"Never\", \"Weekly\" or \"Monthly\"");
    s.VersionsKept = OptionalInt(item, "VersionsKept", 2, 1, 1000, where);
    return s;
}

QueueDefinition ParseQueue(const json& item) {
    if (!item.is_object()) throw BackendConfigError("Queues: every entry must be an object");
    QueueDefinition q;
    q.Name = RequireString(item, "Name", "queue");
    const std::string where = "queue \"" + q.Name + "\"";
    q.EqualAttribute = RequireString(item, "EqualAttribute", where);
    q.DistinctAttribute = OptionalString(item, "DistinctAttribute", where);
    q.MaxGiveUpSeconds = OptionalInt(item, "MaxGiveUpSeconds", 3600, 1, 86400, where);
    return q;
}

}  // namespace

// The names must match exactly, including case. The pointer refers to an element of the vector, so
// it is valid only until that vector changes or is destroyed.
const StatisticDefinition* BackendConfig::FindStatistic(std::string_view name) const {
    for (const auto& s : Statistics)
        if (s.Name == name) return &s;
    return nullptr;
}

const QueueDefinition* BackendConfig::FindQueue(std::string_view name) const {
    for (const auto& q : Queues)
        if (q.Name == name) return &q;
    return nullptr;
}

BackendConfig BackendConfig::Parse(std::string_view jsonText) {
    json root;
    try {
        root = json::parse(jsonText);
    } catch (const json::parse_error& e) {
        throw BackendConfigError(std::string("backend configuration is not valid JSON: ") + e.what());
    }
    if (!root.is_object()) throw BackendConfigError("backend configuration must be a JSON object");

    BackendConfig config;
    config.TitleId = RequireString(root, "TitleId", "backend configuration");
    std::set<std::string> names;
    if (auto it = root.find("Statistics"); it != root.end()) {
        if (!it->is_array()) throw BackendConfigError("Statistics must be an array");
        for (const auto& item : *it) {
            config.Statistics.push_back(ParseStatistic(item));
            // The insert reports false for a name seen before. The entry is already in the list by
            // then, but the throw discards the whole configuration.
            if (!names.insert(config.Statistics.back().Name).second)
                throw BackendConfigError("statistic \"" + config.Statistics.back().Name + "\" is defined twice");
        }
    }
    // Emptying the set lets a queue carry the same name as a statistic; names need to be unique
    // only within their own list.
    names.clear();
    if (auto it = root.find("Queues"); it != root.end()) {
        if (!it->is_array()) throw BackendConfigError("Queues must be an array");
        for (const auto& item : *it) {
            config.Queues.push_back(ParseQueue(item));
            if (!names.insert(config.Queues.back().Name).second)
                throw BackendConfigError("queue \"" + config.Queues.back().Name + "\" is defined twice");
        }
    }
    // The number 5 and the string "5" are both stored as the text 5, so a reader cannot tell which
    // type the file had.
    if (auto it = root.find("TitleData"); it != root.end()) {
        if (!it->is_object()) throw BackendConfigError("TitleData must be an object");
        for (const auto& [key, value] : it->items())
            config.TitleData[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return config;
}

BackendConfig BackendConfig::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BackendConfigError("cannot read backend configuration " + file.string());
    std::ostringstream text;
    // An empty file leaves the text empty, which Parse then rejects as invalid JSON.
    text << in.rdbuf();
    try {
        return Parse(text.str());
    } catch (const BackendConfigError& e) {
        // Rethrown with the path in front, since Parse sees only text and cannot name the file.
        throw BackendConfigError(file.string() + ": " + e.what());
    }
}

}  // namespace platform
