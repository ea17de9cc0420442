#include "platform/nrbf/ReferenceCycles.h"

#include <algorithm>

#include "platform/nrbf/NrbfError.h"

namespace platform::nrbf {

void CheckAcyclic(size_t records, std::vector<std::pair<int, int>>& references) {
    // The references grouped by the record they leave from.
    std::sort(references.begin(), references.end());
    std::vector<size_t> first(records + 1, 0);
    for (const auto& r : references) ++first[r.first + 1];
    for (size_t i = 0; i < records; ++i) first[i + 1] += first[i];

    enum : uint8_t { White = 0, Grey = 1, Black = 2 };
    std::vector<uint8_t> colour(records, White);
    std::vector<std::pair<int, size_t>> stack;
    for (int start = 0; start < static_cast<int>(records); ++start) {
        if (colour[start] != White) continue;
        colour[start] = Grey;
        stack.push_back({start, first[start]});
        while (!stack.empty()) {
            auto& [node, next] = stack.back();
            if (next < first[node + 1]) {
                int to = references[next++].second;
                if (colour[to] == Grey) throw NrbfError("reference cycle");
                if (colour[to] == White) {
                    colour[to] = Grey;
                    stack.push_back({to, first[to]});
                }
            } else {
                colour[node] = Black;
                stack.pop_back();
            }
        }
    }
}

}  // namespace platform::nrbf
