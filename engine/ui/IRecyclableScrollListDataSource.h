#pragma once

#include "engine/ui/ICell.h"

namespace engine {

/// What a recyclable list asks of whoever owns its rows' data.
class IRecyclableScrollListDataSource {
public:
    virtual ~IRecyclableScrollListDataSource() = default;
    virtual int GetItemCount() = 0;
    /// Fills a row view with entry `index`.
    virtual void SetCell(ICell* cell, int index) = 0;
};

}  // namespace engine
