#pragma once

#include <memory>
#include <string>

namespace platform {

/// The mobile platform's app handle.
class PlatformApp {
public:
    explicit PlatformApp(std::string name) : name_(std::move(name)) {}
    /// The default app, made on first use.
    static std::shared_ptr<PlatformApp> DefaultInstance();
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

}  // namespace platform
