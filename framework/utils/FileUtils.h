#pragma once
// Path joining and file digests.

#include <string>
#include <vector>

namespace vq {

class FileUtils {
public:
    /// names[0] joined in turn with each following name: a '/' is inserted unless the path so
    /// far ends with one, an absolute name replaces what came before, an empty name adds
    /// nothing. An empty list throws std::out_of_range.
    static std::string CombinePath(const std::vector<std::string>& names);
    /// The MD5 digest of the whole file as 32 lower-case hexadecimal characters; the empty text
    /// when no file of that name exists. A read failure throws std::runtime_error.
    static std::string GetMd5HashFromFile(const std::string& fileName);
};

}  // namespace vq
