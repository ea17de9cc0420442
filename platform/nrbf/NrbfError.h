#pragma once

#include <stdexcept>
#include <string>

namespace platform::nrbf {

/// A stream that is not a well-formed, acceptable object graph.
class NrbfError : public std::runtime_error {
public:
    explicit NrbfError(const std::string& what) : std::runtime_error("nrbf: " + what) {}
};

}  // namespace platform::nrbf
