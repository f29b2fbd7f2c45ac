#pragma once

#include "frameworks/viewer_scene/followers.h"
#include "frameworks/viewer_scene/mode_choice.h"

namespace vq::app::e142002002 {

using namespace viewer_scene;

/// The click, the spoken hints and closings, and the lines of a family's conversation in order.
class SoundManager : public viewer_scene::SoundManager {
public:
    Ref<AudioSource> ttsSnd;
    List<Ref<AudioSource>> m_conversation;

private:
    VQ_EXPOSE(SoundManager, ttsSnd, m_conversation)
};

/// The click of every scene, the exit and the way back from the viewer scene.
class ButtonEventHandler : public viewer_scene::ButtonEventHandler {
public:
    Ref<Node> m_effect;  ///< the hint of an outside scene

    void HandleOver(Ref<Node> sender) override;

private:
    VQ_EXPOSE(ButtonEventHandler, m_effect)
};

struct Conversation;

/// The way between the choice, the two places outside and the two homes, where the family talks by itself.
class Handler : public ButtonEventHandler {
public:
    Ref<Node> m_popup, m_popup2;  ///< the scene's opening popup; the closing one of a home
    Ref<Animator> m_player;       ///< the view rig: "In" as a home is entered, "InOut" 1 and 2 round the talk
    List<Ref<Animator>> m_famliy;
    List<Ref<Node>> m_speechbubble;

    void HandleOver(Ref<Node> sender) override;
    Routine EffectOn();
    Routine CityIn();
    Routine CountryIn();

private:
    void start() override;
    /// 0: the city's conversation, 1: the country's.
    Routine talk(int which);
    void setTalking(const Conversation& conversation, int member, bool isTalking);
    void showBubble(int bubble, bool isShown);
    /// A line of the conversation; empty, with a log line, when there is none.
    Ref<AudioSource> lineSource(int line) const;
    /// Seconds; 0 when there is no such line.
    float lineLength(int line) const;
    Ref<SoundManager> lessonSounds() const { return sounds().as<SoundManager>(); }

    VQ_EXPOSE(Handler, m_popup, m_popup2, m_player, m_famliy, m_speechbubble)
};

}  // namespace vq::app::e142002002
