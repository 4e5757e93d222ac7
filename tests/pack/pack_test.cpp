/*
 * Runs the whole packer on small source trees and compares what it writes with what the source
 * asked for. The Atlas tests come first and work on bitmaps alone. PackTest then gives each test a
 * fresh directory with a source tree, the output and a cache, and a typical test puts files, calls
 * Run and reads the packed JSON back. Run returns its complaints as a list: empty means success,
 * and the tests of refusals expect exactly one, with the file and the reason. Running again in the
 * same directory is how changes and removals are tested.
 */
#include <gmock/gmock.h>

#include <png.h>

#include <cstdlib>

#include "pack/atlas.h"
#include "pack/common.h"
#include "pack/packer.h"

namespace pack {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A hundred units of the drawing make one unit of the game, and y turns upwards: the hole's
// centre, at 100 + 50 and 50, becomes 1.5, -0.5. Shapes without a fill, the hole and the edge,
// serve as markers for places and outlines. Many expected numbers below come from this drawing.
constexpr char kRoom[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-400 -300 800 600">
  <g id="wall" data-slice="10 20 30 40"><rect x="-500" y="-300" width="1000" height="600"/></g>
  <g id="box" data-pivot="100 100"><rect x="100" y="0" width="200" height="100"/>
    <g transform="translate(100 0)"><circle id="hole" cx="50" cy="50" r="10" fill="none"/></g></g>
  <g id="key" data-density="2"><rect x="200" y="20" width="40" height="20"/></g>
  <g id="leaf_1"><rect width="10" height="10"/></g>
  <g id="spare" data-spare=""><rect width="10" height="10"/></g>
  <polygon id="edge" points="100,100 300,100 100,0" fill="none"/>
</svg>)svg";

// Placing depends on the sizes alone, so the pixels are left as they are.
std::vector<Bitmap> Blank(const std::vector<std::pair<int, int>>& sizes) {
  std::vector<Bitmap> pictures;
  for (const auto& [width, height] : sizes) pictures.emplace_back(width, height);
  return pictures;
}

TEST(Atlas, PlacesEveryPictureApartOnItsPage) {
  std::vector<std::pair<int, int>> sizes;
  // A fixed seed makes the same sixty sizes on every run. The unsigned product may overflow, which
  // simply wraps round. Widths run from 1 to 900 and heights from 1 to 1400.
  for (uint32_t i = 0, seed = 7; i < 60; ++i) {
    seed = seed * 1103515245 + 12345;
    sizes.emplace_back(1 + seed % 900, 1 + (seed >> 10) % 1400);
  }
  const Atlas atlas(Blank(sizes));
  // The box includes the edge on all four sides, so pictures that merely touch each other's edge
  // strips are told apart from those that overlap them.
  const auto box = [&](size_t i) {
    const Atlas::Slot& slot = atlas.slots[i];
    return std::array{slot.x - Atlas::kEdge, slot.y - Atlas::kEdge, slot.x + sizes[i].first + Atlas::kEdge,
                      slot.y + sizes[i].second + Atlas::kEdge};
  };
  for (size_t i = 0; i < sizes.size(); ++i) {
    const auto [left, top, right, bottom] = box(i);
    const Bitmap& page = atlas.pages.at(atlas.slots[i].page);
    EXPECT_TRUE(left >= 0 && top >= 0 && right <= page.width && bottom <= page.height) << "picture " << i;
    // Only earlier pictures are compared, which covers each pair once.
    for (size_t j = 0; j < i; ++j) {
      if (atlas.slots[j].page != atlas.slots[i].page) continue;
      const auto [otherLeft, otherTop, otherRight, otherBottom] = box(j);
      EXPECT_TRUE(right <= otherLeft || otherRight <= left || bottom <= otherTop || otherBottom <= top)
          << "pictures " << i << " and " << j << " overlap";
    }
  }
}

// A tall narrow picture must not take a whole row of the page for itself: the small ones go beside it.
TEST(Atlas, FillsTheGapsBesideTallPictures) {
  const Atlas atlas(Blank({{64, 700}, {2700, 520}, {292, 442}, {197, 210}, {62, 62}, {302, 44}}));
  ASSERT_EQ(atlas.pages.size(), 1u);
  // The picture 2700 wide goes in a row of its own, and the four small ones, 442 high at most, fit
  // beside the one of 700. Two rows with an edge above and below each make four edges.
  EXPECT_EQ(atlas.pages[0].height, 700 + 520 + 4 * Atlas::kEdge);
}

// Colours are premultiplied, so a clear pixel adds nothing to the colour but lowers the alpha; an odd last column
// counts twice.
TEST(Atlas, HalvesAPageByTheMeanOfEachBlock) {
  // Three columns become (3 + 1) / 2 = 2, and two rows become one.
  Bitmap page(3, 2);
  page.pixels = {0xff000000, 0xffffffff, 0x80800000,  //
                 0x00000000, 0xffffffff, 0x80800000};
  const Bitmap half = Halved(page);
  ASSERT_EQ(std::pair(half.width, half.height), std::pair(2, 1));
  // In the first block the alphas ff, ff, 00 and ff average 191, or bf, and the colours 00, ff, 00
  // and ff average 80. The second block is its one column counted twice, so it stays the same.
  EXPECT_EQ(half.pixels, (std::vector<uint32_t>{0xbf808080, 0x80800000}));
}

// Owns a temporary directory for each test and removes it with all it holds.
class PackTest : public ::testing::Test {
 protected:
  PackTest() {
    // mkdtemp writes the final name over the six X in this buffer, so it has to be a string that
    // can be changed.
    std::string name = fs::temp_directory_path() / "pack-XXXXXX";
    root = mkdtemp(name.data());
    Put("room.svg", kRoom);
  }
  ~PackTest() override { fs::remove_all(root); }

  void Put(const std::string& path, std::string_view text) { WriteFile(root / "source" / path, text); }
  // Source, output and cache stay the same from call to call, so a second run sees the results of
  // the first.
  std::vector<std::string> Run() { return Pack({.content = root / "source", .out = root, .cache = root / "cache"}); }
  nlohmann::json Packed(const std::string& path) { return nlohmann::json::parse(ReadFile(root / "content" / path)); }

  // Packs one file and compares the result as parsed JSON, so spacing and the order of members do
  // not matter.
  void ExpectPacked(std::string_view source, std::string_view expected) {
    Put("x.json", source);
    ASSERT_THAT(Run(), IsEmpty()) << source;
    auto wanted = nlohmann::json::parse(expected);
    // The packer notes the source file in a node that has children. Adding it here keeps it out of
    // every expected text.
    if (wanted.contains("children")) wanted["source"] = "x.json";
    EXPECT_EQ(Packed("x.json"), wanted) << source;
  }

  fs::path root;
};

class PackTextsTest : public PackTest {
 protected:
  // English sets the ids, their order and their placeholders. The menu is required of a
  // translation, while the hints are marked as optional.
  PackTextsTest() {
    Put("texts/languages.json",
        R"({"languagesSos": [{"languageID": "English"}, {"languageID": "German"}, {"languageID": "Thai"}]})");
    Put("texts/English/menu.xml", R"(<texts><text id="a">Go</text><text id="b">[x] of [y]</text></texts>)");
    Put("texts/English/hints.xml", R"(<texts optional="true"><text id="a">Look</text></texts>)");
  }
};

TEST_F(PackTextsTest, MergesFeaturesIntoOneFileForEachLanguage) {
  // Runs of white space shrink to one blank, br becomes a line break, and the b tags are kept as
  // escaped text. The placeholders may change their order, and the hints missing in German are
  // taken from English.
  Put("texts/German/menu.xml", R"(<?xml version="1.0"?><texts><!-- A comment must not shift what follows. -->
      <text id="a">Auf
        &amp; <b>los</b><br/>jetzt</text> <text id="b">[y]: [x]</text></texts>)");
  ASSERT_THAT(Run(), IsEmpty());
  EXPECT_EQ(ReadFile(root / "content/Localization/German.xml"), R"(<root>
<line id="hints.a">Look</line>
<line id="menu.a">Auf &amp; &lt;b&gt;los&lt;/b&gt;
jetzt</line>
<line id="menu.b">[y]: [x]</line>
</root>
)");
  // Thai has no files at all, which is no fault: it gets the English texts throughout.
  EXPECT_EQ(ReadFile(root / "content/Localization/Thai.xml"), ReadFile(root / "content/Localization/English.xml"));
}

TEST_F(PackTextsTest, RefusesATranslationThatDiffersFromEnglish) {
  // Once a language has a single file, it must have each required one, even if the file it has is
  // optional.
  Put("texts/German/hints.xml", R"(<texts><text id="a">Schau</text></texts>)");
  EXPECT_THAT(Run(), ElementsAre(HasSubstr("German/menu.xml is missing")));

  const std::string a = R"(<text id="a">Los</text>)", b = R"(<text id="b">[x] von [y]</text>)";
  const std::pair<std::string, std::string> cases[] = {
      {a, R"("b" is missing)"},
      {b + a, R"("b" stands where English has "a")"},
      {a + b + R"(<text id="c">Mehr</text>)", R"(English has no "c")"},
      {a + R"(<text id="b">[x] von [x]</text>)", R"("b" must have the placeholders of English)"},
      {a + a + b, R"("a" is there twice)"},
  };
  // Each round overwrites the same file, and the reason must be the only complaint.
  for (const auto& [entries, reason] : cases) {
    Put("texts/German/menu.xml", "<texts>" + entries + "</texts>");
    EXPECT_THAT(Run(), ElementsAre(HasSubstr("German/menu.xml: " + reason)));
  }
}

// Covers arithmetic, names, conditions, loops, spreading and references to art, each as a source
// and what it packs to.
TEST_F(PackTest, WorksOutValues) {
  // -7 % 3 gives 2, not -1, and arithmetic works on lists item by item: [1, 2] * 2 + [0.1, 0.2] is
  // [2.1, 4.2]. A dollar before a digit stays, and two make one. A null value removes its member,
  // as "y" shows. The side not taken is not evaluated, so neither the unknown name nor 1 / 0 is an
  // error. Two loops nest, and "r != c" leaves 0, 1 and 1, 0. A plain string such as "#record"
  // that names no sprite is left alone.
  const std::pair<const char*, const char*> cases[] = {
      {R"(["${1 + 2 * 3 - -1}", "${-7 % 3}", "${[1, 2] * 2 + [0.1, 0.2]}", "a${7 / 2}b", "$4.99 $$x"])",
       R"([8, 2, [2.1, 4.2], "a3.5b", "$4.99 $x"])"},
      {R"j({"let": {"a": {"b": [5], "c": {"d": 1}}, "n": null, "s": "Door"}, "k${a.b[0]}": "$a.b", "y": "$n", "z": "$s.Open($a.c.d)$s.x"})j",
       R"j({"k5": [5], "z": "Door.Open(1)Door.x"})j"},
      {R"(["${false && unknown || 'b'}", "${1 > 2 ? 1 / 0 : pad(7, 2)}"])", R"(["b", "07"])"},
      {R"([0, {"for": ["r in 2", "c in 2"], "if": "r != c", "do": ["$r", "$c"]}])", "[0, [0, 1], [1, 0]]"},
      {R"({"one": {"for": {"s, i": ["a"]}, "do": "$s$i"}, "none": {"for": "i in 0"}})",
       R"({"one": ["a0"], "none": []})"},
      {R"({"let": {"l": [1, 2]}, "do": ["...$l", {"if": "!l", "then": 3, "else": {"all": [4, 5]}}]})", "[1, 2, 4, 5]"},
      {R"({"a": {"x": 1}, "...": [{"a": {"y": 2}}, {"for": "i in 2", "k$i": 0}]})",
       R"({"a": {"x": 1, "y": 2}, "k0": 0, "k1": 0})"},
      {R"(["#key", "#ff0000", "#record", "${at('#hole')}", "${size('#hole')}", "${arts('#le*')}"])",
       R"(["room.svg#key", "#ff0000", "#record", [1.5, -0.5], [0.2, 0.2], ["room.svg#leaf_1"]])"},
  };
  for (const auto& [source, expected] : cases) ExpectPacked(source, expected);
}

TEST_F(PackTest, TemplatesTakeArgumentsAndOverrides) {
  // This lies beside the templates, so "note.txt" must become "props/note.txt" even when x.json
  // uses the lamp from elsewhere.
  Put("props/note.txt", "");
  Put("props/templates.json", R"({
    "lamp": {"params": {"name": "required", "title": "The $name", "watts": 40}, "name": "$name", "tag": "$title",
             "Lamp": {"watts": "$watts", "note": "note.txt", "modes": [1]}, "children": [{"children": [{"name": "Glow"}]}]},
    "dim_lamp": {"params": {"watts": null}, "use": "lamp", "name": "dim", "watts": "$watts"}})");
  // dim_lamp passes its null watts on to lamp, where null counts as not given, so the default of
  // 40 applies. "modes+" adds to the list, "/Glow" reaches a node deeper down, and the children
  // given here follow those of the template.
  ExpectPacked(R"({"use": "dim_lamp", "Lamp": {"modes+": [2]}, "/Glow": {"scale": 2}, "children": [{"name": "Moth"}]})",
               R"({"name": "dim", "tag": "The dim", "Lamp": {"watts": 40, "note": "props/note.txt", "modes": [1, 2]},
                   "children": [{"children": [{"name": "Glow", "scale": 2}]}, {"name": "Moth"}]})");
  // Here the watts are given and pass through both templates. Without the plus, "modes" replaces
  // the list, and null takes "note" and "tag" out altogether.
  ExpectPacked(
      R"({"use": "dim_lamp", "watts": 5, "Lamp": {"note": null, "modes": []}, "tag": null, "/Glow": {"name": "G"}})",
      R"({"name": "dim", "Lamp": {"watts": 5, "modes": []}, "children": [{"children": [{"name": "G"}]}]})");
}

TEST_F(PackTest, ArtIsPlacedRelativeToItsParent) {
  // The box hangs on its pivot at 100, 100, so it lies at 1, -1 and its art is centred 1, 0.5 from
  // there. The key's centre, 2.2, -0.3, becomes 1.2, 0.7 relative to the box, also through a
  // parent without art, whose collider takes the key's size. The hole gives 0.5, 0.5, and the
  // offset makes it 1.5, 0.5. The sorting order follows the order in the drawing, with the wall at
  // 0.
  ExpectPacked(
      R"({"art": "#box", "BoxCollider": {}, "PolygonCollider": {"around": "#edge"},
                   "children": [{"CircleCollider": {}, "children": [{"art": "#key"}]}, {"place": "#hole", "offset": [1, 0]}]})",
      R"({"name": "box", "at": [1, -1, -0.001], "SpriteRenderer": {"sprite": "room.svg#box", "sortingOrder": 1},
                   "BoxCollider": {"size": [2, 1], "center": [1, 0.5]}, "PolygonCollider": {"points": [[0, 0], [2, 0], [0, 1]]},
                   "children": [{"CircleCollider": {"radius": 0.2, "center": [1.2, 0.7]},
                                 "children": [{"name": "key", "at": [1.2, 0.7, -0.001],
                                               "SpriteRenderer": {"sprite": "room.svg#key", "sortingOrder": 2}}]},
                                {"at": [1.5, 0.5, 0]}]})");
  const auto sprites = Packed("room.svg.json")["sprites"];
  // The wall is 1000 wide in the drawing, but is cut to the view of 800.
  EXPECT_THAT(sprites["wall"]["size"], ElementsAre(8, 6));
  // The slice is 10 20 30 40: its second and fourth numbers change places in the border.
  EXPECT_THAT(sprites["wall"]["border"], ElementsAre(0.1, 0.4, 0.3, 0.2));
  EXPECT_THAT(sprites["box"]["pivot"], ElementsAre(0, 0));
  // At density 2, a width of 40 in the drawing takes 80 pixels of the page.
  EXPECT_EQ(sprites["key"]["rect"][2], 80);
}

TEST_F(PackTest, AThingsHintPointsAtItsColliderUnlessItSaysWhere) {
  // Left out, the offset is the collider's centre times the scale: 2 * [1, 0.5] = [2, 1]. A
  // written offset is kept as it is, even if it is zero.
  const std::pair<const char*, const char*> cases[] = {{"{}", "[2, 1]"}, {R"({"pivotOffset": [0, 0]})", "[0, 0]"}};
  for (const auto& [written, packed] : cases) {
    ExpectPacked(
        fmt::format(R"({{"art": "#box", "scale": 2, "BoxCollider": {{}}, "InteractablePivotOffset": {}}})", written),
        fmt::format(R"({{"name": "box", "at": [1, -1, -0.001], "scale": 2,
                   "SpriteRenderer": {{"sprite": "room.svg#box", "sortingOrder": 1}},
                   "BoxCollider": {{"size": [2, 1], "center": [1, 0.5]}}, "InteractablePivotOffset": {{"pivotOffset": {}}}}})",
                    packed));
  }
}

// The half-scale page shows the same picture at the same place, so the sprites' coordinates hold on either.
TEST_F(PackTest, EveryPageHasATwinAtHalfTheScale) {
  ASSERT_THAT(Run(), IsEmpty());
  const auto pages = Packed("room.svg.json")["pages"];
  ASSERT_FALSE(pages.empty());
  for (const auto& page : pages) {
    const auto read = [&](const char* scale) {
      png_image image{.version = PNG_IMAGE_VERSION};
      // This reads only the header, which is enough for the size and leaves no pixels to hold.
      EXPECT_TRUE(png_image_begin_read_from_file(&image, (root / "content" / page[scale]).c_str())) << page[scale];
      // Frees what the reader holds; width and height are plain members of the structure and
      // remain readable.
      png_image_free(&image);
      return std::pair<int, int>(image.width, image.height);
    };
    const int width = page["size"][0], height = page["size"][1];
    EXPECT_EQ(read("file"), std::pair(width, height));
    // An odd size could not be halved exactly, and the sprites' places would then be off on the
    // smaller page.
    EXPECT_TRUE(width % 2 == 0 && height % 2 == 0) << width << "x" << height;
    EXPECT_EQ(read("half"), std::pair(width / 2, height / 2));
  }
}

TEST_F(PackTest, OnlyAFreeStandingShapeGetsAClearMargin) {
  Put("edges.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 400">
    <g id="ball"><circle cx="200" cy="200" r="50"/></g>
    <g id="sliced" data-slice="10"><circle cx="200" cy="200" r="50"/></g>
    <g id="tile"><rect x="100" y="100" width="100" height="100"/></g>
    <g id="hill"><path d="M0 400V350L200 300L400 350V400z"/></g></svg>)");
  // The size that a source asks for leaves the margin out, so colliders and layouts keep the drawn
  // size of 1.
  ExpectPacked(R"({"do": "${size('edges.svg#ball')}"})", "[1, 1]");
  const auto sprites = Packed("edges.svg.json")["sprites"];
  // The margin is 0.01 on each side, so 1 becomes 1.02, and the pivot stays in the middle.
  EXPECT_THAT(sprites["ball"]["size"], ElementsAre(1.02, 1.02));
  EXPECT_THAT(sprites["ball"]["pivot"], ElementsAre(0.5, 0.5));
  EXPECT_THAT(sprites["sliced"]["size"], ElementsAre(1, 1));
  EXPECT_THAT(sprites["tile"]["size"], ElementsAre(1, 1));
  // The hill touches the view at the left, right and bottom, so only its top gets a margin.
  EXPECT_THAT(sprites["hill"]["size"], ElementsAre(4, 1.01));
}

// A toy moved by its transform swings round its pivot, which is in the document's coordinates: one written in the
// group's own coordinates lies off to the side, and stops the build.
TEST_F(PackTest, RefusesAPivotFarOffItsArt) {
  // The shift by 300 puts the art at x 300 to 400 and y 0 to 100. A pivot at x 50 is thus 250 to
  // the left, y 160 is 60 below, and 480, -80 is off by 80 both ways. No reason means that the
  // pivot is accepted.
  const std::pair<const char*, const char*> cases[] = {
      {"350 100", nullptr},  // under what stands
      {"350 -40", nullptr},  // a hook a little above what hangs
      {"50 100", "lies 250 left of its art, which spans x 300 to 400 and y 0 to 100"},
      {"350 160", "lies 60 below its art"},
      {"480 -80", "lies 80 right of and 80 above its art"},
  };
  for (const auto& [pivot, reason] : cases) {
    Put("worlds/Barn/01/room.svg", fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 -200 600 400">
          <g id="owl" data-pivot="{}" transform="translate(300 0)"><rect width="100" height="100"/></g></svg>)svg",
                                               pivot));
    if (reason) {
      EXPECT_THAT(Run(), ElementsAre(AllOf(HasSubstr("Barn/01/room.svg"), HasSubstr("#owl"), HasSubstr(reason))))
          << pivot;
    } else {
      EXPECT_THAT(Run(), IsEmpty()) << pivot;
    }
  }
}

TEST_F(PackTest, RestIsWhatNothingElseNames) {
  Put("x.json", R"({"picture": "#key", "plain": [{"rest": "room.svg"}], "leaves": [{"rest": "#leaf_*", "layer": 3}]})");
  ASSERT_THAT(Run(), IsEmpty());
  const auto packed = Packed("x.json");
  // The key is named by "picture", the leaf is taken by the other rest, the spare is marked as
  // such and the markers draw nothing. The wall and the box remain, in the order of the drawing.
  ASSERT_EQ(packed["plain"].size(), 2);
  EXPECT_EQ(packed["plain"][1]["name"], "box");
  EXPECT_EQ(packed["leaves"][0]["name"], "leaf_1");
  EXPECT_EQ(packed["leaves"][0]["layer"], 3);
}

TEST_F(PackTest, ARoomBecomesLabelledItemsRecordsSoundsAndABundle) {
  // Nothing plays "Unused", so it must be missing from the catalogue below.
  Put("a.sox.json", R"({"Unused": "synth 0.1 sine 300",
                        "Chime": {"notes": "C4 - C4+E4:2", "beat": 0.1, "voice": "synth {seconds} sine {note}"}})");
  // What a file emits goes to the room that uses it. The item joins the room's own list, and the
  // task replaces the "collect" entry.
  Put("board/puzzle.json", R"j({"params": {"prize": "required"}, "children": [], "onWin": "Play Chime; Stop",
                               "emit": {"items": {"labels": ["Bar", "$level"], "name": "$prize"}, "tasks": "take_$prize"}})j");
  // The level name comes from the folders: Barn and 01 give "Barn_01", which labels the items and
  // also the sounds.
  Put("worlds/Barn/01/room.json", R"({"let": {"level": "${folder[1]}_${folder[2]}"}, "soundLabels": ["$level"],
      "record": {"tasks": [{"collect": "tasks"}, "leave"]},
      "items": [{"labels": ["Zone", "$level"], "children": [{"use": "/board/puzzle.json", "prize": "Egg"}]}]})");
  ASSERT_THAT(Run(), IsEmpty());

  const auto room = Packed("worlds/Barn/01/room.json"), catalogue = Packed("catalogue.json");
  EXPECT_THAT(room["record"]["tasks"], ElementsAre("take_Egg", "leave"));
  EXPECT_EQ(room["items"][0]["children"][0]["source"], "board/puzzle.json");
  // The room's own item keeps index 0, and the emitted one follows it. The keys in the catalogue
  // end in these indices.
  EXPECT_EQ(room["items"][1]["name"], "Egg");
  EXPECT_EQ(catalogue["entries"], nlohmann::json::parse(R"([
      {"key": "worlds/Barn/01/room.json#0", "kind": "Node", "labels": ["Zone", "Barn_01"], "bundle": "Barn_01"},
      {"key": "worlds/Barn/01/room.json#1", "kind": "Node", "labels": ["Bar", "Barn_01"], "bundle": "Barn_01"},
      {"key": "a.sox.json#Chime", "kind": "Sound", "labels": ["Barn_01"]}])"));
  // One beat for C4, one for the rest and two for the chord make four beats of 0.1.
  EXPECT_EQ(Packed("a.sox.json")["Chime"]["seconds"], 0.4);
  // The digest is taken of the finished archive, so it must match the file as it lies on disk.
  EXPECT_EQ(catalogue["bundles"]["Barn_01"]["sha256"], Sha256(ReadFile(root / "bundles/Barn_01.zip")));
}

TEST_F(PackTest, PicturesBorrowPropsAndAWorldGetsAPictureOutsideItsBundles) {
  const auto svg = [](std::string_view body) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-400 -300 800 600">{}</svg>)", body);
  };
  // The paint and the prop lie in different files: the room borrows the key, and the key in turn
  // needs the red paint.
  Put("props/paints.svg", svg(R"(<defs><linearGradient id="red"><stop stop-color="red"/></linearGradient></defs>)"));
  Put("props/keys.svg", svg(R"x(<g id="big_key"><rect width="200" height="50" fill="url(#red)"/></g>)x"));
  Put("worlds/Cave/01/room.svg",
      svg(R"x(<use id="key" href="#big_key" transform="scale(2)" data-bounds="0 0 400 100"/>)x"));
  Put("worlds/Cave/02/room.svg", svg(R"(<use id="key" href="#big_key"/>)"));
  ASSERT_THAT(Run(), IsEmpty());  // a sprite that lacked its prop or its paint would draw nothing
  const auto sprites = Packed("worlds/Cave/picture.svg.json")["sprites"];
  // However many rooms the world has, its picture is a single sprite.
  EXPECT_EQ(sprites.size(), 1);
  EXPECT_TRUE(sprites.contains("picture"));

  // The room now names a prop that no file has, which must be told with the name of the room that
  // asked.
  Put("worlds/Cave/02/room.svg", svg(R"(<use id="key" href="#small_key"/>)"));
  EXPECT_THAT(Run(), ElementsAre(AllOf(HasSubstr("02/room.svg"), HasSubstr("#small_key"))));
}

TEST_F(PackTest, OnlyWhatChangedIsWrittenAndWhatWentIsRemoved) {
  Put("gone.json", "{}");
  Put("worlds/Barn/01/room.json", "[1]");
  ASSERT_THAT(Run(), IsEmpty());
  // The time is set back by an hour, so a rewrite would show even on a file system with coarse
  // times.
  const auto writtenAt = fs::last_write_time(root / "content/room.svg.json") - std::chrono::hours(1);
  fs::last_write_time(root / "content/room.svg.json", writtenAt);
  const auto bundle = Packed("catalogue.json")["bundles"];

  fs::remove(root / "source/gone.json");
  Put("worlds/Barn/01/room.json", "[2]");
  ASSERT_THAT(Run(), IsEmpty());
  EXPECT_TRUE(fs::last_write_time(root / "content/room.svg.json") == writtenAt);
  EXPECT_FALSE(fs::exists(root / "content/gone.json"));
  // The room's content differs, so its bundle entry has to change too.
  EXPECT_NE(Packed("catalogue.json")["bundles"], bundle);
}

TEST_F(PackTest, NeverTakesOverADirectoryOfOtherFiles) {
  WriteFile(root / "content/mine.txt", "");
  // This is thrown and not listed among the complaints, because the output directory itself is
  // refused and nothing in it may be touched.
  EXPECT_ANY_THROW(Run());
  EXPECT_TRUE(fs::exists(root / "content/mine.txt"));
}

TEST_F(PackTest, RefusesWithFilePathAndReason) {
  // Both templates are faulty, but only where they are used: the rows that leave them alone must
  // still give a single complaint of their own.
  Put("templates.json",
      R"({"lamp": {"params": {"name": "required"}, "Lamp": {"watts": "$power"}}, "loop": {"use": "loop"}})");
  // Each row names the file, its text, the place the complaint must give and the reason. A place
  // inside a template shows the way there, as in "/0 > lamp". The huge counts must be refused
  // before anything of that size is made. The hole can be asked for its place and size, but as a
  // marker it cannot be drawn as art.
  const std::array<const char*, 4> cases[] = {
      {"x.json", "{\n\"a\": 1,,}", "line 2", "unexpected ','"},
      {"x.json", R"({"a": 1, "a": 2})", "\"a\"", "twice"},
      {"x.json", R"({"children": [{"name": "Door", "art": "#dor"}]})", "/children/Door/art", "room.svg has no sprite"},
      {"x.json", R"({"name": "A", "children": [{"art": "#hole"}]})", "/A/", "is a marker"},
      {"x.json", R"({"a": "missing.json#b"})", "/a", "no file"},
      {"x.json", R"([{"use": "lamp"}])", "/0 > lamp", "\"name\" is required"},
      {"x.json", R"({"use": "lamp", "name": "L"})", "lamp (templates.json) /Lamp/watts", "\"power\""},
      {"x.json", R"({"use": "loop"})", "loop", "without end"},
      {"x.json", R"({"a": "${1 +}"})", "/a", "expected a value"},
      {"x.json", R"({"a": "${pad(7, 3e20)}"})", "/a", "not a count"},
      {"x.json", R"({"a": "${range(0, 1e18)}"})", "/a", "not a count"},
      {"x.json", R"({"a": [{"for": "i in 1e300", "b": "$i"}]})", "/a", "not a count"},
      {"x.svg", R"(<svg viewBox="0 0 9 9" xmlns="http://www.w3.org/2000/svg"><g id="a"/></svg>)", "#a",
       "draws nothing"},
      {"x.sox.json", R"({"Beep": "synth 1 sine 440 louder"})", "Beep", "sox FAIL"},
      {"x.sox.json", R"({"Beep": "synth sine 440"})", "Beep", "never ends"},
  };
  for (const auto& [file, source, path, reason] : cases) {
    Put(file, source);
    EXPECT_THAT(Run(), ElementsAre(AllOf(HasSubstr(file), HasSubstr(path), HasSubstr(reason)))) << source;
    // The faulty file must go, or its complaint would appear again in the next round.
    fs::remove(root / "source" / file);
  }
}

}  // namespace
}  // namespace pack
