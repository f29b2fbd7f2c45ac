#include <gtest/gtest.h>

#include <algorithm>

#include "lessons/m21/m210002007/time_difference.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"

namespace vq::app::m210002007 {

namespace {

/// Launches at that moment, lays the map (or goes on without it) and opens an activity.
void open(Driver& driver, DateTime moment, const char* activity, bool marker = true) {
    DateTime::simulate(moment);
    driver.launch("m210002007");
    driver.tap("시작하기");
    if (marker) {
        driver.marker("WorldMap");
    } else {
        driver.tap("마커 없이 보기");
    }
    driver.wait(0.5f);
    driver.tap(activity);
    driver.wait(marker ? 0.5f : 3.0f);  // without the marker the map eases to its place before the camera
}

/// "MM.DD 오전 hh:mm", as the clock's labels read even under the popup.
String clock(Driver& driver, const char* side) {
    const auto part = [&](const char* name) { return driver.get<Text>(String(side) + "/" + name)->text(); };
    return formatText("{0}.{1} {2} {3}:{4}", part("Date/Month"), part("Date/Day"), part("Time/AmPm"), part("Time/Hour"),
                      part("Time/Min"));
}

Vec2 onScreen(Driver& driver, int point) {
    return Camera::main()->worldToScreen(driver.find(formatText("TracePoint_{0}", point))->position()).xy();
}

}  // namespace

TEST(M210002007, TheRightClockShowsTheSameMomentInTheChosenCity) {
    Driver driver;
    open(driver, {2026, 3, 1, 2, 15, 0}, "세계 시각 비교하기");
    EXPECT_EQ(clock(driver, "LeftClock"), "03.01 오전 02:15");

    // From Seoul: the city's own difference, across midnight and the month's end where it must.
    for (const auto& [city, right, difference] : {
             std::tuple{"시드니", "03.01 오전 03:15", "01:00"},
             std::tuple{"런던", "02.28 오후 05:15", "-09:00"},
             std::tuple{"벵갈루루", "02.28 오후 10:45", "-03:30"},
             std::tuple{"샌프란시스코", "02.28 오전 09:15", "-17:00"},
             std::tuple{"나이로비", "02.28 오후 08:15", "-06:00"},
             std::tuple{"리우데자네이루", "02.28 오후 02:15", "-12:00"},
             std::tuple{"서울", "03.01 오전 02:15", "00:00"},
         }) {
        driver.tap(city);
        EXPECT_EQ(driver.text("RightClock/Caption"), String(city) + "의 시각");
        EXPECT_EQ(clock(driver, "RightClock"), right) << city;
        EXPECT_EQ(driver.text("CenterTime"), difference) << city;
    }

    // Any other current city counts as London: Seoul is then 9 hours ahead.
    driver.tap("런던 기준");
    EXPECT_EQ(driver.text("CurrentName"), "런던의 시각");
    EXPECT_EQ(clock(driver, "LeftClock"), "03.01 오전 02:15");
    EXPECT_EQ(clock(driver, "RightClock"), "03.01 오전 11:15");
    EXPECT_EQ(driver.text("CenterTime"), "09:00");

    // Spreading two fingers brings up the time zones, pinching puts them away.
    EXPECT_FALSE(driver.isVisible("Zones"));
    driver.pinch(2);
    driver.wait(0.6f);
    EXPECT_TRUE(driver.isVisible("Zones"));
    driver.pinch(0.5f);
    driver.wait(0.6f);
    EXPECT_FALSE(driver.isVisible("Zones"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(M210002007, TheWheelsSetTheLeftClockAndNoonStaysTwelve) {
    Driver driver;
    open(driver, {2026, 3, 1, 10, 0, 0}, "세계 시각 비교하기");
    driver.tap("벵갈루루");
    EXPECT_EQ(clock(driver, "RightClock"), "03.01 오전 06:30");

    driver.tap("시각 바꾸기");
    EXPECT_EQ(driver.text("PopupDate"), "2026.03.01");
    EXPECT_TRUE(driver.isVisible("Note12"));
    // Two rows up on the hour wheel and one on the morning/afternoon wheel: afternoon 12 is noon. A row is as high
    // on the screen as the canvas's scale makes it.
    const float row = TimeCheck_m210002007::rowHeight * driver.get<Canvas>("UI")->scaleFactor();
    driver.stroke("WheelHour", {Vec2(0, 2 * row)});
    driver.stroke("WheelAmPm", {Vec2(0, row)});
    driver.wait(0.5f);
    EXPECT_EQ(clock(driver, "LeftClock"), "03.01 오후 12:00");
    EXPECT_EQ(clock(driver, "RightClock"), "03.01 오전 08:30");
    driver.tap("확인");
    EXPECT_FALSE(driver.isVisible("TimePopup"));
}

TEST(M210002007, TheDateLineIsTracedPointByPointInOrder) {
    Driver driver;
    open(driver, {2026, 3, 1, 10, 0, 0}, "날짜 변경선 그리기");
    EXPECT_TRUE(driver.isVisible("TouchHint"));
    const auto tracer = driver.get<lineCtrl_m210002007>();

    // A later point does nothing before its turn.
    driver.tapAt(onScreen(driver, 4));
    EXPECT_EQ(tracer->iStart, 0);
    EXPECT_TRUE(driver.isVisible("TouchHint"));

    std::vector<std::pair<Vec2, float>> firstFour;
    for (int i = 1; i <= 3; ++i) firstFour.emplace_back(onScreen(driver, i), 0.1f);
    driver.dragViaPoints("TracePoint_0", firstFour);
    EXPECT_EQ(tracer->iStart, 4);
    EXPECT_FALSE(driver.isVisible("TouchHint"));
    EXPECT_TRUE(driver.isVisible("TraceText1"));
    EXPECT_FALSE(driver.isVisible("TraceText2"));
    EXPECT_FALSE(driver.isVisible("TraceDone"));

    std::vector<std::pair<Vec2, float>> rest;
    for (int i = 5; i < 15; ++i) rest.emplace_back(onScreen(driver, i), 0.1f);
    driver.dragViaPoints("TracePoint_4", rest);
    EXPECT_TRUE(driver.isVisible("TraceText2"));
    EXPECT_FALSE(driver.isVisible("TraceDone"));
    // The last point completes the line: "almost there" gives way to the line's explanation.
    driver.dragViaPoints("TracePoint_15", {{onScreen(driver, 15), 0.1f}});
    EXPECT_FALSE(driver.isVisible("TraceText2"));
    EXPECT_TRUE(driver.isVisible("TraceDone"));
    const auto line = driver.get<LineRenderer>("TraceLine");
    ASSERT_EQ(line->pointCount(), 16);
    EXPECT_LT(distance(line->points[9], driver.find("TracePoint_9")->position()), 1e-4f);

    // Back in the menu and in again, the tracing starts over.
    driver.tap("메뉴로");
    driver.tap("날짜 변경선 그리기");
    EXPECT_EQ(tracer->iStart, 0);
    EXPECT_FALSE(driver.isVisible("TraceDone"));
    EXPECT_EQ(line->pointCount(), 0);
}

// The hint asks the pupil to start at the red point: the first point stands out red among the white ones.
TEST(M210002007, TheLinesFirstPointShowsRed) {
    Driver driver;
    open(driver, {2026, 3, 1, 10, 0, 0}, "날짜 변경선 그리기");
    driver.wait(1);
    const Bitmap picture = Display::screenshot();
    const Vec2 first = onScreen(driver, 0);
    const Color seen = picture.pixel(int(first.x), int(first.y));
    EXPECT_GT(seen.r, 0.6f);
    EXPECT_LT(seen.g, 0.5f * seen.r) << "the first point at " << first.x << ", " << first.y << " looks " << seen.r
                                     << ", " << seen.g << ", " << seen.b;
    EXPECT_LT(seen.b, 0.5f * seen.r);
}

/// A 4 stands closest to its neighbour, and on a 16:10 tablet the canvas is drawn half as large again.
TEST(M210002007OnATablet, TheClocksDigitsKeepClearOfTheirNeighbours) {
    const ScreenSize screen(1920, 1200);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    open(driver, {2026, 4, 4, 4, 15, 0}, "세계 시각 비교하기");
    driver.tap("런던");
    EXPECT_EQ(clock(driver, "LeftClock"), "04.04 오전 04:15");
    EXPECT_EQ(clock(driver, "RightClock"), "04.03 오후 07:15");
}

/// Where the canvas is only 1280 wide, at 16:9, 16:10 and 4:3, the back button, the three clocks and the exit button
/// share the top without touching; at 21:9 too.
TEST(M210002007OnEachScreen, TheBackButtonKeepsClearOfTheClocks) {
    for (const auto& [width, height] :
         {std::pair(1280, 720), std::pair(1024, 768), std::pair(1280, 800), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.checksScreen = Driver::ScreenChecks::Always;
        open(driver, {2026, 3, 1, 10, 0, 0}, "세계 시각 비교하기");
        const char* top[] = {"Btn_ClockBack", "LeftClock", "Middle", "RightClock", "Btn_Exit"};
        for (size_t i = 0; i < std::size(top); ++i) {
            for (size_t j = i + 1; j < std::size(top); ++j) {
                const Rect both =
                    Sight::screenArea(*driver.find(top[i]))->intersection(*Sight::screenArea(*driver.find(top[j])));
                EXPECT_TRUE(both.width <= 0 || both.height <= 0)
                    << top[i] << " meets " << top[j] << " at " << width << " x " << height;
            }
        }
        driver.tap("메뉴로");
        EXPECT_TRUE(driver.isVisible("Btn_Clock"));
    }
}

/// The buttons that choose the left clock's city stand left of the map, whose painted cities they hid under the clock:
/// London's and Bengaluru's names on a 16:9 screen, Seoul's too at 2:1; and so they do without the marker, where the
/// map stood larger under them.
TEST(M210002007OnEachScreen, TheLeftClocksCityButtonsLeaveTheMapClear) {
    for (const auto& [width, height] :
         {std::pair(1280, 720), std::pair(1024, 600), std::pair(1024, 768), std::pair(2160, 1080)}) {
        for (const bool marker : {true, false}) {
            const ScreenSize screen(width, height);
            Driver driver;
            driver.checksScreen = Driver::ScreenChecks::Always;
            open(driver, {2026, 3, 1, 10, 0, 0}, "세계 시각 비교하기", marker);
            // The map's left edge on the screen, from its foot to its top, which its tilt leans inwards.
            const Ref<Node> map = driver.find("Map");
            const Vec2 foot = Camera::main()->worldToScreen(map->toWorldPoint(Vec3(-0.9f, -0.45f, 0))).xy();
            const Vec2 top = Camera::main()->worldToScreen(map->toWorldPoint(Vec3(-0.9f, 0.45f, 0))).xy();
            const auto edgeAt = [&](float y) {
                return foot.x + (top.x - foot.x) * std::clamp((y - foot.y) / (top.y - foot.y), 0.0f, 1.0f);
            };
            for (const char* button : {"Btn_FromSeoul", "Btn_FromLondon"}) {
                const Rect area = *Sight::screenArea(*driver.find(button));
                if (area.y > std::max(foot.y, top.y) || area.max().y < std::min(foot.y, top.y)) continue;
                EXPECT_LT(area.max().x, std::min(edgeAt(area.y), edgeAt(area.max().y)))
                    << button << " lies on the map at " << width << " x " << height
                    << (marker ? "" : " without the marker");
            }
            driver.tap("런던 기준");
            EXPECT_EQ(driver.text("CurrentName"), "런던의 시각");
        }
    }
}

/// The cities' names painted on the map read whole in the clocks' view: London's, at the map's top, lay under the
/// left clock on a wide phone; without the marker the map stood larger, under the clocks and the cities' buttons.
TEST(M210002007OnEachScreen, TheMapsCityNamesReadWholeBesideTheClocks) {
    for (const auto& [width, height, marker] :
         {std::tuple(1280, 720, true), std::tuple(1024, 600, true), std::tuple(1024, 768, true),
          std::tuple(2160, 1080, true), std::tuple(1280, 720, false), std::tuple(1024, 600, false),
          std::tuple(1024, 768, false), std::tuple(2160, 1080, false)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        open(driver, {2026, 3, 1, 10, 0, 0}, "세계 시각 비교하기", marker);
        const Ref<Node> map = driver.find("Map");
        const Shared<Texture> picture = driver.get<Renderer>("Map")->material()->texture();
        const Vec2 size = picture->paintedSize();
        // A point of the picture, from its bottom left, as the quad of 1.8 by 0.9 shows it on the screen.
        const auto onScreen = [&](float x, float y) {
            const Vec3 point(1.8f * (x / size.x - 0.5f), 0.9f * (y / size.y - 0.5f), 0);
            return Camera::main()->worldToScreen(map->toWorldPoint(point)).xy();
        };
        for (const auto& [name, ink] : paintedTexts(*picture)) {
            const Vec2 low = onScreen(ink.x, ink.y), high = onScreen(ink.max().x, ink.max().y);
            const Rect words = Rect::between(low, high);
            for (const char* panel : {"Btn_ClockBack", "Btn_FromSeoul", "Btn_FromLondon", "LeftClock", "Middle",
                                      "RightClock", "TargetRow1", "TargetRow2", "Btn_Exit"}) {
                const Rect both = words.intersection(*Sight::screenArea(*driver.find(panel)));
                EXPECT_TRUE(both.width <= 0 || both.height <= 0)
                    << name << " at " << words.x << ", " << words.y << " lies under " << panel << " at " << width
                    << " x " << height << (marker ? "" : " without the marker");
            }
        }
    }
}

/// Once the date line is whole, its points stand clear of the panel that explains it and of the words above, with
/// the marker and without, where without it the panel lay over the line's southern end.
TEST(M210002007OnEachScreen, TheFinishedLineStandsClearOfItsPanel) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 600), std::pair(2160, 1080)}) {
        for (const bool marker : {true, false}) {
            const ScreenSize screen(width, height);
            Driver driver;
            open(driver, {2026, 3, 1, 10, 0, 0}, "날짜 변경선 그리기", marker);
            std::vector<std::pair<Vec2, float>> points;
            for (int i = 1; i < 16; ++i) points.emplace_back(onScreen(driver, i), 0.1f);
            driver.dragViaPoints("TracePoint_0", points);
            ASSERT_TRUE(driver.isVisible("TraceDone"));
            for (int i = 0; i < 16; ++i) {
                const Rect point = *Sight::screenArea(*driver.find(formatText("TracePoint_{0}", i)));
                for (const char* panel : {"TraceDone", "TraceTexts"}) {
                    const Rect both = point.intersection(*Sight::screenArea(*driver.find(panel)));
                    EXPECT_TRUE(both.width <= 0 || both.height <= 0)
                        << "point " << i << " lies under " << panel << " at " << width << " x " << height
                        << (marker ? "" : " without the marker");
                }
            }
        }
    }
}

/// On a small tablet the cities' names painted on the map and the hours painted on the time zones read, with the
/// marker and without, where they stood 9 to 11 pixels high.
TEST(M210002007OnASmallTablet, TheMapsNamesAndTheZonesHoursAreLargeEnoughToRead) {
    for (const bool marker : {true, false}) {
        const ScreenSize screen(1024, 600);
        Driver driver;
        open(driver, {2026, 3, 1, 10, 0, 0}, "세계 시각 비교하기", marker);
        driver.pinch(2);
        driver.wait(0.6f);
        ASSERT_TRUE(driver.isVisible("Zones"));
        for (const char* quad : {"Map", "Zones"}) {
            const Ref<Node> node = driver.find(quad);
            const Shared<Texture> picture = driver.get<Renderer>(quad)->material()->texture();
            const Vec2 size = picture->paintedSize();
            // A point of the picture, from its top left, as the quad of 1.8 by 0.9 shows it on the screen.
            const auto onScreen = [&](float x, float y) {
                const Vec3 point(1.8f * (x / size.x - 0.5f), 0.9f * (0.5f - y / size.y), 0);
                return Camera::main()->worldToScreen(node->toWorldPoint(point)).xy();
            };
            int texts = 0;
            for (const Figure& figure : picture->draw) {
                if (figure.text.empty()) continue;
                ++texts;
                const float letters = distance(onScreen(figure.at.x, figure.at.y - figure.size / 2),
                                               onScreen(figure.at.x, figure.at.y + figure.size / 2));
                EXPECT_GE(letters, 12) << figure.text << " on the " << quad << (marker ? "" : " without the marker");
            }
            EXPECT_GT(texts, 6) << quad;
        }
    }
}

// Every hour at the foot of the time zones stands whole within their picture, where the "-2" of the zone split
// between the picture's two edges ran past its left edge, its minus cut in half: each is painted alone on a picture
// wider all round by a margin, to see where its ink would run.
TEST(M210002007, TheZonesHoursStandWholeWithinThePicture) {
    Driver driver;
    open(driver, {2026, 3, 1, 10, 0, 0}, "세계 시각 비교하기");
    const Shared<Texture> picture = driver.get<Renderer>("Zones")->material()->texture();
    const Vec2 size = picture->paintedSize();
    const float margin = 40;
    int hours = 0;
    for (Figure figure : picture->draw) {
        if (figure.text.empty()) continue;
        ++hours;
        figure.at += Vec2(margin, margin);
        const PictureStandIn alone{.size = size + Vec2(2 * margin, 2 * margin), .draw = {figure}};
        const auto inks = paintedTexts(alone);
        ASSERT_EQ(inks.size(), 1) << figure.text;
        const Rect ink = inks[0].second;
        EXPECT_TRUE(ink.x >= margin && ink.max().x <= margin + size.x && ink.y >= margin &&
                    ink.max().y <= margin + size.y)
            << figure.text << " runs from " << ink.x - margin << " to " << ink.max().x - margin;
    }
    EXPECT_EQ(hours, 24);
}

/// While the pupil draws the date line over the time zones, its points keep off the hours painted at the foot of the
/// time zones, where the last point lay over "+12" and hid it.
TEST(M210002007, TheDateLinesPointsLeaveTheZonesHoursReadable) {
    Driver driver;
    open(driver, {2026, 3, 1, 10, 0, 0}, "날짜 변경선 그리기");
    driver.pinch(2);
    driver.wait(0.6f);
    ASSERT_TRUE(driver.isVisible("Zones"));
    const Shared<Texture> picture = driver.get<Renderer>("Zones")->material()->texture();
    const Vec2 size = picture->paintedSize();
    const auto inks = paintedTexts(*picture);
    ASSERT_GT(inks.size(), 20);
    const int points = driver.get<lineCtrl_m210002007>("Trace")->m_colPoint.size();
    for (int i = 0; i < points; ++i) {
        const Ref<Node> point = driver.find(formatText("TracePoint_{0}", i));
        ASSERT_TRUE(driver.isVisible(point));
        // The point's disc, in the zones' pixels from their bottom left (the quad is 1.8 by 0.9, north to +z).
        const Vec3 at = point->localPosition();
        const float radius = 0.035f / 2 * size.x / 1.8f;  // the sphere is 0.035 across
        const Vec2 middle((at.x / 1.8f + 0.5f) * size.x, (at.z / 0.9f + 0.5f) * size.y);
        const Rect disc{middle.x - radius, middle.y - radius, 2 * radius, 2 * radius};
        for (const auto& [hour, ink] : inks) EXPECT_FALSE(disc.overlaps(ink)) << "point " << i << " on " << hour;
    }
}

}  // namespace vq::app::m210002007
