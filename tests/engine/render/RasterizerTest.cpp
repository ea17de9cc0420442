#include <gtest/gtest.h>

#include "engine/render/Rasterizer.h"

using namespace engine;

namespace {

Rasterizer::Vertex V(float x, float y, float depth, Color c = Color::white(), Vector2 uv = {}) {
    return {x, y, depth, c, uv};
}

bool Near(Color32 p, Color32 q, int tol = 3) {
    return std::abs(p.r - q.r) <= tol && std::abs(p.g - q.g) <= tol && std::abs(p.b - q.b) <= tol;
}

}  // namespace

TEST(RasterizerTest, TrianglesFillTheirInsideInEitherWinding) {
    Rasterizer r;
    r.Resize(40, 40);
    r.Clear(Color::black());
    r.Triangle(V(0, 0, 1, Color::red()), V(40, 0, 1, Color::red()), V(0, 40, 1, Color::red()));
    EXPECT_TRUE(Near(r.PixelAt(5, 5), {255, 0, 0}));
    EXPECT_TRUE(Near(r.PixelAt(35, 35), {0, 0, 0}));  // beyond the diagonal
    // The other winding fills the other half.
    r.Triangle(V(40, 0, 1, Color::blue()), V(0, 40, 1, Color::blue()), V(40, 40, 1, Color::blue()));
    EXPECT_TRUE(Near(r.PixelAt(35, 35), {0, 0, 255}));
    // The two halves leave no gap along the shared edge.
    int black = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (Near(r.PixelAt(x, y), {0, 0, 0})) ++black;
    EXPECT_EQ(black, 0);

    // Degenerate, behind-the-camera and far off-screen triangles draw nothing and do not fail.
    r.Clear(Color::black());
    r.Triangle(V(0, 0, 1), V(10, 10, 1), V(20, 20, 1));
    r.Triangle(V(0, 0, -1), V(40, 0, 1), V(0, 40, 1));
    r.Triangle(V(-1e7f, -1e7f, 1), V(-1e7f + 5, -1e7f, 1), V(-1e7f, -1e7f + 5, 1));
    EXPECT_TRUE(Near(r.PixelAt(2, 2), {0, 0, 0}));
    // A huge triangle covering the buffer is clipped to it.
    r.Triangle(V(-1e5f, -1e5f, 1, Color::green()), V(1e5f, -1e5f, 1, Color::green()), V(0, 1e5f, 1, Color::green()));
    EXPECT_TRUE(Near(r.PixelAt(39, 39), {0, 255, 0}));
}

TEST(RasterizerTest, TheNearerSurfaceWinsWhateverTheOrder) {
    for (bool nearFirst : {true, false}) {
        Rasterizer r;
        r.Resize(20, 20);
        r.Clear(Color::black());
        auto quad = [&](float depth, Color c) {
            r.Triangle(V(0, 0, depth, c), V(20, 0, depth, c), V(0, 20, depth, c));
            r.Triangle(V(20, 0, depth, c), V(20, 20, depth, c), V(0, 20, depth, c));
        };
        if (nearFirst) {
            quad(2, Color::red());
            quad(5, Color::blue());
        } else {
            quad(5, Color::blue());
            quad(2, Color::red());
        }
        EXPECT_TRUE(Near(r.PixelAt(10, 10), {255, 0, 0})) << nearFirst;
        EXPECT_NEAR(r.InverseDepthAt(10, 10), 0.5f, 1e-4f);
        // A blended surface behind the red one is hidden; one in front tints it and leaves the depth alone.
        r.Triangle(V(0, 0, 4, Color::green()), V(20, 0, 4, Color::green()), V(0, 20, 4, Color::green()),
                   Rasterizer::Blend::Alpha);
        EXPECT_TRUE(Near(r.PixelAt(2, 2), {255, 0, 0}));
        Color halfGreen(0, 1, 0, 0.5f);
        r.Triangle(V(0, 0, 1, halfGreen), V(20, 0, 1, halfGreen), V(0, 20, 1, halfGreen), Rasterizer::Blend::Alpha);
        EXPECT_TRUE(Near(r.PixelAt(2, 2), {128, 128, 0}, 2));
        EXPECT_NEAR(r.InverseDepthAt(2, 2), 0.5f, 1e-4f);
    }
}

TEST(RasterizerTest, DepthAndTexturesArePerspectiveCorrect) {
    Rasterizer r;
    r.Resize(64, 64);
    r.Clear(Color::black());
    // A floor seen at a slant: depth 1 at the bottom edge, 3 at the top. Halfway up the screen the inverse
    // depth is halfway between 1 and 1/3.
    r.Triangle(V(0, 64, 1), V(64, 64, 1), V(0, 0, 3));
    r.Triangle(V(64, 64, 1), V(64, 0, 3), V(0, 0, 3));
    EXPECT_NEAR(r.InverseDepthAt(32, 32), (1.0f + 1.0f / 3) / 2, 0.02f);

    // A 2 x 2 texture: top row red, bottom row blue; uv 0,0 is the lower left.
    Rasterizer::Picture pic;
    pic.width = 2;
    pic.height = 2;
    pic.pixels = {Rasterizer::Pack(Color::red()), Rasterizer::Pack(Color::red()), Rasterizer::Pack(Color::blue()),
                  Rasterizer::Pack(Color::blue())};
    r.Clear(Color::black());
    auto a = V(0, 64, 1, Color::white(), {0, 0}), b = V(64, 64, 1, Color::white(), {1, 0});
    auto c = V(64, 0, 1, Color::white(), {1, 1}), d = V(0, 0, 1, Color::white(), {0, 1});
    r.Triangle(a, b, c, Rasterizer::Blend::Opaque, &pic);
    r.Triangle(a, c, d, Rasterizer::Blend::Opaque, &pic);
    EXPECT_TRUE(Near(r.PixelAt(32, 8), {255, 0, 0}));   // top of the screen shows the top of the picture
    EXPECT_TRUE(Near(r.PixelAt(32, 56), {0, 0, 255}));
    // Transparent texels leave the background.
    pic.pixels[0] = pic.pixels[1] = Rasterizer::Pack(Color::clear());
    r.Clear(Color::black());
    r.Triangle(a, b, c, Rasterizer::Blend::Opaque, &pic);
    r.Triangle(a, c, d, Rasterizer::Blend::Opaque, &pic);
    EXPECT_TRUE(Near(r.PixelAt(32, 8), {0, 0, 0}));
}

TEST(RasterizerTest, SpheresAreRoundLitAndDeep) {
    Rasterizer r;
    r.Resize(64, 64);
    r.Clear(Color::black());
    Rasterizer::SphereLight light;
    light.direction = Vector3(1, -1, 1).normalized();  // from the upper left, into the view
    r.Sphere(32, 32, 20, 10, 1, Color(0.8f, 0.8f, 0.8f, 1), light);
    EXPECT_TRUE(Near(r.PixelAt(32 - 19, 32 - 19), {0, 0, 0}));  // the square's corner is outside the ball
    Color32 lit = r.PixelAt(24, 24), shaded = r.PixelAt(42, 42);
    EXPECT_GT(lit.r, shaded.r + 40);
    // The middle is nearer than the rim by the radius.
    EXPECT_NEAR(1.0f / r.InverseDepthAt(32, 32), 9.0f, 0.05f);
    EXPECT_GT(1.0f / r.InverseDepthAt(51, 32), 9.5f);

    // Dots blend over what is behind and hide behind nearer things.
    r.Dot(32, 32, 6, 20, Color(0, 1, 0, 1));  // behind the ball: hidden
    EXPECT_EQ(r.PixelAt(32, 32).g, r.PixelAt(32, 32).r);
    r.Dot(5, 5, 4, 20, Color(0, 1, 0, 1));
    EXPECT_TRUE(Near(r.PixelAt(5, 5), {0, 255, 0}));
    EXPECT_TRUE(Near(r.PixelAt(5, 1), {0, 0, 0}, 100));  // the rim fades out
}
