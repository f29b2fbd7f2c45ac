#include <gtest/gtest.h>

#include "engine/render/model/skinned_mesh_renderer.h"
#include "lessons/m21/m210001011/random_play.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m210001011 {

namespace {

/// No words that the pupil sees hold the emoji of an animal of the habitats.
void expectNoAnimalEmojiShown(Driver& driver) {
    for (const Ref<Node>& part : driver.find("UI")->descendants()) {
        const Ref<Text> words = part->get<Text>();
        if (!words || !driver.isVisible(*part)) continue;
        for (const char* animal : {"🦌", "🐿", "🦉", "🐸", "🦆", "🐟", "🐇", "🦋", "🦗"})
            EXPECT_FALSE(contains(words->text(), animal)) << part->name() << ": " << words->text();
    }
}

}  // namespace

TEST(M210001011, EachHabitatIsVisitedByAGlideAndTheSummaryFollows) {
    Driver driver;
    driver.launch("m210001011");
    driver.tap("시작하기");
    const Ref<Node> head = driver.find("Head");
    const Vec3 far = head->position();
    const Ref<Camera> eye = driver.get<Camera>("ARCamera");

    const char* habitats[] = {"Forest", "Pond", "Meadow"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(driver.isVisible("Btn_Summary")) << i;
        driver.tap(formatText("Btn_{0}", habitats[i]));
        driver.wait(1);
        const Vec3 view = driver.find(formatText("View_{0}", habitats[i]))->position();
        EXPECT_LT(distance(head->position(), view), distance(far, view) * 0.1f);  // most of the way after a second
        driver.wait(2.1f);
        EXPECT_EQ(head->position(), view);
        EXPECT_TRUE(driver.isVisible(formatText("Card_{0}", habitats[i])));
        for (int other = 0; other < 3; ++other) {
            if (other != i) EXPECT_FALSE(driver.isVisible(formatText("Card_{0}", habitats[other])));
        }
        // The animals of the habitat are in view from here.
        for (int k = 0; k < 3; ++k) {
            const Vec3 at = eye->worldToViewport(driver.find(formatText("{0}Animal_{1}", habitats[i], k))->position());
            EXPECT_TRUE(at.x > 0.05f && at.x < 0.95f && at.y > 0.15f && at.y < 0.95f && at.z > 0)
                << k << " " << at.x << "," << at.y;
        }
    }

    driver.tap("전체 보기");
    driver.wait(3.1f);
    EXPECT_EQ(head->position(), far);
    EXPECT_FALSE(driver.isVisible("Card_Meadow"));

    driver.tap("정리하기");
    EXPECT_TRUE(driver.isVisible("Summary"));
    driver.tap("확인");
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(M210001011, AnimalsMoveNowAndThenByTheirOwnTriggers) {
    Driver driver;
    driver.launch("m210001011");
    const auto frog = driver.get<RandomPlay_m210001011>("PondAnimal_0");
    EXPECT_GE(frog->m_fTargetTime, 2);
    EXPECT_LE(frog->m_fTargetTime, 6);
    const Ref<Animator> body = frog->m_Anim;
    int moves = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        driver.step();
        if (!body->state().isName("Idle") && body->state().normalizedTime < 0.05f) ++moves;
    }
    EXPECT_GE(moves, 3);  // twenty seconds hold three waits of at most six
}

TEST(M210001011, EqualBoundsTriggerAtThatFixedInterval) {
    Driver driver;
    driver.launch("m210001011");
    const auto bird = driver.get<RandomPlay_m210001011>("ForestAnimal_2");
    bird->m_strAnim = {"Flap"};
    bird->m_fRandomMinTime = bird->m_fRandomMaxTime = bird->m_fTargetTime = 1;
    bird->m_fDeltaTime = 0;
    const Ref<Animator> body = bird->m_Anim;
    List<float> starts;  // seconds at which a flap began
    bool flapping = false;
    for (int frame = 1; frame <= 60 * 3 + 30; ++frame) {
        driver.step();
        const bool now = body->state().isName("Flap");
        if (now && !flapping) starts.add(frame / 60.0f);
        flapping = now;
    }
    ASSERT_EQ(starts.size(), 3);
    for (int round = 0; round < 3; ++round) EXPECT_NEAR(starts[round], (round + 1) * (1 + 1 / 60.0f), 0.05f);
}

// The pond's fish swims with its belly under the water, where it hung in the air above it, a hand's breadth clear.
// Each habitat's animals are modelled, a spotted deer, a striped squirrel, an owl, a frog, a mallard, a carp, a rabbit,
// a butterfly and a grasshopper, where emoji cut-outs stood for them.
TEST(M210001011, EachHabitatsAnimalsAreModelledNotEmoji) {
    Driver driver;
    driver.launch("m210001011");
    expectNoAnimalEmojiShown(driver);
    driver.tap("시작하기");
    for (const char* habitat : {"Forest", "Pond", "Meadow"}) {
        driver.tap(formatText("Btn_{0}", habitat));
        driver.wait(3.1f);
        expectNoAnimalEmojiShown(driver);
        for (int k = 0; k < 3; ++k) {
            const String animal = formatText("{0}Animal_{1}/Body", habitat, k);
            SCOPED_TRACE(animal);
            ASSERT_TRUE(driver.isVisible(animal));
            EXPECT_TRUE(Sight::screenArea(*driver.find(animal))) << "in sight";
            const Ref<SkinnedMeshRenderer> body = driver.get<SkinnedMeshRenderer>(animal);
            ASSERT_TRUE(body && body->model());
            EXPECT_TRUE(body->model()->emoji.empty()) << "an emoji " << body->model()->emoji;
            EXPECT_GE(body->model()->parts.size(), 8u) << "a body, a head, legs or wings";
            for (const ModelPart& part : body->model()->parts) EXPECT_TRUE(part.emoji.empty()) << part.emoji;
        }
    }
    driver.tap("정리하기");
    expectNoAnimalEmojiShown(driver);
    ASSERT_TRUE(driver.isVisible("Summary/Window/Picture"));
    EXPECT_FALSE(driver.get<Image>("Summary/Window/Picture")->sprite()->draw.empty()) << "a drawn butterfly";
}

// Each habitat's plants are modelled, pines and a round tree in the forest, reeds by the pond, daisies, a tulip and a
// sprout in the meadow, where emoji cut-outs stood for them; the owl sits before the round tree's crown, not in it.
TEST(M210001011, EachHabitatsPlantsAreModelledNotEmoji) {
    // The habitat, and its plants by their place in the scene.
    const std::pair<const char*, std::vector<int>> habitats[] = {
        {"Forest", {0, 1, 2}}, {"Pond", {3, 4}}, {"Meadow", {5, 6, 7, 8}}};
    Driver driver;
    driver.launch("m210001011");
    driver.tap("시작하기");
    for (const auto& [habitat, plants] : habitats) {
        driver.tap(formatText("Btn_{0}", habitat));
        driver.wait(3.1f);
        Sight::lookAgain();
        for (const int plant : plants) {
            const String name = formatText("Plant_{0}", plant);
            SCOPED_TRACE(name);
            ASSERT_TRUE(driver.isVisible(name));
            const std::optional<Rect> seen = Sight::screenArea(*driver.find(name));
            ASSERT_TRUE(seen) << "in sight";
            EXPECT_GT(seen->height, 0.9f * seen->width) << "a plant stands up from the ground";
            const Ref<SkinnedMeshRenderer> body = driver.get<SkinnedMeshRenderer>(name);
            ASSERT_TRUE(body && body->model());
            EXPECT_TRUE(body->model()->emoji.empty()) << "an emoji " << body->model()->emoji;
            EXPECT_GE(body->model()->parts.size(), 3u) << "a stem or trunk with its leaves or flower";
            for (const ModelPart& part : body->model()->parts) EXPECT_TRUE(part.emoji.empty()) << part.emoji;
        }
    }
    const Bounds crown = driver.find("Plant_1")->get<Renderer>()->bounds();
    const Bounds owl = driver.find("ForestAnimal_2/Body")->get<Renderer>()->bounds();
    EXPECT_LT(owl.min().z, crown.min().z) << "the owl's face before the leaves";
}

// The catalogue card and the three previews draw the habitats and their animals, where a butterfly's, a frog's and
// plants' emoji stood for them.
TEST(M210001011, TheCardAndPreviewsDrawTheHabitatsAnimals) {
    Driver driver;
    expectDrawnPreviews(driver, "m210001011", 3, {{0, ""}, {1, ""}, {2, ""}});
    drawnThumbnail("Thumbnail/SC/m210001011");
}

TEST(M210001011, ThePondsFishSwimsInTheWater) {
    Driver driver;
    driver.launch("m210001011");
    driver.tap("시작하기");
    driver.tap("Btn_Pond");
    driver.wait(3.1f);
    const Ref<Animator> fish = driver.get<Animator>("PondAnimal_2/Body");
    driver.waitFor([&] { return fish->state().isName("Idle"); }, "the fish at rest");
    EXPECT_TRUE(driver.isVisible("PondAnimal_2"));
    float water = 0;  // the top of the pond's water, beside the pond's habitat of the same name
    for (const Ref<Node>& part : driver.find("World")->children()) {
        if (part->name() == "Pond" && part->get<Renderer>()) water = part->get<Renderer>()->bounds().max().y;
    }
    ASSERT_GT(water, 0);
    // the carp's eye sits half-way up its body
    const Bounds body = driver.find("PondAnimal_2/Body")->get<Renderer>()->bounds();
    EXPECT_LT(body.min().y + body.size.y * 0.1f, water) << "its belly under the water";
    EXPECT_GT(body.min().y + body.size.y * 0.5f, water) << "its eye above it";
}

TEST(M210001011, TheOwlInTheForestStaysBelowTheGuideAsItFlaps) {
    onEachScreen({{1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("m210001011");
        driver.tap("시작하기");
        driver.tap("Btn_Forest");
        driver.wait(3.1f);
        const auto owl = driver.get<RandomPlay_m210001011>("ForestAnimal_2");
        owl->m_strAnim = {"Flap"};
        owl->m_fRandomMinTime = owl->m_fRandomMaxTime = owl->m_fTargetTime = 0.5f;
        owl->m_fDeltaTime = 0;
        for (int frame = 0; frame < 90; ++frame) {
            driver.step();
            Sight::lookAgain();
            const std::optional<Rect> bird = Sight::screenArea(*driver.find("ForestAnimal_2/Body")),
                                      guide = Sight::screenArea(*driver.find("Guide"));
            ASSERT_TRUE(bird && guide);
            ASSERT_LT(bird->max().y, guide->y)
                << "the owl reaches under the guide at frame " << frame << ": " << bird->max().y << " " << guide->y;
        }
    });
}

/// Once the view has glided to the forest, its three trees and its animals stand whole on the screen, below the guide
/// and clear of the forest's card, from 4:3 to 2:1: the trees ran past the top of the screen, behind the guide and the
/// card.
TEST(M210001011, TheForestStandsWholeBelowTheGuideAndBesideItsCard) {
    onEachScreen({{1024, 768}, {1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        driver.launch("m210001011");
        driver.tap("시작하기");
        driver.tap("Btn_Forest");
        driver.wait(3.1f);
        Sight::lookAgain();
        const Rect guide = *Sight::screenArea(*driver.find("Guide"));
        const Rect card = *Sight::screenArea(*driver.find("Card_Forest"));
        const Rect screen(0, 0, float(width), float(height));
        for (const char* part :
             {"Plant_0", "Plant_1", "Plant_2", "ForestAnimal_0", "ForestAnimal_1", "ForestAnimal_2"}) {
            const std::optional<Rect> seen = Sight::screenArea(*driver.find(part));
            ASSERT_TRUE(seen) << part;
            EXPECT_EQ(seen->intersection(screen), *seen) << part << " on the screen";
            EXPECT_LT(seen->max().y, guide.y) << part << " below the guide";
            EXPECT_FALSE(seen->overlaps(card)) << part << " beside the card";
        }
    });
}

/// The forest's owl sits in the crown of its round tree, from 4:3 to 2:1, where it hung in the air before the trees.
TEST(M210001011, TheOwlSitsInTheCrownOfTheRoundTree) {
    onEachScreen({{1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("m210001011");
        driver.tap("시작하기");
        driver.tap("Btn_Forest");
        driver.wait(3.1f);
        const Ref<Animator> owl = driver.get<Animator>("ForestAnimal_2/Body");
        driver.waitFor([&] { return owl->state().isName("Idle"); }, "the owl at rest");
        Sight::lookAgain();
        EXPECT_TRUE(driver.isVisible("ForestAnimal_2"));
        // the crown: the upper part of the tree, above its trunk (the screen runs upwards)
        const Rect tree = *Sight::screenArea(*driver.find("Plant_1"));
        const Rect crown(tree.x + tree.width / 8, tree.y + tree.height * 0.4f, tree.width * 3 / 4, tree.height * 0.6f);
        EXPECT_TRUE(crown.contains(Sight::screenArea(*driver.find("ForestAnimal_2/Body"))->center()));
    });
}

/// Once the view has glided to the meadow, its rabbit and its grasshopper stand clear of its flowers and its sprout,
/// from 4:3 to 2:1: the rabbit stood behind the sprout with a flower on its head.
TEST(M210001011, TheMeadowsAnimalsStandClearOfItsPlants) {
    onEachScreen({{1024, 768}, {1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("m210001011");
        driver.tap("시작하기");
        driver.tap("Btn_Meadow");
        driver.wait(3.1f);
        driver.waitFor(
            [&] {
                for (int k = 0; k < 3; ++k) {
                    if (!driver.get<Animator>(formatText("MeadowAnimal_{0}/Body", k))->state().isName("Idle"))
                        return false;
                }
                return true;
            },
            "the animals at rest");
        Sight::lookAgain();
        // a model's box on the screen holds air round its leaves and legs: its middle half is what stands there
        const auto middle = [&](const String& part) {
            const std::optional<Rect> seen = Sight::screenArea(*driver.find(part));
            EXPECT_TRUE(seen) << part;
            if (!seen) return Rect();
            return Rect(seen->x + seen->width / 4, seen->y + seen->height / 4, seen->width / 2, seen->height / 2);
        };
        for (int k = 0; k < 3; ++k) {
            const String animal = formatText("MeadowAnimal_{0}", k);
            for (int plant = 5; plant <= 8; ++plant) {
                const String name = formatText("Plant_{0}", plant);
                EXPECT_FALSE(middle(animal).overlaps(middle(name))) << animal << " on " << name;
            }
        }
    });
}

}  // namespace vq::app::m210001011
