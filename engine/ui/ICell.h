#pragma once

namespace engine {

/// Implemented by the component of a recyclable list's row view that the data source fills.
class ICell {
public:
    virtual ~ICell() = default;
};

}  // namespace engine
