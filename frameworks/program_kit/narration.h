#pragma once

#include "frameworks/program_kit/sound_manager.h"

namespace vq::app::program_kit {

/// Knows a lesson's narrations and their order, and hands them to the voice channel.
class Frax_Naration : public Component {
public:
    int num = 0;   ///< the running narration counter
    int num3 = 0;  ///< the counter of the step-3 sequence
    Ref<Frax_SoundManager> soundManager;

    /// The first loaded narration player.
    static Ref<Frax_Naration> Inn();

    void Func_PlayNarationStep3();
    void Func_PlayNaration(Callback<> _action = {});
    void Func_WrongNaration();
    void Func_SoildNaration(int _narationNum, Callback<> _action = {});
    void Func_LiquidNaration(int _narationNum, Callback<> _action = {});
    void Func_AirNaration(int _narationNum, Callback<> _action = {});
    void Func_ShotNar(int _num);
    void Button_NarationStop();
    void Func_buttonClick();

private:
    void start() override { soundManager = Frax_SoundManager::Instance(); }
    Ref<Frax_SoundManager> sound();
    void guide(StringView state, int number, Callback<> action);

    static inline PerLesson<Ref<Frax_Naration>> inn;

    VQ_EXPOSE(Frax_Naration, num, num3, soundManager, Func_PlayNarationStep3, Func_WrongNaration, Func_ShotNar,
              Button_NarationStop, Func_buttonClick)
};

}  // namespace vq::app::program_kit
