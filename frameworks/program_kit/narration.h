#pragma once

#include "frameworks/program_kit/sound_manager.h"

namespace vq::app::program_kit {

/// Knows a lesson's narrations and their order, and hands them to the voice channel.
class Frax_Naration : public Component {
public:
    int num = 0;      ///< the running narration counter
    int num3 = 0;     ///< the counter of the step-3 sequence
    int num_End = 0;  ///< the counter of the closing narrations
    // The sea lesson's current narrations, each on its own counter; `isSkip` silences them.
    int followYellowSea = 0, followKorea = 0, followKuroshio = 0;
    bool isSkip = false;
    Ref<Frax_SoundManager> soundManager;

    /// The first loaded narration player.
    static Ref<Frax_Naration> Inn();

    void Func_PlayNarationStep3();
    void Func_PlayNaration(Callback<> _action = {});
    void Func_WrongNaration();
    void Func_SoildNaration(int _narationNum, Callback<> _action = {});
    void Func_LiquidNaration(int _narationNum, Callback<> _action = {});
    void Func_AirNaration(int _narationNum, Callback<> _action = {});
    void Func_ShotNar(int _num) { Func_ShotNar(_num, {}); }
    /// A narration by number and, where it sounds, the action once it has ended.
    void Func_ShotNar(int _num, Callback<> _action);
    /// The tide guide and its start, on the main counter.
    void Func_GuideTide(Callback<> _action = {});
    void Func_GuideTideStart(Callback<> _action = {});
    /// A current's narration, from its first clip when `_isReset`.
    void Func_FollowYellowSea(Callback<> _action = {}, bool _isReset = false);
    void Func_FollowKorea(Callback<> _action = {}, bool _isReset = false);
    void Func_FollowKuroshio(Callback<> _action = {}, bool _isReset = false);
    void Func_IsSkipAction(bool _isSkip) { isSkip = _isSkip; }
    void Button_NarationStop();
    void Func_buttonClick();
    void Func_SetNarationNum(int _num) { num = _num; }
    /// The closing narrations in turn, round and round.
    void Func_PlayOutro();
    void Func_PlayRotateEarth(int _num);
    void Func_PlayZodiac(int _num);
    /// The narration of a place to go, then the action.
    void Func_PlayPlayerPosition(int _num, Callback<> _action);
    void Func_WrongQuestion() { sound()->VoicePlay("Wrong"); }

private:
    void start() override { soundManager = Frax_SoundManager::Instance(); }
    void update() override;
    Ref<Frax_SoundManager> sound();
    void guide(StringView state, int number, Callback<> action);

    static inline PerLesson<Ref<Frax_Naration>> inn;

    /// Plays entry `counter` of `clips` (the first without a callback) and moves the counter on; `wraps` starts it
    /// again after the last.
    void follow(int& counter, const List<String>& clips, Callback<> action, bool isReset, bool wraps);
    void onward(const List<String>& clips, Callback<> action);

    VQ_EXPOSE(Frax_Naration, num, num3, soundManager, Func_PlayNarationStep3, Func_WrongNaration, Button_NarationStop,
              Func_buttonClick, num_End, Func_SetNarationNum, Func_PlayOutro, Func_PlayRotateEarth, Func_PlayZodiac,
              Func_WrongQuestion, followYellowSea, followKorea, followKuroshio, isSkip, Func_IsSkipAction)
};

}  // namespace vq::app::program_kit
