#pragma once
// A picture file known by its size in pixels; the drawing layer reads the file itself.

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Texture2D {
public:
    Texture2D(std::string name, int width, int height, std::filesystem::path file = {})
        : name_(std::move(name)), width_(width), height_(height), file_(std::move(file)) {}

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// The image file; empty for a texture made in code (drawn as a plain panel).
    const std::filesystem::path& file() const { return file_; }

    /// Reads the size from a PNG file's header; none (and an error logged) when the file is not a PNG.
    static std::shared_ptr<Texture2D> FromPng(const std::filesystem::path& file, std::string name);
    /// Resource loader: "<path>.png".
    static std::shared_ptr<Texture2D> LoadResource(const std::filesystem::path& withoutExt, const std::string& name);

private:
    std::string name_;
    int width_;
    int height_;
    std::filesystem::path file_;
};

}  // namespace engine
