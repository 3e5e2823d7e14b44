/*
 * Builds small scenes, renders them to an image in memory and probes pixels whose positions follow
 * from the scene's coordinates. The fixture writes sprite files to a temporary asset directory and
 * sets up a fixed screen with a blue main camera, so blue means that nothing was drawn there. Its
 * helpers add a sprite, take a shot and compare a pixel read with y running up. Beyond pixels, the
 * tests count rasters in the shared picture cache, read the frame report, search the log for
 * warnings and write and reload a PNG.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "backend/sdl/SdlPictures.h"
#include "backend/sdl/SdlScreenshot.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TempAssetDir.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// A 320 x 180 screen over a camera of size 5: 18 pixels per unit, the origin at (160, 90).
class Backend_Screenshot : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    assets_ = std::make_unique<testing::TempAssetDir>();
    // With no outline the fill reaches the sprite's edge, so a probe two pixels inside still sees
    // the pure colour.
    assets_->Write("Sprites/Red.json", R"({"size": [2, 2], "standIn": {"color": "#FF0000", "outlineWidth": 0}})");
    assets_->Write("Sprites/Green.json",
                   R"({"size": [2, 2], "standIn": {"shape": "Circle", "color": "#00FF00", "outlineWidth": 0}})");
    // The outline width counts as a share of the picture: 0.1 of 72 pixels gives a black border
    // about 7 pixels wide.
    assets_->Write("Sprites/Framed.json",
                   R"({"size": [4, 4], "standIn": {"color": "#FFFFFF", "outline": "#000000", "outlineWidth": 0.1}})");
    Screen::Driver::SetSize(320, 180);
    // The camera's size is not set here, so the pixel positions in these tests rest on its
    // default: 180 pixels over 2 x 5 units gives 18 per unit.
    auto& cam = GameObject::Create("Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>().SetBackgroundColor(Color::blue());
  }
  // The asset directory goes last, so the sprite files are still there while the base fixture
  // tears down.
  void TearDown() override {
    Screen::Driver::Reset();
    EngineTest::TearDown();
    assets_.reset();
  }
  // Creates a new object named after the sprite on each call, so one sprite can stand in several
  // places. The returned renderer lets a test flip, scale or hide it afterwards.
  SpriteRenderer& Sprite(const char* sprite, Vector3 at, const char* layer = "units", int order = 0) {
    auto& go = GameObject::Create(sprite);
    go.transform().SetPosition(at);
    auto& sr = go.AddComponent<SpriteRenderer>();
    sr.SetSprite(sprite);
    sr.SetSortingLayerName(layer);
    sr.SetSortingOrder(order);
    return sr;
  }
  // Each call builds a new frame from the current scene. A failed render is reported with EXPECT,
  // since gtest's ASSERT macros cannot be used in a function that returns a value; the caller then
  // still gets the image.
  backend::sdl::Image Shoot() {
    backend::sdl::Image img;
    std::string error;
    EXPECT_TRUE(backend::sdl::RenderFrameToImage(Graphics::BuildFrame(), img, &error)) << error;
    return img;
  }
  // Pixel at screen point (x, y) counted from the bottom-left, as the engine counts.
  static Color At(const backend::sdl::Image& img, int x, int y) { return img.At(x, img.height - 1 - y); }
  // Allows 0.02 per channel, about 5 steps of 255, for rounding and blending. Alpha is not
  // compared.
  static void ExpectColor(Color got, Color want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 0.02f) << what;
    EXPECT_NEAR(got.g, want.g, 0.02f) << what;
    EXPECT_NEAR(got.b, want.b, 0.02f) << what;
  }

  std::unique_ptr<testing::TempAssetDir> assets_;
};

// World to pixels is 160 + 18x and 90 + 18y. The square at x = 2 is centred on pixel 196 and
// reaches 18 to each side, so the probes at 180 and 176 straddle its left edge at 178.
TEST_F(Backend_Screenshot, SpritesLandWhereTheCameraPutsThem) {
  Sprite("Red", {2, 0, 0});                     // pixels 178..214 x 72..108
  Sprite("Green", {-4, 2, 0});                  // a circle round (88, 126), radius 18
  // Centred on (52, 36), it covers x 34..70, while the circle after it covers x 43..79. It is
  // created first, so it can come out on top at x 55 by its layer and not by creation order.
  Sprite("Red", {-6, -3, 0}, "över units");     // overlaps the next one and wins by layer
  Sprite("Green", {-5.5f, -3, 0}, "på mark");
  auto img = Shoot();
  ASSERT_EQ(img.width, 320);
  ASSERT_EQ(img.height, 180);
  ExpectColor(At(img, 196, 90), Color::red(), "the red square's centre");
  ExpectColor(At(img, 180, 74), Color::red(), "inside its corner");
  ExpectColor(At(img, 176, 90), Color::blue(), "left of it");
  ExpectColor(At(img, 216, 90), Color::blue(), "right of it");
  ExpectColor(At(img, 88, 126), Color::green(), "the circle's centre");
  ExpectColor(At(img, 72, 110), Color::blue(), "outside the circle, inside its box");
  ExpectColor(At(img, 55, 36), Color::red(), "the higher layer on top");
  // Column 70 is the first one past the square's right edge and still inside the circle.
  ExpectColor(At(img, 70, 36), Color::green(), "the lower one shows beside it");
  ExpectColor(At(img, 10, 170), Color::blue(), "background elsewhere");
}

TEST_F(Backend_Screenshot, ScaledPicturesKeepTheirEdgeColumns) {
  // 216 pixels wide, drawn from a larger stand-in picture: a lost edge column would show as
  // a seam between ground tiles.
  assets_->Write("Sprites/Tile.json", R"({"size": [12, 6], "standIn": {"color": "#FF0000", "outlineWidth": 0}})");
  Sprite("Tile", {0, 0, 0});  // pixels 52..267 x 36..143
  auto img = Shoot();
  // The first two and last two columns are probed, since a scaling error of one pixel would show
  // there and not in the middle.
  for (int x : {52, 53, 160, 266, 267}) ExpectColor(At(img, x, 90), Color::red(), "inside the tile");
  for (int y : {36, 143}) ExpectColor(At(img, 160, y), Color::red(), "its top and bottom rows");
  ExpectColor(At(img, 51, 90), Color::blue(), "left of the tile");
  ExpectColor(At(img, 268, 90), Color::blue(), "right of the tile");
  ExpectColor(At(img, 160, 144), Color::blue(), "above the tile");
}

TEST_F(Backend_Screenshot, StandInOutlinesLettersLinesAndScreenCommands) {
  Sprite("Framed", {0, 0, 0});  // 72 x 72 pixels round the centre, outline 7 pixels
  auto& linkGo = GameObject::Create("Link");
  auto& link = linkGo.AddComponent<LineRenderer>();
  // The ends map to x 16 and x 304 at y 162, and the width of 0.5 units to 9 pixels, so the line
  // covers about y 158..166 and the probe at y 150 passes below it.
  link.SetPositions({{-8, 4, 0}, {8, 4, 0}});
  link.startWidth = link.endWidth = 0.5f;
  link.SetColors(Color::red(), Color::green());
  auto token = Graphics::drawing().Subscribe([](DrawList& list) {
    // The clip covers x 250..270 and y 10..30, while the rectangle covers x 230..290. The probe at
    // x 240 therefore lies inside the shape but outside the clip.
    list.AddScreen(0, PushClip{{250, 10, 20, 20}});
    list.AddScreen(0, Shape{ShapeKind::Rectangle, {260, 20}, {60, 60}, 0, Color::white()});
    // The clip has to end here, or the bar at x 20..60 would be cut away by it.
    list.AddScreen(0, PopClip{});
    SpriteQuad half;
    half.sprite = &engine::Sprite::Find("Red");
    half.center = {40, 20};
    half.size = {40, 20};
    // The bar spans x 20..60, so half a fill from the left ends at x 40, between the probes at 30
    // and 50.
    half.fill = {FillMethod::Horizontal, 0.5f, 0, true};
    list.AddScreen(0, half);
    list.AddScreen(1, TextRun{"HELLO", {100, 20}, 24, Color::white(), true});
  });
  // The callback adds its commands while this shot's frame is built, so it must stay subscribed
  // until the shot is taken.
  auto img = Shoot();
  Graphics::drawing().Unsubscribe(token);

  ExpectColor(At(img, 160, 90), Color::white(), "the stand-in's fill");
  ExpectColor(At(img, 126, 90), Color::black(), "its outline");
  ExpectColor(At(img, 122, 90), Color::blue(), "outside");
  // The gradient runs over 288 pixels, so the probes sit 4 pixels from the ends: there the colour
  // has moved by about 0.015, still within the tolerance of 0.02.
  ExpectColor(At(img, 20, 162), Color::red(), "the line starts red");
  ExpectColor(At(img, 300, 162), Color::green(), "and ends green");
  ExpectColor(At(img, 160, 150), Color::blue(), "under the line");
  ExpectColor(At(img, 260, 20), Color::white(), "inside the clip");
  ExpectColor(At(img, 240, 20), Color::blue(), "clipped away");
  ExpectColor(At(img, 30, 20), Color::red(), "the filled half of the bar");
  ExpectColor(At(img, 50, 20), Color::blue(), "the empty half");
  // Counts nearly white pixels in a box of 100 x 22 round the text. Two loose bounds are used
  // because the exact number depends on the font's shapes and smoothing.
  int lit = 0;
  for (int x = 100; x < 200; ++x) {
    for (int y = 18; y < 40; ++y) lit += At(img, x, y).r > 0.9f && At(img, x, y).b > 0.9f && At(img, x, y).g > 0.9f;
  }
  EXPECT_GT(lit, 60) << "the text drew white pixels above its baseline";
  EXPECT_LT(lit, 100 * 22) << "but not a solid block";
}

TEST_F(Backend_Screenshot, ImagesDrawWhereTheyLoadAndStandInsWhereTheyDoNot) {
  backend::sdl::Image yellow;
  yellow.width = yellow.height = 8;
  // 64 opaque pixels of four bytes each, in the order red, green, blue, alpha.
  for (int i = 0; i < 64; ++i) yellow.rgba.insert(yellow.rgba.end(), {255, 255, 0, 255});
  // The folder must exist before the PNG is saved, as the image is written straight to disk and
  // not through the asset helper.
  std::filesystem::create_directories(assets_->root() / "Sprites/Images");
  ASSERT_TRUE(backend::sdl::SavePng(yellow, (assets_->root() / "Sprites/Images/yellow.png").string()));
  assets_->Write("Sprites/Painted.json", R"({"size": [2, 2], "image": "Sprites/Images/yellow.png"})");
  assets_->Write("Sprites/Unpainted.json",
                 R"({"size": [2, 2], "image": "Sprites/Images/none.png", "standIn": {"color": "#FF0000", "outlineWidth": 0}})");
  Sprite("Painted", {-3, 0, 0});
  Sprite("Unpainted", {3, 0, 0});
  // The missing image is expected to warn, so the echo is off for the shot. The log still records
  // the entry, which the last check needs.
  Debug::SetEcho(false);
  auto img = Shoot();
  Debug::SetEcho(true);
  ExpectColor(At(img, 106, 90), Color(1, 1, 0), "the image file");
  ExpectColor(At(img, 214, 90), Color::red(), "the stand-in of a missing file");
  EXPECT_TRUE(log().Contains("cannot load 'Sprites/Images/none.png'", LogType::Warning));
}

// A flag of two halves, red left and green right, as an SVG twice as wide as high.
constexpr const char* kFlagSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100" width="200" height="100">
<rect x="0" y="0" width="100" height="100" fill="#FF0000"/><rect x="100" y="0" width="100" height="100" fill="#00FF00"/></svg>)";

TEST_F(Backend_Screenshot, SvgPicturesAreRasterisedOncePerSizeStepAndMirrored) {
  // Rendering draws from this same shared cache. It is emptied first so that the exact counts
  // below start from nothing, whatever ran before.
  backend::sdl::SdlPictures& pictures = backend::sdl::SdlPictures::Shared();
  pictures.Clear();
  assets_->Write("Sprites/Flag.svg", kFlagSvg);
  assets_->Write("Sprites/Flag.json", R"({"size": [4, 2], "image": "Sprites/Flag.svg", "standIn": {"color": "#0000FF"}})");
  SpriteRenderer& flag = Sprite("Flag", {-4, 0, 0});  // pixels 52..124 x 72..108, from a 96 x 48 raster
  SpriteRenderer& mirrored = Sprite("Flag", {4, 0, 0});  // pixels 196..268
  mirrored.SetFlipX(true);
  backend::sdl::FrameReport report;
  backend::sdl::Image img;
  ASSERT_TRUE(backend::sdl::RenderFrameToImage(Graphics::BuildFrame(), img, nullptr, &report));
  ExpectColor(At(img, 70, 90), Color::red(), "the picture's left half");
  ExpectColor(At(img, 106, 90), Color::green(), "its right half");
  ExpectColor(At(img, 214, 90), Color::green(), "mirrored: green on the left");
  ExpectColor(At(img, 250, 90), Color::red(), "and red on the right");
  EXPECT_TRUE(report.standIns.empty());
  EXPECT_EQ(pictures.rasterised(), 1u) << "both copies share the one raster";

  Shoot();
  EXPECT_EQ(pictures.rasterised(), 1u) << "a second frame rasterises nothing";
  // The mirrored copy keeps its size and goes on using the 96 x 48 raster, so both rasters stay in
  // the cache.
  flag.transform().SetLocalScale({3, 3, 1});  // 216 pixels wide: a larger step
  Shoot();
  EXPECT_EQ(pictures.rasterised(), 2u);
  EXPECT_EQ(pictures.count(), 2);
  // Four bytes per pixel: 4608 + 32768 pixels make 149504 bytes.
  EXPECT_EQ(pictures.bytes(), (96u * 48u + 256u * 128u) * 4u);

  // A cap holds however large the picture is drawn.
  assets_->Write("Sprites/Soft.json", R"({"size": [4, 2], "image": "Sprites/Flag.svg", "maxPixels": 40})");
  // Drawn 216 pixels wide like the enlarged flag, but maxPixels limits the longer side to 40,
  // which gives a raster of 40 x 20 and adds 3200 bytes.
  Sprite("Soft", {0, 0, 0}).transform().SetLocalScale({3, 3, 1});
  Shoot();
  EXPECT_EQ(pictures.rasterised(), 3u);
  EXPECT_EQ(pictures.bytes(), (96u * 48u + 256u * 128u + 40u * 20u) * 4u);
}

TEST_F(Backend_Screenshot, MissingAndBrokenPicturesFallBackToTheStandInWithAWarningNamingTheSprite) {
  assets_->Write("Sprites/Broken.svg", "this is not a picture");
  struct Case {
    const char* sprite;
    const char* json;
    const char* warning;
  };
  const Case cases[] = {
      {"Broken", R"({"size": [2, 2], "image": "Sprites/Broken.svg", "standIn": {"color": "#FF0000", "outlineWidth": 0}})",
       "sprite 'Sprites/Broken': cannot load 'Sprites/Broken.svg'"},
      {"Gone", R"({"size": [2, 2], "image": "Sprites/Gone.svg", "standIn": {"color": "#FF0000", "outlineWidth": 0}})",
       "sprite 'Sprites/Gone': cannot load 'Sprites/Gone.svg'"},
      {"Bare", R"({"size": [2, 2], "standIn": {"color": "#FF0000", "outlineWidth": 0}})",
       "sprite 'Sprites/Bare' has no picture"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    assets_->Write(std::string("Sprites/") + c.sprite + ".json", c.json);
    SpriteRenderer& sr = Sprite(c.sprite, {0, 0, 0});
    Debug::SetEcho(false);
    backend::sdl::FrameReport report;
    backend::sdl::Image img;
    ASSERT_TRUE(backend::sdl::RenderFrameToImage(Graphics::BuildFrame(), img, nullptr, &report));
    // A second render of the same sprite, so that a warning repeated on each draw would be counted
    // twice below.
    Shoot();
    Debug::SetEcho(true);
    ExpectColor(At(img, 160, 90), Color::red(), "the stand-in");
    EXPECT_EQ(report.standIns, std::set<std::string>{c.sprite});
    int warnings = 0;
    // The whole log is searched, earlier cases included. The counts stay apart because each
    // expected text names its own sprite.
    for (const auto& e : log().entries()) warnings += e.message.find(c.warning) != std::string::npos;
    EXPECT_EQ(warnings, 1) << "warned once, however often drawn";
    sr.gameObject().SetActive(false);
  }
}

TEST_F(Backend_Screenshot, ScreenshotsAreWrittenAsPng) {
  Sprite("Red", {0, 0, 0});
  // The returned frame is not needed: building it also makes it the one that lastFrame() hands to
  // the save below.
  Graphics::BuildFrame();
  auto file = std::filesystem::temp_directory_path() / "ember_present_shot.png";
  std::string error;
  ASSERT_TRUE(backend::sdl::SaveScreenshot(Graphics::lastFrame(), file.string(), &error)) << error;
  backend::sdl::Image back;
  ASSERT_TRUE(backend::sdl::LoadImageFile(file.string(), back, &error)) << error;
  EXPECT_EQ(back.width, 320);
  ExpectColor(At(back, 160, 90), Color::red(), "read back from the file");
  std::filesystem::remove(file);

  // A frame without a size and a path that cannot be written both return false and fill in the
  // error text, with no exception to catch.
  EXPECT_FALSE(backend::sdl::SaveScreenshot(RenderFrame{}, file.string(), &error));
  EXPECT_NE(error.find("no size"), std::string::npos);
  EXPECT_FALSE(backend::sdl::SaveScreenshot(Graphics::lastFrame(), "/nonexistent/dir/x.png", &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos);
}

}  // namespace
}  // namespace engine
