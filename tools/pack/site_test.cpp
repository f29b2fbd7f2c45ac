/*
 * Packs a small repository in the test's storage and checks the outcome in the written files, in
 * opened packages and in scenes loaded from them. Each test starts from the fixture's two lessons,
 * edits sources, calls build() and looks at the results and the text of `progress` or `mistakes`.
 * Outputs stay on disk between the calls of one test, and the tests of repeated runs depend on
 * that.
 */
#include "tools/pack/site.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/media/video_player.h"
#include "engine/render/texture.h"
#include "engine/scene/package_content.h"
#include "engine/xr/marker_dataset.h"
#include "engine/xr/tracking_session.h"
#include "tools/pack/repository_test.h"

namespace vq::pack {
namespace {

class PackedSite : public testing::Test {
protected:
    PackedSite() {
        // Greeting is defined here and again in the lesson, where the nearer one must win. Theme
        // exists only in kit and is requested by the extra package; Credits exists only in common.
        repository.write("frameworks/kit/assets.yaml", "DataFile: {Greeting: kit, Theme: kit}");
        repository.write("frameworks/kit/streaming/kit/words.txt", "words");
        repository.write("common/assets.yaml", "DataFile: {Credits: common}");
        repository.write("shell/scenes/main.yaml", "- Catalogue");
        addLesson("e131002001",
                  "frameworks: [kit]\npackages: {extra: {folder: common, scenes: {Lobby: lobby}, assets: Theme}}");
        repository.write("lessons/e13/e131002001/assets.yaml", "DataFile: {Greeting: lesson}");
        repository.write("lessons/e13/e131002001/scenes/lobby.yaml", "- Robot");
        // "open: test" puts this lesson in the test list but not in the public one.
        addLesson("m211001001", "open: test\nvideos: {intro.mp4: {seconds: 1}}");
    }

    // The first three characters name the series: "e131002001" goes to lessons/e13/e131002001.
    // Calling it again with the same code replaces lesson.yaml and the main scene but leaves the
    // lesson's other files.
    void addLesson(const std::string& code, const std::string& rest) {
        const std::string folder = "lessons/" + code.substr(0, 3) + "/" + code;
        repository.write(folder + "/lesson.yaml",
                         "topic: 무게\ndevtype: AR\nsubject: 과학\ngrade: 4\nsemester: 1\n" + rest);
        repository.write(folder + "/scenes/main.yaml", "- Scale");
    }

    bool build(int jobs = 1, const std::string& into = "build") {
        // Fresh streams, so that a check sees the text of the last run alone.
        progress = {};
        mistakes = {};
        // A new Site each time has no digests in memory, so what a run knows of the previous one
        // comes from the files on disk.
        Site site(repository.root, Storage::path(into));
        return site.build(site.findLessons({"*"}), jobs, progress, mistakes);
    }

    static String built(const std::string& path) { return Files::readText(Storage::path("build/" + path)); }
    static String served(const std::string& path) {
        return Storage::path("build/site/") + "/" + Site::packageDirectory + "/" + path;
    }

    TestRepository repository;
    std::ostringstream progress, mistakes;
};

TEST_F(PackedSite, ServesPackagesAndShipsTheCatalogue) {
    ASSERT_TRUE(build()) << mistakes.str();
    const String package = Files::readText(served("e131002001/e131002001"));
    EXPECT_EQ(built("site/morwicks/android/e131002001/e131002001.manifest"),
              "package: e131002001\nsize: " + std::to_string(package.size()) + "\nsha256: " + sha256Of(package) + "\n");
    // The manifest check above uses sha256Of() on both sides and would pass with a wrong digest;
    // the published SHA-256 value of "abc" settles that.
    EXPECT_EQ(sha256Of("abc").substr(0, 16), "ba7816bf8f01cfea");
    // Read through the link at site/uploads, as the manifest above was through the one at
    // site/morwicks/android.
    EXPECT_EQ(built("site/uploads/e131002001/e131002001"), package);
    EXPECT_EQ(Json::parse(built("site/morwicks/content_volume/total_content_volume.json"))["e131002001"].asInt64(),
              int64_t(package.size()));

    const Value records = Json::parse(built("data/streaming/educontents_info.json"))["educontents"];
    EXPECT_EQ(records[0].size(), 20);
    EXPECT_EQ(records[0]["grade"].asText(), "4");
    // Records follow the order of the codes, so index 1 is the lesson whose code begins with "m".
    EXPECT_EQ(records[1]["school"].asText(), "중등");
    EXPECT_EQ(built("data/streaming/educontents_open.json"), R"({"educontents":[{"id":"e131002001"}]})");
    EXPECT_EQ(Json::parse(built("data/streaming/educontents_open_test.json"))["educontents"].size(), 2);
    EXPECT_EQ(built("data/streaming/kit/words.txt"), "words");

    const Shared<Package> lesson = Package::open(served("e131002001/e131002001"));
    // The Lobby scene is absent because it belongs to the extra package.
    EXPECT_EQ(lesson->scenePaths(), List<String>{"scenes/e131002001.scene"});
    // Theme is in the lesson's scope but is not packed here, only in the package that lists it.
    EXPECT_EQ(lesson->assetPaths(), List<String>{"Greeting"});
    EXPECT_EQ(lesson->asset<DataFile>("Greeting")->content(), "lesson");
    EXPECT_EQ(Package::open(served("common/extra"))->assetPaths(), List<String>{"Theme"});
    EXPECT_EQ(Package::open(Storage::path("build/data/builtin"))->asset<DataFile>("Credits")->content(), "common");
}

TEST_F(PackedSite, MakesVideosDatasetsAndTheCataloguesPictures) {
    // Replaces the fixture's lesson. Scale stays in the lesson's own dataset and Cube goes to
    // Shared; intro.mp4 is requested in two folders, while real.mp4 names none and is found in
    // Video.
    addLesson("m211001001", R"(
previews: [🔩 영점, {color: red}]
markers: {Scale: {emoji: ⚖️, aspect: 2}, Cube: {dataset: Shared}}
videos: {intro.mp4: {seconds: 2, folder: [Video, video]}, real.mp4: })");
    repository.write("lessons/m21/m211001001/media/real.mp4", "a recording");
    addLesson("m211001002", "markers: {Photo: }");
    const std::string photo = Bitmap(6, 4).encodePng();
    repository.write("lessons/m21/m211001002/media/Photo.png", photo);
    repository.write("shell/scenes/start.yaml", "- for name in datasets: [$name]");
    ASSERT_TRUE(build()) << mistakes.str();
    // An MP4 file begins with a four-byte box size, followed by the box type "ftyp", so these
    // bytes show that a real container was written.
    EXPECT_EQ(Files::readText(served("m211001001/video/intro.mp4")).substr(4, 4), "ftyp");
    // The text is no video at all, so finding it unchanged shows that a supplied file is copied
    // and not encoded.
    EXPECT_EQ(Files::readText(served("m211001001/Video/real.mp4")), "a recording");
    const Shared<Package> scaleLesson = Package::open(served("m211001001/m211001001"));
    EXPECT_EQ(scaleLesson->assetPaths(), List<String>{"MarkerStandIns/Scale"}) << "of its own dataset only";

    const auto dataset = MarkerDataset::read(built("data/streaming/Calder/m211001001.xml"),
                                             built("data/streaming/Calder/m211001001.dat"));
    // Cube is missing here, as it was assigned to the Shared dataset.
    ASSERT_EQ(dataset.value().markers.size(), 1u);
    // The catalogue's pictures are packed into builtin, so it is opened before Assets is asked for
    // them.
    ASSERT_TRUE(Package::open(Storage::path("build/data/builtin")));
    EXPECT_EQ(Assets::find<Texture>("Thumbnail/SC/m211001001")->caption, "무게");
    EXPECT_EQ(Assets::folder<Texture>("Sarvo/ContImage/m211001001")[0]->emoji, "🔩");
    const Shared<Texture> printed = Assets::folder<Texture>("Sarvo/ARMarker/m211001001")[0];
    // The marker's aspect of 2 means twice as wide as high.
    EXPECT_EQ(printed->width(), 2 * printed->height());
    EXPECT_EQ(printed->pixel(100, 200), dataset->markers[0].paint().pixel(100, 200));
    // The files that a teacher prints: a stand-in as the tracker paints it, a real picture as it is.
    const Bitmap toPrint = Bitmap::decode(Files::readText(served("m211001001/markers/Scale.jpg")));
    // Painted at the width of the decoded file, so that equal coordinates show the same spot in
    // both pictures.
    const Bitmap painted = dataset->markers[0].paint(toPrint.width());
    ASSERT_EQ(toPrint.height(), painted.height());
    float difference = 0;
    for (int y = 0; y < toPrint.height(); y += 10) {
        for (int x = 0; x < toPrint.width(); x += 10) {
            const Color printed = toPrint.pixel(x, y), expected = painted.pixel(x, y);
            difference += std::abs(printed.r - expected.r) + std::abs(printed.g - expected.g);
        }
    }
    // JPEG is lossy, so the pictures are compared by mean difference. Steps of 10 in both
    // directions take one pixel in 100, hence the divisor: 1000 by 500 pixels would give 5000
    // samples. Each sample adds up the red and green differences.
    EXPECT_LT(difference / float(toPrint.width() * toPrint.height() / 100), 0.05f);
    // A launch takes the stand-in's file from the package, where it was painted as the tracker paints it.
    const Bytes packed = scaleLesson->asset<DataFile>("MarkerStandIns/Scale")->bytes();
    // Here the pixel must match exactly, unlike in the JPEG file for printing.
    EXPECT_EQ(Bitmap::decode(std::string(packed.begin(), packed.end())).pixel(100, 200),
              dataset->markers[0].paint().pixel(100, 200));
    Scenes::load("m211001001");
    World::runFrame();
    const Bitmap launched = Bitmap::decode(PictureTarget::markerFile("Scale"));  // the dataset is not installed here
    EXPECT_EQ(launched.width(), 2 * launched.height());
    EXPECT_EQ(launched.pixel(100, 200), dataset->markers[0].paint().pixel(100, 200));
    EXPECT_TRUE(Files::exists(served("m211001001/markers/Cube.jpg")));
    // A supplied picture reaches the server byte for byte, with its own extension.
    EXPECT_EQ(Files::readText(served("m211001002/markers/Photo.png")), photo);
    Scenes::load("Start");
    World::runFrame();
    // The start scene makes one node for each name in `datasets`, so these nodes show that the
    // lessons' datasets reached the shell's scenes.
    EXPECT_TRUE(findNode("Shared") && findNode("m211001001"));
}

// A launch plays the stand-in of a video without a file as it was encoded when packed, named or written in place.
TEST_F(PackedSite, EncodesTheStandInsOfVideosWithoutAFileOnce) {
    // Replaces nothing: the code is new, so this lesson joins the two of the fixture.
    addLesson("m211001003", "");
    repository.write("lessons/m21/m211001003/assets.yaml", "VideoClip: {Intro: {caption: 시작, seconds: 2}}");
    // Named refers to an asset, while the other two write their clips in place, with equal
    // descriptions.
    repository.write("lessons/m21/m211001003/scenes/main.yaml", R"(
- Named: {VideoPlayer: {clip: Intro}}
- Written: {VideoPlayer: {clip: {caption: 끝, seconds: 1, emoji: 🎞️}}}
- Again: {VideoPlayer: {clip: {caption: 끝, seconds: 1, emoji: 🎞️}}})");
    ASSERT_TRUE(build()) << mistakes.str();
    ASSERT_TRUE(Package::open(served("m211001003/m211001003")));
    Scenes::load("m211001003");
    World::runFrame();
    for (const char* name : {"Named", "Written", "Again"}) {
        const Shared<VideoClip> clip = findNode(name)->get<VideoPlayer>()->clip();
        const Bytes packed = clip->packedStandIn();
        // Encoding again must give the same bytes as at packing time, so this also requires the
        // encoder to be repeatable.
        EXPECT_EQ(std::string(packed.begin(), packed.end()), clip->encodeStandIn()) << name;
        EXPECT_EQ(*clip->source().bytes, clip->encodeStandIn()) << name;
    }
    // The equalities above would hold even if the encoder ignored captions and lengths; this shows
    // that different clips give different videos.
    EXPECT_NE(findNode("Named")->get<VideoPlayer>()->clip()->packedStandIn(),
              findNode("Written")->get<VideoPlayer>()->clip()->packedStandIn());
}

TEST_F(PackedSite, ALessonTakesTheKeysItLeavesOutFromTheTemplatesItUses) {
    // $tour is not defined in kit. The lesson's constants supply it, and the loop over its stops
    // yields east.mp4 and west.mp4.
    repository.write("frameworks/kit/templates.yaml", R"(
tour_record:
  topic: $tour.title
  description: 둘러봅시다.
  devtype: 360
  videos:
    for stop in tour.stops:
      $(stop).mp4: {seconds: 1})");
    repository.write("lessons/e14/e141001003/constants.yaml", "tour: {title: 우리 고장, stops: [east, west]}");
    // Leaves out topic, devtype and videos, which the template supplies, but has a description of
    // its own, which must win over the template's.
    repository.write(
        "lessons/e14/e141001003/lesson.yaml",
        "frameworks: [kit]\nuse: tour_record\ndescription: 직접 씁니다.\nsubject: 사회\ngrade: 4\nsemester: 1");
    repository.write("lessons/e14/e141001003/scenes/main.yaml", "- Tour");
    ASSERT_TRUE(build()) << mistakes.str();

    const Value records = Json::parse(built("data/streaming/educontents_info.json"))["educontents"];
    ASSERT_EQ(records.size(), 3);
    // Sorted by code, the new lesson falls between e131002001 and m211001001.
    EXPECT_EQ(records[1]["id"].asText(), "e141001003");
    EXPECT_EQ(records[1]["topic"].asText(), "우리 고장");
    EXPECT_EQ(records[1]["devtype"].asText(), "360");
    EXPECT_EQ(records[1]["description"].asText(), "직접 씁니다.");
    EXPECT_EQ(Files::readText(served("e141001003/Video/west.mp4")).substr(4, 4), "ftyp");
}

TEST_F(PackedSite, ALessonsSortingLayersGoIntoItsOwnPackage) {
    addLesson("e142001009", "sortingLayers: [Main, PopUp, LetterBox]");
    ASSERT_TRUE(build()) << mistakes.str();
    const Value layers = Package::open(served("e142001009/e142001009"))->content()->sortingLayers();
    ASSERT_EQ(layers.size(), 3);
    EXPECT_EQ(layers[1].asText(), "PopUp");
    // A lesson without the key has a null value, not an empty list or another lesson's layers.
    EXPECT_TRUE(Package::open(served("e131002001/e131002001"))->content()->sortingLayers().isNull());

    // A map in place of the list must be reported as a mistake.
    addLesson("e142001009", "sortingLayers: {Main: 1}");
    EXPECT_FALSE(build());
    EXPECT_NE(mistakes.str().find("list the sorting layers"), std::string::npos) << mistakes.str();
}

TEST_F(PackedSite, PacksOnlyWhatChangedAndAlwaysTheSameBytes) {
    ASSERT_TRUE(build());
    ASSERT_TRUE(build());
    // The second run packs no lesson, so there are no numbered lines, only the summary.
    EXPECT_EQ(progress.str(), "Packed 0 of 2 lessons\n");

    const String manifest = Files::readText(served("e131002001/e131002001.manifest"));
    repository.write("frameworks/kit/resources/New.txt", "new");
    ASSERT_TRUE(build());
    // Only this lesson uses kit, so the other is left alone although the framework changed.
    EXPECT_EQ(progress.str(), "[1/1] e131002001\nPacked 1 of 2 lessons\n");
    EXPECT_NE(Files::readText(served("e131002001/e131002001.manifest")), manifest);

    // The stand-ins of videos are painted by the engine's painter, whose code the packer encodes into them: a video
    // already there is painted again, as the digest that the notes keep of it tells.
    const auto videoDigest = [] {
        const String notes = built("pack_notes/m211001001.json");
        // The closing quote makes the search match the end of a key in the notes.
        const size_t at = notes.find("intro.mp4\"");
        return at == String::npos ? String() : notes.substr(at, 80);  // the name and the digest after it
    };
    const String before = videoDigest();
    // If the name were missing now and found later, the comparison below would pass without having
    // compared two digests.
    ASSERT_FALSE(before.empty());
    // This changes a source in the test's repository, not the painter compiled into this program.
    // Both lessons are packed again, since the folder is part of every lesson's stamp.
    repository.write("engine/render/stand_in/panorama.cpp", "// painted otherwise");
    ASSERT_TRUE(build());
    EXPECT_EQ(progress.str(), "[1/2] e131002001\n[2/2] m211001001\nPacked 2 of 2 lessons\n");
    EXPECT_NE(videoDigest(), before) << "the video is the old painter's";

    Files::remove(repository.root / "lessons/m21");
    ASSERT_TRUE(build());
    // Nothing was packed for this: the lesson is no longer found, its files count as leftovers,
    // and its emptied folder goes with them.
    EXPECT_FALSE(Files::directoryExists(served("m211001001")));

    // A different time zone, two processes and an empty output directory must not change a byte of
    // the result.
    setenv("TZ", "KST-9", 1);
    ASSERT_TRUE(build(2, "again"));
    for (const char* tree : {"site", "data"}) {
        // Directory links are not followed, so the packages are compared once, in the directory
        // where they lie.
        for (const Path& file : filesBelow(Storage::path("build/") + "/" + tree)) {
            const Path twin = Storage::path("again") / file.lexically_relative(Storage::path("build"));
            EXPECT_EQ(contentOf(file), contentOf(twin)) << file;
        }
    }
}

TEST_F(PackedSite, AFaultyLessonStopsThePackerAndLeavesItsOldPackage) {
    ASSERT_TRUE(build());
    const String before = Files::readText(served("m211001001/m211001001"));
    repository.write(
        "lessons/m21/m211001001/lesson.yaml",
        "frameworks: [kits]\ndevtype: XR\ntopik: x\nsubject: 과학\ngrade: 1\nsemester: 1\nmarkers: {../x: }\n"
        "videos: {long.mp4: {seconds: 1e9}}");
    repository.write("lessons/m21/m211001001/scenes/main.yaml",
                     "- A\n- B: {use: nothing}\n- C: {Text: {text: $nowhere}}");
    repository.write("lessons/m21/m211001001/assets.yaml", "DataFile: {Greeting: [1}");
    // The second run must fail in the same way: a failed packing may not leave notes that make the
    // lesson look up to date.
    for (int run = 0; run < 2; ++run) {
        EXPECT_FALSE(build());
        for (const char* expected :
             {"lesson.yaml:1: unknown framework \"kits\"", "lesson.yaml:2: expected AR, VR or 360",
              "lesson.yaml:3: unknown key \"topik\"", "lesson.yaml:1: \"topic\" is missing",
              "lesson.yaml:7: \"../x\" cannot", "lesson.yaml:8: expected from 0.1 to 3600 seconds, found \"1e9\"",
              "scenes/main.yaml:2: unknown template", "scenes/main.yaml:3: unknown name $nowhere",
              "assets.yaml:1: bad YAML"}) {
            EXPECT_NE(mistakes.str().find(String("lessons/m21/m211001001/") + expected), String::npos)
                << mistakes.str();
        }
    }
    // A forked process adds its text to its own copy of `mistakes`, so here only the result is
    // checked, which travels back as an exit status.
    EXPECT_FALSE(build(2));
    // Three failed runs have left the package from the first build as it was.
    EXPECT_EQ(Files::readText(served("m211001001/m211001001")), before);
}

}  // namespace
}  // namespace vq::pack
