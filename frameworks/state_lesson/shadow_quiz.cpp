#include "frameworks/state_lesson/shadow_quiz.h"

#include "frameworks/state_lesson/lesson_main.h"
#include "frameworks/state_lesson/sound_manager.h"
#include "frameworks/state_lesson/timer.h"

namespace vq::app::state_lesson {

namespace {

const String expected[ShadowQuiz::questions] = {"PaperCup", "HolePaper", "PaperTape"};
const String objectCards[] = {"PaperCup", "Ball", "HolePaper", "Block", "PaperTape"};

}  // namespace

bool* CardsInView::flag(const String& name) {
    const std::pair<const char*, bool*> cards[] = {
        {"Screen", &isScreen},       {"FlashLight", &isFlashLight}, {"Hand", &isHand},    {"Ball", &isBall},
        {"HolePaper", &isHolePaper}, {"Block", &isBlock},           {"PaperCup", &isCup}, {"PaperTape", &isTape}};
    for (const auto& [card, on] : cards) {
        if (name == card) return on;
    }
    return nullptr;
}

bool CardsInView::isObjectCard(const String& name) {
    return std::ranges::find(objectCards, name) != std::end(objectCards);
}

Ref<Node> ShadowQuiz::GetMarkerObj(const String& name, bool isSuccess) const {
    for (const Ref<Node> marker : markers) {
        if (marker->name() == name) return marker->find(isSuccess ? "OX_O" : "OX_X");
    }
    return {};
}

void ShadowQuiz::judge(const String& name, const CardsInView& cards) {
    if (!cards.lightsTheScreen() || (needsNoHand && cards.isHand) || name == "Screen" || name == "FlashLight") return;
    CardsInView inView = cards;
    const bool isRight = *inView.flag(expected[step]);
    const Ref<Node> mark = GetMarkerObj(name, isRight);
    // A card carries the mark of its last answer alone: one left in view for the next question is found again as the
    // tracker restarts, and its new mark would stand over the one it had.
    if (const Ref<Node> other = GetMarkerObj(name, !isRight)) other->hide();
    if (!isRight) {
        playEffect("Sound_EF_Fail");
        if (mark) mark->show();
        return;
    }
    const bool isLast = step == questions - 1;
    playEffect(isLast ? "Sound_EF_Complete" : "Sound_EF_Success");
    successMarks[step]->show();
    if (mark) mark->show();
    if (!isLast) {
        successImage->show();
        return narrate("Sound_NA_Mission_Success", {this, &ShadowQuiz::advance});
    }
    completeImage->show();
    narrate("Sound_NA_Mission_Complete", [this] {
        if (completeState.empty()) return completeImage->hide();
        startTimer(2, [this] {
            // The last shadow goes with the quiz, rather than stand in the next mission's screen.
            hide(completeImage, shadows);
            Main::Instance()->ChangeStateNamed(completeState);
        });
    });
}

void ShadowQuiz::advance() {
    if (step > 0) successImage->hide();
    Models::Instance()->StopTacking();
    ++step;
    showQuestion();
    startTimer(1, [this] {
        Models::Instance()->StarTacking();
        successImage->hide();
    });
}

void ShadowQuiz::unmark(const String& name) {
    if (!CardsInView::isObjectCard(name)) return;
    for (const bool isSuccess : {true, false}) {
        if (const Ref<Node> mark = GetMarkerObj(name, isSuccess)) mark->hide();
    }
}

void ShadowQuiz::showQuestion() { showOnly(shadows, step); }

void ShadowQuiz::restart() {
    step = 0;
    showQuestion();
}

void ShadowQuiz::open(const String& narration, Callback<> opened) {
    restart();
    Ar::setSimultaneousTargets(3);
    narrate(narration, [opened] {
        opened();
        Models::Instance()->StarTacking();
    });
}

void ShadowQuiz::close() {
    SoundManager::Instance()->StopSound();
    Models::Instance()->StopTacking();
    // The quiz's objects leave with their cards, rather than stay where the cards last lay as the next mission opens.
    ImageTrackControl::Instance()->forgetMarkers();
    hide(successMarks);
}

void ShadowQuiz::clear() {
    Timer::Instance()->Stop();
    hide(successMarks, shadows, successImage, completeImage);
    for (const String& card : objectCards) unmark(card);
}

}  // namespace vq::app::state_lesson
