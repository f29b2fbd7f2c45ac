/*
 * Times the catalogue with 400 made-up lessons: filling the grid, scrolling past every card,
 * drawing a frame, and changing a filter. The sample files are written into a scratch folder
 * before the scene is loaded, and the later steps work on the scene that the earlier ones leave
 * open, so their order counts. Several figures are printed on the way, but the filter change alone
 * is set against a reference in the closing report.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "engine/render/gl/context.h"
#include "engine/scene/world.h"
#include "shell/catalogue/common_main_ui_controller.h"
#include "shell/core/shell_panel.h"
#include "shell/core/string_static_extentions.h"
#include "tools/bench/bench.h"

namespace vq::app {
namespace {

constexpr int recordCount = 400;
// An odd number has a true middle: entry 30 of the sorted times has 30 on either side.
constexpr int filterRounds = 61;

// Taken in turn, with a running number added to keep the titles distinct: index 7 uses the first
// topic again and is numbered 8.
const struct {
    const char *emoji, *topic, *subject;
} sampleTopics[] = {
    {"🌋", "화산과 지진", "과학"},
    {"🏯", "수원 화성에 담긴 과학과 정조의 꿈", "사회"},
    {"🪐", "태양계의 행성", "과학"},
    {"🌱", "강낭콩의 한살이", "과학"},
    {"🏝️", "우리 땅 독도", "사회"},
    {"🧲", "자석의 성질", "과학"},
    {"🫀", "우리 몸의 순환 기관과 하는 일", "과학"},
};

/// Ships a catalogue of open lessons, and returns their thumbnails.
List<Shared<Texture>> shipSampleCatalogue() {
    List<Shared<Texture>> thumbnails;
    Value records = Value::list();
    Value record = Json::parse(R"({"school": "초등", "plantype": "", "description": "", "company": "모리센",
        "subtype": "교과", "memory": "12", "guide": "X", "armarker": "X", "aservice": "O", "iservice": "O",
        "bundle": "", "year": "", "developer": ""})");
    for (int index = 0; index < recordCount; ++index) {
        const auto& sample = sampleTopics[index % std::size(sampleTopics)];
        // Eight digits keep the codes equally long: index 7 becomes "e100000007".
        const String code = formatText("e1{0:D8}", index), topic = formatText("{0} {1}", sample.topic, index + 1);
        record.set("id", code).set("topic", topic).set("subject", sample.subject);
        // The divisors differ so that the values mix. Index 5 gives grade 4, semester 2 and unit
        // 1.
        record.set("grade", 3 + index % 4).set("semester", 1 + index / 4 % 2).set("unit", 1 + index % 5);
        // The types alternate, so a filter on one of them leaves about a third of the lessons, 133
        // or 134 of 400.
        records.add(record.set("devtype", FilterChoices::lessonTypes[index % 3].value));

        thumbnails.add(make<Texture>());
        thumbnails.last()->setName(code);
        thumbnails.last()->emoji = sample.emoji;
        thumbnails.last()->caption = topic;
        thumbnails.last()->size = Vec2(384, 228);
    }
    const String list = Json::write(Value().set("educontents", records));
    for (const char* file : {"educontents_info.json", "educontents_open.json"}) {
        Files::writeText(Paths::join(Storage::streamingDirectory(), file), list);
    }
    Files::writeText(Paths::join(Storage::streamingDirectory(), "setting.json"), R"({"device": "device"})");
    return thumbnails;
}

void runAndLayOut() {
    World::runFrame();
    UiRect::layOutAll();
}

// Drawing calls may return before the graphics driver has carried them out. Without glFinish a
// timing would cover little more than handing them over.
void drawToTheEnd() {
    Display::drawFrame();
    glFinish();
}

double millisecondsOf(const std::function<void()>& code) {
    const auto start = std::chrono::steady_clock::now();
    code();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Opens "Main" and prints what the frame that fills the grid takes.
void timeFilling() {
    const List<Shared<Texture>> thumbnails = shipSampleCatalogue();
    Scenes::load("Main");
    runAndLayOut();
    drawToTheEnd();
    const Ref<Common_MainController> grid = findComponent<Common_MainController>();
    // The thumbnails are handed to the grid after the scene's first frame, when its controller can
    // be found, and before the loop below waits for the grid to be filled.
    grid->m_TopicListBoxCell->get<Common_GridCell>()->thumbnails->m_L_thumbnail_SC = thumbnails;

    // Each pass overwrites the time, so what remains is the frame in which the grid reported
    // itself filled. A fault ends the loop too, since the grid might then never get there.
    double filling = 0;
    while (!grid->ListSetInited && Faults::count() == 0) filling = millisecondsOf(runAndLayOut);
    // Hidden before the picture is timed, so that the panel is not part of it.
    ShellPanel::hide(findNode("TouchWarning")->get<CanvasGroup>());
    std::printf("filling the grid with %d lessons: %.1f ms\n", recordCount, filling);
    std::printf("its first picture, with the thumbnails painted: %.1f ms\n", millisecondsOf(drawToTheEnd));
}

/// Draws every card once.
void scrollThroughGrid() {
    constexpr int pages = 50;
    const Ref<ScrollView> view = findComponent<Common_MainUIController>()->m_ScrollRect;
    // Goes from position 1 down to 0 in steps of 0.02, which is 51 pictures, or about 8 further
    // lessons a step.
    for (int page = pages; page >= 0; --page) {
        view->setNormalizedPosition(Vec2(0, float(page) / pages));
        runAndLayOut();
        drawToTheEnd();
    }
    view->setNormalizedPosition(Vec2(0, 1));
}

void benchCatalogue(const List<String>&) {
    // The process number keeps two runs at the same time out of each other's files.
    const String scratch = std::filesystem::temp_directory_path() / formatText("velquin-bench-{0}", getpid());
    Storage::setDirectory(Paths::join(scratch, "storage"));
    Storage::setStreamingDirectory(Paths::join(scratch, "streaming"));
    Preferences::setText(StringStaticExtentions::SHOW_ALWAYS_CLOSE, "true");
    Preferences::setText(StringStaticExtentions::NOTICE_VIEW_NO, "true");
    Log::setPrintedLevel(LogLevel::Error);
    Screen::resize(1280, 720);

    timeFilling();
    scrollThroughGrid();
    // The peak never falls again, so it is read after the scrolling and before the filter rounds
    // can raise it. Linux gives it in kilobytes, hence the division by 1024.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory, after every card was drawn: %ld MB\n", usage.ru_maxrss / 1024);
    std::printf("drawing a frame: %.1f ms\n", Benchmark::medianMilliseconds(filterRounds, drawToTheEnd));

    // From a third of the lessons back to all of them, in the order that costs most.
    findComponent<Common_MainController>()->SetGroupViewTitle();
    const Ref<Dropdown> lessonType = findNode("Drop_DevType")->get<Dropdown>();
    const auto choose = [&](int option) {
        lessonType->setValue(option);
        runAndLayOut();
    };
    List<double> changes;
    for (int round = 0; round < filterRounds; ++round) {
        // Narrowing the list is left untimed. It only sets up the change back to all lessons,
        // which is the one measured.
        choose(1);
        changes.add(millisecondsOf([&] { choose(0); }));
    }
    changes.sort();
    // Both sides run a frame and lay it out without drawing, so the ratio shows the filter's share
    // and not the painting.
    Benchmark::report("a frame with a filter change, undrawn", changes[filterRounds / 2], "one without",
                      Benchmark::medianMilliseconds(filterRounds, runAndLayOut));
    Files::remove(scratch);
}

const Benchmark catalogue("catalogue", benchCatalogue);

}  // namespace
}  // namespace vq::app
