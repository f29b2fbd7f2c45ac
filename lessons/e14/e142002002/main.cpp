/*
 * Moves the pupil between scenes by the name of the button pressed and, in the two home scenes,
 * plays a family's conversation from a table. A press goes through the base handlers first, then
 * the link table, then the cases by name. The conversation is data: talk() walks one table's steps
 * in order, and their numbers index the lists m_conversation, m_famliy and m_speechbubble, with -1
 * for none. It starts from start() without a press and ends by fading back to the choice of
 * places.
 */
#include "lessons/e14/e142002002/lesson.h"

namespace vq::app::e142002002 {

/// One step of a conversation: at most one line starts, speakers start or stop, a bubble shows or goes, and then the
/// step waits `seconds`, or the length of line `waitLine` less `seconds`.
struct TalkStep {
    int line = -1;
    // Pairs of member index and whether it talks. There are two slots so that one speaker can stop
    // and the next start in the same step.
    std::pair<int, bool> talks[2] = {{-1, false}, {-1, false}};
    int showBubble = -1, hideBubble = -1;
    int waitLine = -1;
    float seconds = 0;
};

/// A home's conversation: the wait before it, the speakers' animator parameters, and its steps.
struct Conversation {
    float opening;
    // Indexed by member, as m_famliy is. The country's third entry is empty because its steps name
    // only members 0 and 1.
    const char* parameters[3];
    std::span<const TalkStep> steps;
};

namespace {

// clang-format off
const TalkStep cityTalk[] = {
    {.line = 0, .talks = {{1, true}}, .waitLine = 0},
    {.line = 1, .talks = {{1, false}, {2, true}}, .waitLine = 1},
    {.line = 2, .talks = {{0, true}, {2, false}}, .showBubble = 0, .waitLine = 2},
    {.line = 3, .talks = {{0, false}, {1, true}}, .hideBubble = 0, .seconds = 4.9f},
    {.showBubble = 1, .waitLine = 3, .seconds = 4.9f},
    {.line = 4, .talks = {{2, true}, {1, false}}, .hideBubble = 1, .waitLine = 4},
    {.line = 5, .talks = {{0, true}, {2, false}}, .seconds = 2.2f},
    {.talks = {{0, false}}, .seconds = 1.8f},
    {.talks = {{0, true}}, .showBubble = 2, .waitLine = 5, .seconds = 4.0f},
    {.line = 6, .talks = {{0, false}, {1, true}}, .hideBubble = 2, .waitLine = 6},
    {.line = 7, .talks = {{0, true}, {1, false}}, .waitLine = 7},
    {.line = 8, .talks = {{1, true}, {0, false}}, .waitLine = 8},
    {.talks = {{1, false}}},
};
const TalkStep countryTalk[] = {
    {.line = 0, .talks = {{0, true}}, .waitLine = 0},
    {.line = 1, .talks = {{0, false}, {1, true}}, .waitLine = 1},
    {.line = 2, .talks = {{0, true}, {1, false}}, .showBubble = 0, .waitLine = 2},
    {.line = 3, .talks = {{0, false}, {1, true}}, .hideBubble = 0, .seconds = 5.1f},
    {.showBubble = 1, .waitLine = 3, .seconds = 5.1f},
    {.line = 4, .talks = {{0, true}, {1, false}}, .hideBubble = 1, .waitLine = 4},
    {.talks = {{0, false}}},
};
// clang-format on

const Conversation conversations[] = {{7, {"Talk", "Talk", "Talk"}, cityTalk},
                                      {6, {"DadTalk", "MomTalk", ""}, countryTalk}};

// Searched before the cases by name in Handler::HandleOver(), so a button followed from here never
// reaches them.
const SceneLink links[] = {
    {.button = "Front_Btn", .to = "03_City_Outside"},         {.button = "Back_BtnCiIn", .to = "03_City_Outside"},
    {.button = "Back_BtnCounIn", .to = "05_Country_Outside"}, {.button = "Back_Btn", .to = "02_Stage_Select"},
    {.button = "Main_Btn", .to = "02_Stage_Select"},
};

}  // namespace

void ButtonEventHandler::HandleOver(Ref<Node> sender) {
    viewer_scene::ButtonEventHandler::HandleOver(sender);
    const String& name = sender->name();
    // This return leaves only the base step: Handler::HandleOver() still runs on, but neither its
    // links nor its cases hold this name.
    if (name == "Exit_Btn") return leaveLesson();
    if (name == "Loading") fadeTo("02_Stage_Select");
}

// The talk runs as a routine, so start() returns at once while the conversation goes on over many
// frames.
void Handler::start() {
    ButtonEventHandler::start();
    if (m_sceneName == "06_Country_House_Inside") run(CountryIn());
    if (m_sceneName == "04_City_Apt_Inside") run(CityIn());
}

void Handler::HandleOver(Ref<Node> sender) {
    ButtonEventHandler::HandleOver(sender);
    const String& name = sender->name();
    if (follow(links, name)) return;
    if (name == "City_Btn" || name == "Country_Btn") {
        // The colliders go off before the fade, or the other place could still be chosen while it
        // runs.
        GetChildBoxCollider(false);
        fadeTo(name == "City_Btn" ? "03_City_Outside" : "05_Country_Outside");
    } else if (name == "DayoungHouse" || name == "MinJunHouse") {
        if (m_player) m_player->setBool("In", true);
        fadeTo(name == "DayoungHouse" ? "04_City_Apt_Inside" : "06_Country_House_Inside");
    } else if (name == "CheckButtonCityIn" || name == "CheckButtonCounIn") {
        if (m_popup2) m_popup2->hide();
        fadeTo("02_Stage_Select");
    } else if (name == "CheckButton") {
        closeOpeningPopup();
    } else if (name == "CheckButtonIn") {
        if (m_popup) m_popup->hide();
    } else if (name == "CheckButtonOut") {
        run(EffectOn());
    }
}

// The popup goes at once and the hint follows nine seconds later; as a routine, it does not hold
// up the press that began it.
Routine Handler::EffectOn() {
    if (m_popup) m_popup->hide();
    co_await seconds(9);
    if (m_effect) m_effect->show();
    if (const Ref<SoundManager> manager = lessonSounds()) sound(manager->ttsSnd);
    co_await nextFrame();
}

Routine Handler::CityIn() { co_await talk(0); }
Routine Handler::CountryIn() { co_await talk(1); }

Routine Handler::talk(int which) {
    const Conversation& conversation = conversations[which];
    co_await seconds(conversation.opening);
    // The pupil may not have pressed the popup's own button by now, so the talk puts it away
    // itself.
    if (m_popup) m_popup->hide();
    if (m_player) m_player->setInt("InOut", 1);
    co_await seconds(1.5f);
    for (const TalkStep& step : conversation.steps) {
        // The line starts before the step's wait, so that the wait counts from the clip's
        // beginning.
        if (const Ref<AudioSource> line = lineSource(step.line)) line->play();
        for (const auto& [member, isTalking] : step.talks) setTalking(conversation, member, isTalking);
        showBubble(step.showBubble, true);
        showBubble(step.hideBubble, false);
        // A missing clip has length 0, so a step with 4.0 seconds taken off would give -4; the
        // clamp makes that no wait and the talk goes on.
        const float wait = step.waitLine >= 0 ? lineLength(step.waitLine) - step.seconds : step.seconds;
        co_await seconds(std::max(wait, 0.0f));
    }
    if (m_player) m_player->setInt("InOut", 2);
    co_await seconds(1.5f);
    if (m_popup2) m_popup2->show();
    // Stays 0 without a closing sound or its clip, and then the fade follows the summary at once.
    float closing = 0;
    if (const Ref<SoundManager> manager = lessonSounds(); manager && manager->ttsSnd) {
        sound(manager->ttsSnd);
        if (manager->ttsSnd->clip()) closing = manager->ttsSnd->clip()->length();
    }
    co_await seconds(closing);
    fadeTo("02_Stage_Select");
    co_await nextFrame();
}

Ref<AudioSource> Handler::lineSource(int line) const {
    // -1 is the ordinary "no line in this step" and stays silent; only a real index without a
    // source is logged.
    if (line < 0) return {};
    const Ref<SoundManager> manager = lessonSounds();
    if (manager && manager->m_conversation.hasIndex(line) && manager->m_conversation[line]) {
        return manager->m_conversation[line];
    }
    logError("e142002002: no conversation line {0}", line);
    return {};
}

float Handler::lineLength(int line) const {
    const Ref<AudioSource> source = lineSource(line);
    return source && source->clip() ? source->clip()->length() : 0;
}

void Handler::setTalking(const Conversation& conversation, int member, bool isTalking) {
    if (member < 0) return;
    // A missing member costs a log line and this one change, not the rest of the conversation.
    if (!m_famliy.hasIndex(member) || !m_famliy[member]) return logError("e142002002: no family member {0}", member);
    m_famliy[member]->setBool(conversation.parameters[member], isTalking);
}

void Handler::showBubble(int bubble, bool isShown) {
    if (bubble < 0) return;
    if (!m_speechbubble.hasIndex(bubble) || !m_speechbubble[bubble]) {
        return logError("e142002002: no speech bubble {0}", bubble);
    }
    m_speechbubble[bubble]->setActive(isShown);
}

}  // namespace vq::app::e142002002
