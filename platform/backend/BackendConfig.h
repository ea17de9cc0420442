#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// How a statistic combines a posted value with the stored one.
enum class StatisticAggregation { Last, Sum };

/// When a statistic starts a new version (weeks start on Monday 00:00 UTC, months on the 1st).
enum class StatisticReset { Never, Weekly, Monthly };

struct StatisticDefinition {
    std::string Name;
    StatisticAggregation Aggregation = StatisticAggregation::Last;
    StatisticReset Reset = StatisticReset::Never;
    /// How many versions stay readable, the current one included.
    int VersionsKept = 2;
};

/// A matchmaking queue that pairs two tickets.
struct QueueDefinition {
    std::string Name;
    /// Two tickets match only when this attribute is present and equal in both.
    std::string EqualAttribute;
    /// When set, two tickets match only when this attribute differs between them.
    std::string DistinctAttribute;
    int MaxGiveUpSeconds = 3600;
};

/// Raised for a configuration that cannot be used.
class BackendConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the backend's operator configures: title, statistics, queues and title data.
struct BackendConfig {
    std::string TitleId;
    std::vector<StatisticDefinition> Statistics;
    std::vector<QueueDefinition> Queues;
    /// Title data by key; each value is a string.
    std::map<std::string, std::string> TitleData;

    const StatisticDefinition* FindStatistic(std::string_view name) const;
    const QueueDefinition* FindQueue(std::string_view name) const;

    /// Reads a configuration from JSON text; title-data values that are not strings are stored as their JSON text.
    static BackendConfig Parse(std::string_view jsonText);
    static BackendConfig Load(const std::filesystem::path& file);
};

}  // namespace platform
