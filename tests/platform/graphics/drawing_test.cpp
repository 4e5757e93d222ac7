#include <GLES3/gl3.h>
#include <malloc.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/content/documents.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/changed_area.h"
#include "platform/graphics/gl/compositor.h"
#include "platform/graphics/gl/graphics_device.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/scene_recorder.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/sprite_mask.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/graphics/window.h"
#include "support/scene_test.h"
#include "support/temporary_data_directory.h"

namespace platform {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite, kBlack = Color::Black();

MATCHER_P(Is, wanted, "") {
  *result_listener << fmt::format("which is ({:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b);
  return Distance(Vec3(arg.r, arg.g, arg.b), Vec3(wanted.r, wanted.g, wanted.b)) < 0.04f;
}

/// A black screen that shows the world from (-8, -4) to (8, 4), ten pixels to the unit.
class DrawingTest : public SceneTest {
 protected:
  DrawingTest() {
    Screen::SetSize(160, 80);
    camera = Build(R"({"at": [0, 0, -10], "Camera": {"orthographicSize": 4}})")->Get<Camera>();
  }

  Ref<SpriteRenderer> Square(Color color, Vec3 at = {}, Ref<Node> parent = {}) {
    const Ref<SpriteRenderer> renderer = CreateNode("Square", parent)->Add<SpriteRenderer>();
    renderer->node().SetLocalPosition(at);
    renderer->sprite = square;
    renderer->color = color;
    return renderer;
  }

  static Color ColorAt(float x, float y) {
    const Vec4 pixel = Vec4(TakeScreenshot().At(80 + x * 10, 40 - y * 10)) / 255.f;
    return {pixel.r, pixel.g, pixel.b, pixel.a};
  }

  /// White, with a red top left quarter.
  static TexturePtr Marked() {
    Bitmap bitmap(Pixels(16), Rgba(255));
    for (int i = 0; i < 64; ++i) bitmap.At(i % 8, i / 8) = {255, 0, 0, 255};
    return Texture::FromPng(EncodePng(bitmap));
  }

  Ref<Camera> camera;
  Sprite square{{.texture = Texture::FromBitmap(Bitmap(Pixels(2), Rgba(255))), .size = Vec2(2)}};
};

// What the scene would draw now.
DrawList RecordScene() {
  DrawList list;
  SceneRecorder().Record(nullptr, list);
  return list;
}

TEST_F(DrawingTest, LayerOutranksOrderWhichOutranksNearness) {
  const auto red = Square(kRed), green = Square(kGreen);
  EXPECT_THAT(ColorAt(0, 0), Is(kGreen));
  red->node().SetLocalPosition({0, 0, -1});
  EXPECT_THAT(ColorAt(0, 0), Is(kRed));
  green->sortingOrder = 1;
  EXPECT_THAT(ColorAt(0, 0), Is(kGreen));
  red->sortingLayer = ZoomZoneLayer(0);
  EXPECT_THAT(ColorAt(0, 0), Is(kRed));
  red->node().SetActive(false);
  EXPECT_THAT(ColorAt(0, 0), Is(kGreen));
}

TEST_F(DrawingTest, GroupIsSortedAsOne) {
  const Ref<Node> outer = Build(R"({"SortingGroup": {}, "children": [{"SortingGroup": {"sortingOrder": 5}}]})");
  Square(kRed, {}, outer->Child(0))->sortingOrder = -100;
  Square(kBlue, {}, outer)->sortingOrder = 4;
  Square(kGreen)->sortingOrder = 1;
  EXPECT_THAT(ColorAt(0, 0), Is(kGreen));
  outer->Get<SortingGroup>()->sortingOrder = 2;
  EXPECT_THAT(ColorAt(0, 0), Is(kRed));
}

TEST_F(DrawingTest, SpriteIsUprightFlipsAndKeepsItsBorder) {
  const auto shown = Square(kWhite);
  shown->sprite = Sprite({.texture = Marked(), .size = Vec2(2), .border = Vec4(1, 0, 0, 1)});
  EXPECT_THAT(ColorAt(-0.5, 0.5), Is(kRed));
  shown->size = {10, 6};
  EXPECT_THAT(ColorAt(-4.5, 2.5), Is(kRed));
  EXPECT_THAT(ColorAt(-3, 2.5), Is(kWhite));
  EXPECT_THAT(ColorAt(-4.5, 1), Is(kWhite));
  shown->flipX = true;
  EXPECT_THAT(ColorAt(4.5, 2.5), Is(kRed));
  EXPECT_THAT(ColorAt(3, 2.5), Is(kWhite));
}

TEST_F(DrawingTest, ThinLinesSurviveShrinking) {
  Bitmap stripes(Pixels(80), {0, 0, 0, 255});
  for (size_t i = 0; i < stripes.pixels.size(); i += 4) stripes.pixels[i] = Rgba(255);
  const TexturePtr texture = Texture::FromBitmap(stripes);
  Square(kWhite, {-6, 0, 0})->sprite = Sprite({.texture = texture, .size = Vec2(2)});
  Square(kWhite, {3, 0, 0})->sprite = Sprite({.texture = texture, .size = Vec2(8)});  // a texel a pixel
  DrawList list;
  SceneRecorder().Record(nullptr, list);
  EXPECT_EQ(list.batches.size(), 1u);
  EXPECT_THAT(ColorAt(-6, 0), Is(kWhite * 0.25f));
  EXPECT_THAT(ColorAt(1, 0), Is(kWhite));
  EXPECT_THAT(ColorAt(1.1f, 0), Is(kBlack));
}

TEST_F(DrawingTest, MaterialsBlendOverWhatIsBehind) {
  Square({0, 0, 0.5f, 1});
  const auto front = Square(kRed);
  const std::pair<Material, Color> cases[] = {
      {{.color = kWhite.WithAlpha(0.5f)}, {0.5f, 0, 0.25f}},
      {{.shader = Material::Shader::Additive}, {1, 0, 0.5f}},
      {{.shader = Material::Shader::Grey}, {0.3f, 0.3f, 0.3f}},
      {{.shader = Material::Shader::Wave}, kRed},
  };
  for (const auto& [material, expected] : cases) {
    front->material = MakeShared(material);
    EXPECT_THAT(ColorAt(0, 0), Is(expected)) << EnumName(material.shader);
  }
}

TEST_F(DrawingTest, MaskCutsOnlyWithinItsRange) {
  const Ref<SpriteMask> mask = Build(R"({"at": [1, 0], "SpriteMask": {}})")->Get<SpriteMask>();
  mask->sprite = square;
  Square(kRed)->maskInteraction = MaskInteraction::VisibleOutsideMask;
  const auto inside = Square(kGreen);
  inside->maskInteraction = MaskInteraction::VisibleInsideMask;
  inside->sortingLayer = SortingLayer::ZoomZone0;
  EXPECT_THAT(ColorAt(-0.5, 0), Is(kRed));
  EXPECT_THAT(ColorAt(0.5, 0), Is(kGreen));
  EXPECT_THAT(ColorAt(1.5, 0), Is(kBlack));
  mask->isCustomRangeActive = true;
  EXPECT_THAT(ColorAt(0.5, 0), Is(kBlack));
}

TEST_F(DrawingTest, AlphaMaskFadesItsMaterials) {
  const Ref<AlphaMask> mask = Build(R"({"at": [1, 0], "AlphaMask": {}})")->Get<AlphaMask>();
  mask->sprite = Sprite({.texture = Texture::FromBitmap(Bitmap(Pixels(2), Rgba(128))), .size = Vec2(2)});
  mask->Cover(*(Square(kRed)->material = MakeShared<Material>()));
  EXPECT_THAT(ColorAt(-0.5, 0), Is(kBlack));
  EXPECT_THAT(ColorAt(0.5, 0), Is(kRed * 0.5f));
}

TEST_F(DrawingTest, CanvasPlaceOrdersClipsAndFades) {
  const auto red = Square(kRed), green = Square(kGreen);
  red->onCanvas = {.sequence = 2, .clip = Rect{{-4, 0}, {4, 4}}};
  green->onCanvas = {.sequence = 1, .alpha = 0.5f};
  EXPECT_THAT(ColorAt(0, 0.5), Is(kRed));
  EXPECT_THAT(ColorAt(0, -0.5), Is(kGreen * 0.5f));
  red->onCanvas->softness = {0, 0.9f};
  EXPECT_THAT(ColorAt(0, 0.5), Is(Color{0.5f, 0.25f, 0}));
}

TEST_F(DrawingTest, LineIgnoresItsNodeInWorldSpace) {
  Build(R"({"at": [3, 3], "LineRenderer": {"positions": [[-2, -2], [2, 2]], "startWidth": 1, "endWidth": 1}})");
  EXPECT_THAT(ColorAt(-1, -1), Is(kWhite));
  EXPECT_THAT(ColorAt(-1, 0), Is(kBlack));
}

TEST_F(DrawingTest, DistanceFieldHasAFaceAndAnOutline) {
  struct Ramp : Renderer {
    void Draw(Painter& painter) const override {
      painter.SetDistanceField({.outlineWidth = 0.25f, .outlineColor = kBlue});
      painter.Quad(field.get(), {{-8, -1}, {8, 1}}, kWholeTexture, kRed);
    }
    TexturePtr field = Texture::BlankAlpha({2, 1});
  };
  const Ref<Ramp> ramp = CreateNode("Ramp")->Add<Ramp>();
  EXPECT_THAT(ColorAt(1, 0), Is(kBlack));
  ramp->field->Write({1, 0}, {1, 1}, std::array<uint8_t, 1>{255});
  EXPECT_THAT(ColorAt(1, 0), Is(kRed));
  EXPECT_THAT(ColorAt(-1, 0), Is(kBlue));
  EXPECT_THAT(ColorAt(-3, 0), Is(kBlack));
}

TEST_F(DrawingTest, TargetTextureIsUprightFollowsTheSceneAndBlurs) {
  const Ref<Camera> second = Build(R"({"Camera": {"orthographicSize": 4}})")->Get<Camera>();
  second->targetTexture = Texture::Target({160, 80});
  const auto subject = Square(kRed, {-2, 2, 0});
  subject->size = {4, 4};
  const auto pane = Square(kWhite);
  pane->size = {16, 8};
  pane->material = MakeShared<Material>({.color = {0.5f, 1, 1, 1}, .texture = second->targetTexture});
  EXPECT_THAT(ColorAt(-2, 2), Is(kRed * 0.5f));
  EXPECT_THAT(ColorAt(0.3, 2), Is(kBlack));

  pane->material->shader = Material::Shader::Blur;
  pane->material->floats = {{"BlurX", 8}, {"BlurY", 8}};
  EXPECT_GT(ColorAt(0.3, 2).r, 0.08f);
  subject->color = kGreen;
  EXPECT_THAT(ColorAt(-2, 2), Is(kGreen));
}

// While only loops move, a picture seen only blurred is brought up to date a few times a second; seen sharp, or once
// anything else moves, at once.
TEST_F(DrawingTest, CalmSceneHoldsWhatIsSeenOnlyBlurred) {
  Window window({.title = "test", .size = Pixels(160, 80), .waitForDisplay = false, .hidden = true});
  const Ref<Camera> second = Build(R"({"Camera": {"orthographicSize": 4, "layers": [5]}})")->Get<Camera>();
  second->targetTexture = Texture::Target({160, 80});
  const auto subject = Square(kRed, {-2, 0, 0});
  subject->node().layer = 5;
  camera->layers = {{0}};
  const auto pane = Square(kWhite);
  pane->size = {16, 8};
  pane->material = MakeShared<Material>({.texture = second->targetTexture});
  pane->material->shader = Material::Shader::Blur;
  pane->material->floats = {{"BlurX", 2}, {"BlurY", 2}};
  const auto framesUntilDrawn = [&](bool calm) {
    subject->color = subject->color == kRed ? kGreen : kRed;
    for (int frames = 1; frames <= 10; ++frames) {
      if (window.Present(calm)) return frames;
    }
    return 0;
  };
  EXPECT_TRUE(window.Present());
  EXPECT_EQ(framesUntilDrawn(false), 1);
  EXPECT_EQ(framesUntilDrawn(true), 5);
  EXPECT_EQ(framesUntilDrawn(true), 5);
  EXPECT_EQ(framesUntilDrawn(false), 1);
  EXPECT_FALSE(window.Present(true));
  EXPECT_THAT(ColorAt(-2, 0), Is(subject->color)) << "a screenshot shows the picture as it is";
  pane->material->shader = Material::Shader::Plain;
  EXPECT_TRUE(window.Present(true));
  EXPECT_EQ(framesUntilDrawn(true), 1);
}

// While only loops move, a frame in which things have only moved or faded a little, or faint ones come or gone, is left
// out, and the next one drawn.
TEST_F(DrawingTest, CalmSceneDrawsSlowMotionEveryOtherFrame) {
  Window window({.title = "test", .size = Pixels(160, 80), .waitForDisplay = false, .hidden = true});
  const auto square = Square(kRed);
  Ref<SpriteRenderer> faint;
  const auto move = [&](float pixels) {
    square->node().SetLocalPosition(square->node().LocalPosition() + Vec3(pixels / 10, 0, 0));
  };
  EXPECT_TRUE(window.Present(true));
  const std::vector<std::tuple<const char*, std::function<void()>, bool, bool>> steps = {
      // what changed, whether calm, whether the frame is drawn
      {"a pixel", [&] { move(1); }, true, false},
      {"nothing more", [] {}, true, true},
      {"two pixels", [&] { move(2); }, true, false},
      {"two more", [&] { move(2); }, true, true},
      {"a pixel, not calm", [&] { move(1); }, false, true},
      {"five pixels", [&] { move(5); }, true, true},
      {"a shade darker", [&] { square->color = Color{0.98f, 0, 0, 1}; }, true, false},
      {"a pixel after a frame left out", [&] { move(1); }, true, true},
      {"a new colour", [&] { square->color = kGreen; }, true, true},
      {"a new colour and a pixel",
       [&] {
         move(1);
         square->color = kBlue;
       },
       true, true},
      {"a faint square comes", [&] { faint = Square(Color{1, 1, 1, 0.03f}, {0, 2, 0}); }, true, false},
      {"nothing more", [] {}, true, true},
      {"a bright square comes", [&] { Square(kGreen, {0, -2, 0}); }, true, true},
      {"the faint one goes", [&] { faint->SetEnabled(false); }, true, false},
  };
  for (const auto& [what, change, calm, drawn] : steps) {
    change();
    EXPECT_EQ(window.Present(calm), drawn) << what;
  }
  EXPECT_THAT(ColorAt(1.3f, 0), Is(kBlue)) << "a screenshot shows the scene as it is";
}

// What the 160x80 test window shows, top row first.
Bitmap WindowShown() {
  Bitmap bitmap(Pixels(160, 80)), upright(Pixels(160, 80));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, 160, 80, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 160; ++x) upright.At(x, y) = bitmap.At(x, 79 - y);
  return upright;
}

// Where the window keeps its frame, a calm frame in which something moved quickly holds what only crept where it was,
// for one frame, as a frame left out for creeping would, and draws only the quick change; each frame then shows on
// the window, drawn in its boxes over the last, what drawing the scene as shown would.
TEST_F(DrawingTest, KeptWindowFrameHoldsWhatCreptForAFrameBesideAQuickChange) {
  Window window({.title = "test", .size = Pixels(160, 80), .waitForDisplay = false, .hidden = true});
  gl::Compositor compositor;
  compositor.KeepFrameInWindow();
  const auto slow = Square(kRed, {-4, 0, 0}), quick = Square(kGreen, {2, 1, 0});
  // A picture of its own, so that it is drawn apart from the others.
  slow->sprite = Sprite({.texture = Texture::FromBitmap(Bitmap(Pixels(2), Rgba(255))), .size = Vec2(2)});
  Square(kBlue, {-3.5f, 0.5f, 0})->sortingOrder = 1;  // over the slow one, so that holding it must keep the order
  const auto move = [](const Ref<SpriteRenderer>& square, float pixels) {
    square->node().SetLocalPosition(square->node().LocalPosition() + Vec3(pixels / 10, 0, 0));
  };
  // The scene drawn whole with the slow square where it is shown.
  const auto sceneWithSlowAt = [&](Vec3 at) {
    const Vec3 now = slow->node().LocalPosition();
    slow->node().SetLocalPosition(at);
    Bitmap picture = TakeScreenshot();
    slow->node().SetLocalPosition(now);
    return picture;
  };
  ASSERT_TRUE(compositor.DrawIfChanged(true));
  Vec3 slowShown = slow->node().LocalPosition();
  const std::vector<std::tuple<const char*, float, float, bool, bool, bool>> steps = {
      // what changed: the slow square's pixels, the quick one's, whether calm, drawn, the slow one held
      {"both", 1, 10, true, true, true},
      {"both, after a frame that held", 1, 10, true, true, false},
      {"only the slow one", 1, 0, true, false, false},
      {"both, after a frame left out", 1, 10, true, true, false},
      {"only the quick one", 0, 10, true, true, false},
      {"both, not calm", 1, 10, false, true, false},
      {"both, calm again", 1, 10, true, true, true},
      {"only the quick one, after a frame that held", 0, 10, true, true, false},
      {"both, the slow one too far to hold", 5, 10, true, true, false},
  };
  for (const auto& [what, slowBy, quickBy, calm, drawn, held] : steps) {
    move(slow, slowBy);
    move(quick, quickBy);
    ASSERT_EQ(compositor.DrawIfChanged(calm), drawn) << what;
    if (!drawn) continue;
    if (!held) slowShown = slow->node().LocalPosition();
    if (held) {
      for (const PixelBox& box : compositor.DrawnBoxes())
        EXPECT_GT(box.x, 80) << what << ": only the quick one is drawn";
    }
    EXPECT_TRUE(WindowShown().pixels == sceneWithSlowAt(slowShown).pixels) << what;
  }
}

// A camera's picture that covers the screen, blurred, and is drawn again only where it changed, is drawn again on the
// screen only as far around that as the blur spreads it, with the same pixels as a frame drawn whole.
TEST_F(DrawingTest, KeptWindowFrameRedrawsACoverOnlyAroundWhatChangedInItsPicture) {
  Window window({.title = "test", .size = Pixels(160, 80), .waitForDisplay = false, .hidden = true});
  gl::Compositor compositor;
  compositor.KeepFrameInWindow();
  const Ref<Camera> second = Build(R"({"Camera": {"orthographicSize": 4, "layers": [5]}})")->Get<Camera>();
  second->targetTexture = Texture::Target({160, 80});
  second->background = kBlue;
  camera->layers = {{0}};
  const auto subject = Square(kRed, {-4, 2, 0});  // off the middle, so that a picture drawn upside down would show
  subject->node().layer = 5;
  const auto pane = Square(kWhite);
  pane->size = {16, 8};
  pane->material = MakeShared<Material>({.texture = second->targetTexture});
  pane->material->shader = Material::Shader::Blur;
  pane->material->floats = {{"BlurX", 6}, {"BlurY", 6}};
  Square(kGreen, {5, -2, 0})->sortingOrder = 1;
  ASSERT_TRUE(compositor.DrawIfChanged());
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"moved", [&] { subject->node().SetLocalPosition({-3, 2, 0}); }},
      {"moved again", [&] { subject->node().SetLocalPosition({-2, 1.5f, 0}); }},
      {"recoloured", [&] { subject->color = kWhite; }},
      {"to the edge", [&] { subject->node().SetLocalPosition({-7.5f, 3.5f, 0}); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    ASSERT_TRUE(compositor.DrawIfChanged()) << what;
    int area = 0;
    for (const PixelBox& box : compositor.DrawnBoxes()) area += (box.z - box.x) * (box.w - box.y);
    EXPECT_LT(area, 160 * 80 / 2) << what;
    EXPECT_TRUE(WindowShown().pixels == TakeScreenshot().pixels) << what;
  }
}

// A camera's picture over the whole screen hides what is behind it, which is then not drawn, but only while the
// picture has no transparent pixels.
TEST_F(DrawingTest, WhatAWholeScreenPictureHidesIsLeftOutOnlyIfOpaque) {
  const Ref<Camera> second = Build(R"({"Camera": {"orthographicSize": 4, "layers": [5]}})")->Get<Camera>();
  second->targetTexture = Texture::Target({160, 80});
  Square(kRed, {-2, 0, 0});
  const auto pane = Square(kWhite);
  pane->size = {16, 8};
  pane->sortingOrder = 1;
  pane->material = MakeShared<Material>({.texture = second->targetTexture});
  second->background = kBlue;
  EXPECT_THAT(ColorAt(-2, 0), Is(kBlue));
  second->background = Color{0, 0, 1, 0};
  EXPECT_THAT(ColorAt(-2, 0), Is(kRed));
  second->background = kBlue;
  pane->color = Color{1, 1, 1, 0.5f};
  EXPECT_THAT(ColorAt(-2, 0), Is(Color{0.5f, 0, 0.5f}));
}

// A plain wash laid over a picture that hides all behind it, as a dialog's dimming over the blurred room, is folded
// into that picture; drawn so it gives the pixels that the two layers give, and only such washes are folded.
TEST_F(DrawingTest, WashOverAWholeScreenPictureIsFoldedIntoIt) {
  Window window({.title = "test", .size = Pixels(160, 80), .waitForDisplay = false, .hidden = true});
  gl::GraphicsDevice device;
  // From far to near.
  const auto picture = Square(kWhite, {0, 0, 2}), wash = Square(kWhite, {0, 0, 1}), over = Square(kGreen, {2, 0, 0});
  picture->sprite = over->sprite = Sprite{{.texture = Marked(), .size = Vec2(2)}};
  picture->size = wash->size = {16, 8};
  device.Sweep(true);
  // The scene with its wash in one colour and no picture, and then reshaped.
  const auto washedWith = [&](Rgba color, const std::function<void(DrawList&)>& reshape = {}) {
    DrawList list = RecordScene();
    DrawList::Batch& batch = list.batches[1];
    batch.fill.texture = nullptr;
    for (uint32_t i = batch.first; i < batch.first + batch.count; ++i) list.corners[list.indices[i]].color = color;
    if (reshape) reshape(list);
    return list;
  };
  const auto firstCorner = [](DrawList& list) -> DrawList::Corner& {
    return list.corners[list.indices[list.batches[1].first]];
  };
  const Rgba dark(21, 14, 36, 120);
  const std::vector<std::tuple<const char*, DrawList, bool>> cases = {
      // what, the list, whether the wash is folded
      {"a dark wash", washedWith(dark), true},
      {"one that adds light", washedWith(Rgba(60, 0, 30, 0)), true},
      {"two washes",
       washedWith(dark, [](DrawList& list) { list.batches.insert(list.batches.begin() + 2, list.batches[1]); }), true},
      {"clipped", washedWith(dark, [](DrawList& list) { list.batches[1].fill.clip = glm::vec4(0, 0, 80, 80); }), false},
      {"of two colours", washedWith(dark, [&](DrawList& list) { firstCorner(list).color = Rgba(0, 0, 0, 255); }),
       false},
      {"short of the edge", washedWith(dark, [&](DrawList& list) { firstCorner(list).position.x += 4; }), false},
  };
  const TexturePtr layered = Texture::Target({160, 80}), folded = Texture::Target({160, 80});
  for (const auto& [what, list, foldable] : cases) {
    ASSERT_TRUE(gl::FillsTarget(list, list.batches[0])) << what;
    DrawList folding = list;
    gl::FoldWashes(folding, 0);
    folding.batches[0].fill.opaque = true;  // as the picture is
    EXPECT_EQ(folding.batches.size(), foldable ? 2u : list.batches.size()) << what;
    device.Draw(list, layered.get());
    device.Draw(folding, folded.get());
    const Bitmap expected = device.Read(*layered), drawn = device.Read(*folded);
    int worst = 0;
    for (size_t i = 0; i < drawn.pixels.size(); ++i) {
      const glm::ivec4 apart = glm::abs(glm::ivec4(drawn.pixels[i]) - glm::ivec4(expected.pixels[i]));
      worst = std::max({worst, apart.r, apart.g, apart.b, apart.a});
    }
    EXPECT_LE(worst, 1) << what;
  }
}

TEST_F(DrawingTest, CamerasDrawTheirLayersByDepth) {
  Build(R"({"at": [-1, 0], "Camera": {"orthographicSize": 4, "depth": 1, "clears": false, "layers": [5]}})");
  camera->layers = {{0}};
  Square(kRed)->node().layer = 5;
  Square(kGreen);
  EXPECT_THAT(ColorAt(-0.5, 0), Is(kGreen));
  EXPECT_THAT(ColorAt(0.5, 0), Is(kRed));
}

TEST_F(DrawingTest, TurnedCameraDrawsWhereItSaysThingsAre) {
  camera->node().SetLocalPosition({1, 1, -10});
  camera->node().SetLocalAngle(90);
  Square(kRed, {1, 4, 0});
  EXPECT_LT(Distance(camera->WorldToScreen({1, 4, 0}), {110, 40, 10}), 0.001f);
  EXPECT_LT(Distance(camera->ScreenToWorld(Vec2(110, 40)), {1, 4, -10}), 0.001f);
  EXPECT_THAT(ColorAt(3, 0), Is(kRed));
}

TEST_F(DrawingTest, FrameChangesOnlyWithWhatIsSeen) {
  const auto seen = Square(kRed), outside = Square(kRed, {20, 0, 0}), invisible = Square(Color::Clear());
  Square(kGreen);
  const DrawList before = RecordScene();
  EXPECT_EQ(before.batches.size(), 1u);
  outside->node().Rotate(10);
  invisible->node().Rotate(10);
  EXPECT_TRUE(RecordScene() == before);
  seen->node().Rotate(10);
  EXPECT_FALSE(RecordScene() == before);
}

// The window's frame is drawn again only where it changed, over the one before; that must give what drawing it whole
// does, with overlaps, a mask's marks and a clip among the changes.
TEST_F(DrawingTest, FrameDrawnWhereItChangedIsTheFrameDrawnWhole) {
  Window window({.title = "test", .size = Pixels(160, 80), .waitForDisplay = false, .hidden = true});
  gl::GraphicsDevice device;
  const Ref<SpriteMask> mask = Build(R"({"at": [4, 0], "SpriteMask": {}})")->Get<SpriteMask>();
  mask->sprite = square;
  const auto red = Square(kRed, {-2, 0, 0}), green = Square(kGreen, {-1, 0.5f, 0}), blue = Square(kBlue, {4, 0.5f, 0});
  blue->maskInteraction = MaskInteraction::VisibleInsideMask;
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"moved over another", [&] { green->node().SetLocalPosition({-2.5f, 1, 0}); }},
      {"brought to the front", [&] { red->sortingOrder = 2; }},
      {"mask moved", [&] { mask->node().SetLocalPosition({4.5f, 0.5f, 0}); }},
      {"recoloured", [&] { blue->color = kWhite; }},
      {"added", [&] { Square(kGreen, {6, 2, 0}); }},
      {"clipped", [&] { red->onCanvas = {.clip = Rect{{-8, 0}, {-1.5f, 4}}}; }},
      {"hidden", [&] { green->node().SetActive(false); }},
  };
  const TexturePtr kept = Texture::Target({160, 80}), whole = Texture::Target({160, 80});
  device.Sweep(true);
  DrawList before = RecordScene();
  device.Draw(before, kept.get());
  for (const auto& [what, change] : changes) {
    change();
    const DrawList after = RecordScene();
    const std::vector<PixelBox> boxes = ChangedArea(before, after, 6);
    int area = 0;
    for (const PixelBox& box : boxes) area += (box.z - box.x) * (box.w - box.y);
    EXPECT_GT(area, 0) << what;
    EXPECT_LT(area, 160 * 80 / 4) << what;
    device.Draw(after, kept.get(), boxes);
    device.Draw(after, whole.get());
    EXPECT_TRUE(device.Read(*kept).pixels == device.Read(*whole).pixels) << what;
    before = after;
  }
}

// A frame drawn whole goes straight to the window, past the kept frame, and so does one in boxes where the window
// keeps its frame; what masks touch is drawn apart in the kept frame, as the window has no stencil. Whichever way a
// frame went, the next must not be drawn over what the kept frame or the window held from before it.
TEST_F(DrawingTest, WindowShowsEachFrameWhetherDrawnWholeOrInBoxes) {
  Window window({.title = "test", .size = Pixels(160, 80), .waitForDisplay = false, .hidden = true, .stencil = false});
  const auto shown = [] {
    Bitmap bitmap(Pixels(160, 80));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, 160, 80, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
  };
  const TexturePtr whole = Texture::Target({160, 80});
  const auto red = Square(kRed, {-2, 0, 0}), green = Square(kGreen, {4, 0, 0}), cut = Square(kBlue, {-5, 2.5f, 0});
  const Ref<SpriteMask> mask = Build(R"({"at": [-5, 2], "SpriteMask": {}})")->Get<SpriteMask>();
  mask->sprite = square;
  cut->maskInteraction = MaskInteraction::VisibleInsideMask;
  enum Change { Turn, Slide, Mask };
  // How each frame changes from the one before, and whether it is drawn in boxes.
  const std::vector<std::pair<Change, bool>> steps = {
      {Turn, true}, {Slide, false}, {Turn, true}, {Turn, true},   {Slide, false}, {Slide, false},
      {Turn, true}, {Mask, true},   {Turn, true}, {Mask, true},   {Turn, true},   {Mask, false},
      {Turn, true}, {Slide, true},  {Mask, true}, {Slide, false}, {Turn, true}};
  for (const bool keepsFrame : {false, true}) {
    gl::GraphicsDevice device;
    if (keepsFrame) device.KeepFrameInWindow();
    cut->node().SetActive(false);
    device.Sweep(true);
    DrawList before = RecordScene();
    device.Draw(before, nullptr, ChangedArea({}, before, 6));
    for (size_t i = 0; i < steps.size(); ++i) {
      const auto [change, inBoxes] = steps[i];
      if (change == Turn) green->node().Rotate(15);
      if (change == Slide) red->node().SetLocalPosition(red->node().LocalPosition() + Vec3(0.5f, 0, 0));
      if (change == Mask) cut->node().SetActive(!cut->node().IsActiveSelf());
      const DrawList after = RecordScene();
      device.Draw(after, nullptr, inBoxes ? ChangedArea(before, after, 6) : std::vector<PixelBox>{});
      device.Draw(after, whole.get());
      const Bitmap drawn = device.Read(*whole), seen = shown();
      for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 160; ++x) {
          ASSERT_EQ(seen.At(x, 79 - y), drawn.At(x, y))
              << "step " << i << (keepsFrame ? ", the window keeping its frame" : "") << ", at " << x << ", " << y;
        }
      }
      before = after;
    }
  }
}

// The driver is readied for the common ways of drawing by drawing each where it changes nothing.
TEST_F(DrawingTest, WarmingUpChangesNoPixelOfTheWindowOrItsKeptFrame) {
  Window window({.title = "test", .size = Pixels(160, 80), .waitForDisplay = false, .hidden = true});
  gl::GraphicsDevice device;
  camera->background = kBlue;
  const auto red = Square(kRed, {-7.5f, -3.5f, 0});  // over the first pixel, where the warming up draws
  Build(R"({"Text": {"text": "I", "size": 5}})");
  const auto shown = [] {
    std::vector<Rgba> pixels(160 * 80);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, 160, 80, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  };
  device.Sweep(true);
  DrawList before = RecordScene();
  device.Draw(before, nullptr);
  // A frame in boxes, so that there is a kept frame too.
  red->node().Rotate(10);
  const DrawList after = RecordScene();
  device.Draw(after, nullptr, ChangedArea(before, after, 6));
  const std::vector<Rgba> seen = shown();
  EXPECT_EQ(seen.front(), Rgba(255, 0, 0, 255));

  int turns = 0;
  while (device.WarmUp()) ASSERT_LT(++turns, 100);
  EXPECT_GE(turns, 12);
  EXPECT_EQ(shown(), seen);
  const std::vector<PixelBox> corner = {{150, 70, 160, 80}};
  device.Draw(after, nullptr, corner);  // copies the kept frame to the window
  EXPECT_EQ(shown(), seen);
}

TEST_F(DrawingTest, AtlasLivesAsLongAsItsSprites) {
  ProvideDocument("a.svg.json", Json::Parse(R"({"pages": [{"file": "a.png", "size": [100, 200]}],
      "sprites": {"key": {"page": 0, "rect": [25, 0, 50, 50], "size": [2, 1], "pivot": [0, 0.5]}}})"));
  const Ref<Node> node = Build(R"({"angle": 90, "SpriteRenderer": {"sprite": "a.svg#key"}})");
  EXPECT_EQ(Sprite::Load("a.svg#key").Uv(), (Rect{{0.25f, 0.25f}, {0.75f, 0}}));
  EXPECT_LT(Distance(node->Get<SpriteRenderer>()->Bounds().max, {0.5f, 2}), 0.001f);
  EXPECT_THAT(Refusal(R"({"SpriteRenderer": {"sprite": "a.svg#lock"}})"), testing::HasSubstr("a.svg#lock"));

  TakeScreenshot();
  EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("a.png")));
  const std::weak_ptr<Texture> page = Sprite::Load("a.svg#key").GetTexture();
  EXPECT_FALSE(page.expired());
  Destroy(node);
  RunTicks();
  EXPECT_TRUE(page.expired());
}

// A frame that nobody sees is not swapped onto a display, and a driver that is not told to get on with its work keeps
// every texture that its queued drawing uses, deleted or not.
TEST_F(DrawingTest, WindowFreesThePicturesOfWhatIsGone) {
  Window window({.title = "test", .size = Pixels(160, 80), .waitForDisplay = false, .hidden = true});
  const auto heapBytes = [] {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
  };
  const auto showAndRelease = [&] {
    List<Ref<SpriteRenderer>> shown;
    for (int i = 0; i < 8; ++i) {
      shown.push_back(Square(kWhite, {i - 4.f, 0, 0}));
      shown.back()->sprite = Sprite({.texture = Texture::FromBitmap(Bitmap(Pixels(512), Rgba(255))), .size = Vec2(1)});
    }
    for (int frame = 0; frame < 3; ++frame) {
      for (const auto& square : shown) square->node().Rotate(10);
      RunTicks();
      EXPECT_TRUE(window.Present());
    }
    for (const auto& square : shown) Destroy(square->node());
    RunTicks();
    window.Present();
  };
  showAndRelease();
  const int before = Texture::LiveCount();
  const double heapBefore = heapBytes();
  for (int i = 0; i < 20; ++i) showAndRelease();
  EXPECT_EQ(Texture::LiveCount(), before);
  // The driver may still be drawing the last few; it frees them when it is done.
  EXPECT_LT(heapBytes() - heapBefore, 24 << 20) << "160 pictures of 1 MB each were released";
}

/// What is resident of the code that the process has mapped from files.
size_t ResidentCodeKilobytes() {
  std::ifstream smaps("/proc/self/smaps");
  size_t kilobytes = 0;
  bool code = false;
  for (std::string line; std::getline(smaps, line);) {
    if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' ')) {
      code = line.find(" r-xp ") != std::string::npos && line.find('/') != std::string::npos;
    } else if (code && line.starts_with("Rss:")) {
      kilobytes += std::stoull(line.substr(4));
    }
  }
  return kilobytes;
}

// As a level loads, the driver's code that has run is let go of, and the frames after it draw as before.
TEST_F(DrawingTest, WindowLetsGoOfTheDriversCodeAsALevelLoads) {
  Window window({.title = "test", .size = Pixels(160, 80), .waitForDisplay = false, .hidden = true});
  const Ref<SpriteRenderer> square = Square(kRed);
  RunTicks();
  window.Present();
  EXPECT_THAT(ColorAt(0, 0), Is(kRed));
  window.Present();
  const size_t before = ResidentCodeKilobytes();
  Texture::LetGoOfUnheld();
  square->color = kGreen;
  RunTicks();
  EXPECT_TRUE(window.Present());
  EXPECT_LT(ResidentCodeKilobytes() + 1024, before);
  EXPECT_THAT(ColorAt(0, 0), Is(kGreen));
  square->sprite = Sprite({.texture = Marked(), .size = Vec2(2)});
  square->color = kWhite;
  EXPECT_THAT(ColorAt(-0.5f, 0.5f), Is(kRed)) << "a picture drawn after it";
}

// A picture from a file is read again when it is shown after the device has let go of it, so a changed file tells
// whether it did: it keeps what an enabled renderer holds, seen or not, and lets go of the rest when unseen a while.
TEST_F(DrawingTest, DeviceLetsGoOfUnheldFilePicturesOnly) {
  const TemporaryDataDirectory folder;
  const std::filesystem::path file = folder.path / "picture.png";
  const auto paint = [&](Rgba color) { std::ofstream(file, std::ios::binary) << EncodePng(Bitmap(Pixels(4), color)); };
  const auto showFrames = [](int count) {
    for (int i = 0; i < count; ++i) TakeScreenshot();
  };
  paint({255, 0, 0, 255});
  const Ref<Node> node = CreateNode("Picture");
  node->SetActive(false);
  node->Add<SpriteRenderer>()->sprite = Sprite({.texture = Texture::FromFile(file, Pixels(4)), .size = Vec2(2)});
  node->SetActive(true);
  EXPECT_THAT(ColorAt(0, 0), Is(kRed));

  paint({0, 255, 0, 255});
  node->SetLocalPosition({100, 0, 0});  // held but out of sight
  showFrames(Texture::kFramesKeptUnheld + 1);
  node->SetLocalPosition({0, 0, 0});
  EXPECT_THAT(ColorAt(0, 0), Is(kRed));

  node->SetActive(false);
  showFrames(Texture::kFramesKeptUnheld - 2);
  node->SetActive(true);
  EXPECT_THAT(ColorAt(0, 0), Is(kRed)) << "let go of too soon";

  node->SetActive(false);
  showFrames(Texture::kFramesKeptUnheld + 1);
  node->SetActive(true);
  EXPECT_THAT(ColorAt(0, 0), Is(kGreen));

  // Told that what was shown is gone, the next frame lets go of what nothing holds, and only of that.
  paint({0, 0, 255, 255});
  Texture::LetGoOfUnheld();
  showFrames(1);
  EXPECT_THAT(ColorAt(0, 0), Is(kGreen)) << "let go of a held picture";
  node->SetActive(false);
  Texture::LetGoOfUnheld();
  showFrames(1);
  node->SetActive(true);
  EXPECT_THAT(ColorAt(0, 0), Is(kBlue));
}

// A picture given to a renderer while it is enabled is held from then on, and the one it replaced is not: as a level
// loads, the one shown stays on the device and the other is read again when it comes back.
TEST_F(DrawingTest, LevelLoadKeepsAPictureGivenWhileEnabled) {
  const TemporaryDataDirectory folder;
  const auto paint = [&](const std::string& name, Rgba color) {
    std::ofstream(folder.path / name, std::ios::binary) << EncodePng(Bitmap(Pixels(4), color));
    return Sprite({.texture = Texture::FromFile(folder.path / name, Pixels(4)), .size = Vec2(2)});
  };
  const Sprite first = paint("first.png", {255, 0, 0, 255}), second = paint("second.png", {0, 255, 0, 255});
  const Ref<SpriteRenderer> shown = CreateNode("Picture")->Add<SpriteRenderer>();
  shown->sprite = first;
  shown->SetEnabled(false);
  shown->SetEnabled(true);
  EXPECT_THAT(ColorAt(0, 0), Is(kRed));
  shown->sprite = second;
  EXPECT_THAT(ColorAt(0, 0), Is(kGreen));

  paint("first.png", {255, 255, 255, 255});
  paint("second.png", {0, 0, 255, 255});
  Texture::LetGoOfUnheld();
  EXPECT_THAT(ColorAt(0, 0), Is(kGreen)) << "read again though it was shown";
  shown->sprite = first;
  EXPECT_THAT(ColorAt(0, 0), Is(kWhite)) << "the picture it replaced is still held";
}

// A small screen reads a picture's half-scale file, and a picture keeps the scale that it was read at until the device
// lets go of it, so that a window that grows or shrinks reads nothing again at once. The two files differ in colour.
TEST_F(DrawingTest, ScreenSizeChoosesTheScaleOfTheNextRead) {
  const TemporaryDataDirectory folder;
  const std::filesystem::path full = folder.path / "full.png", half = folder.path / "half.png";
  std::ofstream(full, std::ios::binary) << EncodePng(Bitmap(Pixels(4), Rgba(255, 0, 0, 255)));
  std::ofstream(half, std::ios::binary) << EncodePng(Bitmap(Pixels(2), Rgba(0, 255, 0, 255)));
  const TexturePtr texture = Texture::FromFile(full, Pixels(4), half);
  const Ref<Node> node = CreateNode("Picture");
  node->Add<SpriteRenderer>()->sprite = Sprite({.texture = texture, .size = Vec2(2)});
  const auto middle = [] {
    const Bitmap shot = TakeScreenshot();
    return Vec3(shot.At(shot.size.x / 2, shot.size.y / 2)) / 255.f;
  };
  const auto letGo = [&] {
    node->SetActive(false);
    Screen::SetSize(160, 80);  // what is hidden is not read, whatever the screen
    for (int i = 0; i <= Texture::kFramesKeptUnheld; ++i) TakeScreenshot();
    node->SetActive(true);
  };
  struct Step {
    Pixels screen;
    bool afterLettingGo;
    Vec3 seen;
    float scale;
  };
  for (const auto& [screen, afterLettingGo, seen, scale] : {
           Step{{1280, 720}, false, {0, 1, 0}, 0.5f},
           Step{{2688, 1242}, false, {0, 1, 0}, 0.5f},  // grown: what was read stays
           Step{{2688, 1242}, true, {1, 0, 0}, 1},
           Step{{1680, 1050}, true, {1, 0, 0}, 1},  // not small enough for half the scale
           Step{{1366, 768}, true, {0, 1, 0}, 0.5f},
       }) {
    if (afterLettingGo) letGo();
    Screen::SetSize(screen.x, screen.y);
    EXPECT_EQ(middle(), seen) << screen.x << "x" << screen.y;
    EXPECT_EQ(texture->Scale(), scale) << screen.x << "x" << screen.y;
  }
}

// A frame does not wait long for a picture that is still being decoded: it leaves it out, and the next frames draw
// again until it is in. A screenshot waits for it. The picture is a pipe, so that decoding waits for its bytes.
TEST_F(DrawingTest, FrameLeavesOutAPictureStillBeingDecoded) {
  Window window({.title = "test", .size = Pixels(160, 80), .waitForDisplay = false, .hidden = true});
  const TemporaryDataDirectory folder;
  const std::filesystem::path pipe = folder.path / "picture.png";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  bool written = false;
  const auto write = [&] {
    if (!std::exchange(written, true)) {
      std::ofstream(pipe, std::ios::binary) << EncodePng(Bitmap(Pixels(4), Rgba(255, 0, 0, 255)));
    }
  };
  const std::shared_ptr<void> unblock(nullptr, [&](void*) { write(); });
  Texture::SetDecodeAhead(true);
  const Ref<Node> node = CreateNode("Picture");
  node->SetActive(false);
  node->Add<SpriteRenderer>()->sprite = Sprite({.texture = Texture::FromFile(pipe, Pixels(4)), .size = Vec2(2)});
  node->SetActive(true);
  RunTicks();
  EXPECT_TRUE(window.Present());
  EXPECT_TRUE(window.Present()) << "the picture was left out, so the frame is drawn again";
  write();
  EXPECT_THAT(ColorAt(0, 0), Is(kRed));
  EXPECT_TRUE(window.Present());
  EXPECT_FALSE(window.Present()) << "nothing is left out now";
  Texture::SetDecodeAhead(false);
}

TEST(Png, KeepsStraightAlphaAndRefusesDamage) {
  const Bitmap bitmap({3, 2}, {200, 100, 50, 7});
  const std::string png = EncodePng(bitmap);
  EXPECT_EQ(DecodePng(png).value().pixels, bitmap.pixels);
  for (const std::string& bad : {std::string(), std::string("<html>"), png.substr(0, png.size() - 24)}) {
    EXPECT_FALSE(DecodePng(bad));
  }
}

}  // namespace
}  // namespace platform
