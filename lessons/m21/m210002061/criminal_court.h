#pragma once

#include "lessons/m21/m210002061/court_kit.h"

namespace vq::app::m210002061 {

/// The criminal court's voice: its common clips (4 is the title page's sound) and the judge-side lines.
class Criminal_SoundManager : public Component {
public:
    static Ref<Criminal_SoundManager> Instance() { return sceneInstance(instance); }

    Ref<AudioSource> audioSource;
    List<Shared<AudioClip>> Common_Audio, Criminal_JudgeSide;
    Callback<> action;

    void CommonPlay(int index);
    void JudgeSide_Play(int n);
    void StopAudio() { audioSource->stop(); }
    void InitAction() { action = {}; }

private:
    static inline PerLesson<Ref<Criminal_SoundManager>> instance;

    VQ_EXPOSE(Criminal_SoundManager, audioSource, Common_Audio, Criminal_JudgeSide, CommonPlay, JudgeSide_Play,
              StopAudio, InitAction)
};

/// The criminal court: its opening object and menus, put back to its start by the title and the civil reset.
class CrimialScene : public Component {
public:
    static Ref<CrimialScene> Instance() { return sceneInstance(instance); }

    Ref<Criminal_SoundManager> cr_sound_Mg;
    Ref<Node> common_Menu, Common;
    int Role_Number = -1;
    int tutorial_num = 0;

    void Start_Criminal() { Common->show(); }
    void AllReset();

private:
    static inline PerLesson<Ref<CrimialScene>> instance;

    VQ_EXPOSE(CrimialScene, cr_sound_Mg, common_Menu, Common, Role_Number, tutorial_num, Start_Criminal, AllReset)
};

/// The criminal court's real verdict: the judge's narration of it, and the way back to the choice of role.
class RealResult : public Component {
public:
    void GoChooseRole();

private:
    void onEnable() override;

    VQ_EXPOSE(RealResult, GoChooseRole)
};

}  // namespace vq::app::m210002061
