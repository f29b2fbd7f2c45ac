#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/render/drawn_record.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::ground_animals {

/// After the eyes rest still where the last choice left them, and nothing was chosen meanwhile.
inline void dwellOn(Driver& driver, const String& name) {
    driver.until(name);
    driver.holdStill(Driver::stillSeconds);
    driver.wait(2.5f);  // past any fade or zoom
    driver.gaze(name);
    driver.wait(2.5f);
}

/// The eyes meet the card's button below its words, as they do rising from below, and then rise onto the words and read
/// them for 4 s. Whether the button was chosen meanwhile is the caller's to tell.
inline void riseFromTheButtonToTheWords(Driver& driver, const String& button, const String& words) {
    driver.until(button);
    driver.holdStill(Driver::stillSeconds);
    driver.gaze(button);
    driver.wait(0.6f);
    driver.gaze(words);
    driver.wait(4);
}

/// Where the node's pictures lie on the screen, as the last frame drew them.
inline List<Rect> drawnAreas(const Node& node) {
    List<Rect> areas;
    for (const Ref<Graphic>& graphic : node.getAllInChildren<Graphic>()) {
        for (const DrawnShape& shape : DrawnRecord::of(*graphic)) {
            if (shape.alpha > 0.05f) areas.add(shape.area);
        }
    }
    return areas;
}

/// Where the node's models lie in each eye of the viewer, as the last frame drew them: one rectangle round them all.
inline std::map<Eye, Rect> modelsInEachEye(const Node& node) {
    std::map<Eye, Rect> areas;
    for (const Ref<Renderer>& model : node.getAllInChildren<Renderer>()) {
        for (const DrawnShape& shape : DrawnRecord::of(*model)) {
            if (shape.eye == Eye::None) continue;
            const auto [at, fresh] = areas.try_emplace(shape.eye, shape.area);
            if (fresh) continue;
            Rect& all = at->second;
            const float left = std::min(all.x, shape.area.x), bottom = std::min(all.y, shape.area.y);
            all = {left, bottom, std::max(all.max().x, shape.area.max().x) - left,
                   std::max(all.max().y, shape.area.max().y) - bottom};
        }
    }
    return areas;
}

/// Sentences for each eye in which the card lies over the animal's models, or either is not drawn.
inline List<String> cardOverAnimal(const Node& card, const Node& animal) {
    List<String> faults;
    const std::map<Eye, Rect> cards = areaInEachEye(card), animals = modelsInEachEye(animal);
    for (const Eye eye : {Eye::Left, Eye::Right}) {
        const String side = eye == Eye::Left ? "left" : "right";
        const auto drawnCard = cards.find(eye), drawnAnimal = animals.find(eye);
        if (drawnCard == cards.end() || drawnAnimal == animals.end()) {
            faults.add(animal.path() + " or its card is not drawn in the " + side + " eye");
        } else if (drawnCard->second.overlaps(drawnAnimal->second)) {
            faults.add(formatText("in the {0} eye the card, {1} to {2} across, lies over {3}, {4} to {5}", side,
                                  drawnCard->second.x, drawnCard->second.max().x, animal.path(), drawnAnimal->second.x,
                                  drawnAnimal->second.max().x));
        }
    }
    return faults;
}

/// The menu's title, as the screen shows it once its fade is past, lies under none of the buttons at the top right.
inline void expectMenuTitleClearOfTheCornerButtons(Driver& driver) {
    driver.until("Btn_Place_1");
    driver.wait(2.5f);  // past the fade
    Sight::lookAgain();
    const List<Rect> title = drawnAreas(*driver.find("Menu/Title"));
    ASSERT_FALSE(title.empty());
    for (const char* button : {"Btn_Capture", "Btn_Sound", "Btn_Exit"}) {
        ASSERT_TRUE(driver.isVisible(button));
        for (const Rect& area : drawnAreas(*driver.find(button))) {
            for (const Rect& line : title) EXPECT_FALSE(line.overlaps(area)) << button << " lies over the title";
        }
    }
}

/// The menu's title tells where the menu lies: in 3D mode along the screen's lower edge, where the pupil sees it
/// below the places, and in the headset at the feet, out of the resting view.
inline void expectMenuTitleTellsWhereTheMenuLies(const String& code) {
    for (const String mode : {"Btn_3DMode", "Btn_HmdMode"}) {
        SCOPED_TRACE(mode);
        Driver driver;
        driver.launch(code);
        driver.until(mode);
        driver.tap(mode);
        driver.until("Btn_Place_1");
        driver.wait(2.5f);  // past the fade
        const bool onScreen = mode == "Btn_3DMode";
        EXPECT_EQ(driver.isVisible("MainMenu/Btn_Home"), onScreen);
        const String title = driver.text("Menu/Title");
        EXPECT_EQ(title.find("발밑") != String::npos, !onScreen) << title;
        EXPECT_EQ(title.find("아래에는 메뉴") != String::npos, onScreen) << title;
    }
}

/// In the headset, on a phone as on tablets, the menu's title, wherever it wraps in an eye, leaves no word alone on its
/// last line.
inline void expectMenuTitleLeavesNoWordAloneInAHeadset(const String& code) {
    onEachScreen({{2160, 1080}, {2048, 1536}, {1920, 1200}}, [&](Driver& driver, int, int) {
        driver.launch(code);
        driver.until("Btn_HmdMode");
        driver.tap("Btn_HmdMode");
        driver.until("Btn_Place_1");
        driver.wait(2.5f);  // past the fade
        const std::vector<String> lines = shownLines(*driver.get<Text>("Menu/Title/Text"));
        ASSERT_FALSE(lines.empty());
        String last = lines.back();
        while (!last.empty() && last.back() == ' ') last.pop_back();
        EXPECT_NE(last.find(' '), String::npos) << "alone on the title's last line: " << last;
    });
}

}  // namespace vq::app::ground_animals
