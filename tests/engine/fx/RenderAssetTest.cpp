/*
 * Checks how textures, sprites and materials are loaded from files and what happens when a file is
 * missing or broken. The tests write small files into the engine's data folder and load them back
 * through the same calls the engine offers. A missing resource gives null without a message, a
 * broken one gives null with an error in the log, and the panel call gives a sprite in either
 * case.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../core/EngineFixture.h"
#include "engine/fx/Material.h"
#include "engine/fx/Sprite.h"

using namespace engine;

namespace {
class RenderAssetTest : public EngineTest {
protected:
    std::filesystem::path dir = Application::persistentDataPath();

    // The stream is a temporary that closes at the end of its statement, so the bytes are in the
    // file before a loader opens it.
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        auto p = dir / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    // Builds only the start of a PNG: the signature, the chunk length 13, the chunk name, both
    // sizes with the highest byte first (64 becomes 00 00 00 40) and five zero bytes. There is no
    // picture data, so a loader that reads more than the header would fail on it.
    static std::string PngHead(std::uint32_t w, std::uint32_t h, const char* chunk = "IHDR") {
        // The length 12 is given because the text holds zero bytes, at the first of which the
        // string would otherwise end.
        std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0d", 12);
        s += chunk;
        for (std::uint32_t v : {w, h})
            for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
        s += std::string(5, '\0');
        return s;
    }
};
}  // namespace

TEST_F(RenderAssetTest, PngSizeIsReadFromItsHeader) {
    auto tex = Texture2D::FromPng(Write("flag.png", PngHead(64, 48)), "flag");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 64);
    EXPECT_EQ(tex->height(), 48);

    // The resource path has no extension; the loader finds flag.png from it.
    auto sprite = Sprite::LoadResource(dir / "flag", "flag");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 64, 48));
    // World size at 100 pixels a unit: 64 by 48 pixels make 0.64 by 0.48.
    EXPECT_EQ(sprite->size(), Vector2(0.64f, 0.48f));
    EXPECT_EQ(Sprite::LoadResource(dir / "missing", "missing"), nullptr);
    EXPECT_TRUE(log.entries().empty());  // a missing resource is simply none
}

TEST_F(RenderAssetTest, BrokenPicturesAreErrorsNotCrashes) {
    // In turn: cut off within the signature, no signature, a first chunk that is not the header, a
    // width of zero, and a width far too large.
    const std::pair<const char*, std::string> cases[] = {
        {"short.png", "\x89PNG"},
        {"text.png", "hello, this is not a picture at all"},
        {"chunk.png", PngHead(10, 10, "IDAT")},
        {"zero.png", PngHead(0, 10)},
        {"huge.png", PngHead(0x7FFFFFFF, 10)},
    };
    for (const auto& [name, bytes] : cases) {
        // Cleared for each picture, so that the count of exactly one error belongs to this one.
        log.Clear();
        EXPECT_EQ(Texture2D::FromPng(Write(name, bytes), name), nullptr) << name;
        EXPECT_EQ(log.Messages(LogType::Error).size(), 1u) << name;
    }
}

TEST_F(RenderAssetTest, SpriteRectanglesMustLieInsideTheirTexture) {
    auto tex = std::make_shared<Texture2D>("atlas", 100, 50);
    // 50 + 50 = 100 just reaches the texture's edge and is allowed, while 60 + 50 = 110 goes past
    // it. An empty width or no texture gives no sprite.
    EXPECT_TRUE(Sprite::Create(tex, Rect(50, 0, 50, 50)));
    EXPECT_FALSE(Sprite::Create(tex, Rect(60, 0, 50, 50)));
    EXPECT_FALSE(Sprite::Create(tex, Rect(0, 0, 0, 10)));
    EXPECT_FALSE(Sprite::Create(nullptr, Rect(0, 0, 1, 1)));
    auto panel = Sprite::Create("panel", 30, 20);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->texture()->file().empty());
}

TEST_F(RenderAssetTest, MaterialsLoadTheirColourAndRejectBadFiles) {
    Write("road.mat.json", R"({"color": [0.5, 0.25, 1]})");
    auto m = Material::LoadResource(dir / "road", "road");
    ASSERT_TRUE(m);
    // The file gives three numbers; the alpha left out becomes 1.
    EXPECT_EQ(m->color(), Color(0.5f, 0.25f, 1, 1));
    EXPECT_TRUE(m->HasProperty("_Color"));
    EXPECT_FALSE(m->HasProperty("_Glow"));
    // Asking for a colour the material lacks gives clear, not a failure.
    EXPECT_EQ(m->GetColor("_Glow"), Color::clear());

    Material copy(*m);  // a renderer's own instance
    copy.SetColor(Color::red());
    EXPECT_EQ(m->color(), Color(0.5f, 0.25f, 1, 1));

    // In turn: not an object, too few colour numbers, a colour and a texture of the wrong type,
    // and JSON that breaks off. Each is written over the last under the same name, so nothing of
    // an earlier load may be reused.
    for (const char* bad : {"[1, 2]", R"({"color": [1, 2]})", R"({"color": "red"})", R"({"texture": 3})", "{"}) {
        log.Clear();
        Write("bad.mat.json", bad);
        EXPECT_EQ(Material::LoadResource(dir / "bad", "bad"), nullptr) << bad;
        EXPECT_FALSE(log.Messages(LogType::Error).empty()) << bad;
    }
}

TEST_F(RenderAssetTest, APictureMissingFromTheResourcesStandsAsAPanelOfItsName) {
    // The committed pictures are found by their resource path.
    auto header = Sprite::LoadOrPanel("Match/Header0", "Header0", 1080, 220);
    ASSERT_NE(header, nullptr);
    ASSERT_NE(header->texture(), nullptr);
    // The call gives a sprite either way, so the file name is what tells a real picture from a
    // panel.
    EXPECT_FALSE(header->texture()->file().empty());
    // A missing one keeps the name and size it was asked for, with no picture file.
    auto missing = Sprite::LoadOrPanel("Match/NoSuchPicture", "Wanted", 120, 150);
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->texture()->file().empty());
    EXPECT_EQ(missing->texture()->name(), "Wanted");
    EXPECT_EQ(missing->rect().width, 120);
    EXPECT_EQ(missing->rect().height, 150);
}
