#pragma once

#include "lessons/m21/m210001120/hunt.h"

namespace vq::app::m210001120 {

/// The entrance: the tutorial, the ghost, the shaking spot and the opening of the clue list.
class Area0 : public Area {
public:
    float speed = 0.05f;  // seconds between two swings
    float shake = 0.2f;

    void Tutorial();
    void Gost();

private:
    std::optional<Routine> spotRoutine(const String& name) override;
    Routine Shiver();
    Routine Narration3();
    Routine MapProvisoOpen();
    Routine GostNarration();

    VQ_EXPOSE(Area0, speed, shake, Tutorial, Gost)
};

/// Two hints: a video at spot 2 and a narrated object at spot 4.
class Area1 : public ClueArea {
public:
    Shared<Texture> Hint1_BG;
    Shared<AudioClip> hint1_1, hint2;
    Ref<Animator> hint2Animator;
    Ref<Node> bing, obj, obj2;

    bool hint1Success() const { return Hint1Success; }
    bool hint2Success() const { return Hint2Success; }
    void setHint1Success(bool found);
    void setHint2Success(bool found);

    void NextSpot() override;
    void Hint1();
    void Hint1_Video();
    void Hint1_Video_Close();
    void Hint2();

private:
    int number() const override { return 1; }
    std::optional<Routine> spotRoutine(const String& name) override;
    Routine FindProvisos();
    Routine Hint1_Co();
    Routine Hint2Narration();

    bool Hint1Success = false, Hint2Success = false;
    bool hint1Remembered = false, hint2Remembered = false;

    VQ_EXPOSE(Area1, Hint1_BG, hint1_1, hint2, hint2Animator, bing, obj, obj2, hint1Success, setHint1Success,
              hint2Success, setHint2Success, Hint1, Hint1_Video, Hint1_Video_Close, Hint2)
};

/// Two hints at spot 2: the table and the screen, each ending in a video.
class Area2 : public ClueArea {
public:
    Shared<AudioClip> TableNarration1;
    Ref<Animator> animator;
    Shared<Texture> Hint1_BG, Hint2_BG;
    bool TableEnd = false, ScreenEnd = false;

    bool hint1Success() const { return Hint1Success; }
    bool hint2Success() const { return Hint2Success; }
    void setHint1Success(bool found);
    void setHint2Success(bool found);

    void Table();
    void Screen();
    void Hint1_Video_Close();
    void Hint2_Video_Close();

private:
    int number() const override { return 2; }
    std::optional<Routine> spotRoutine(const String& name) override;
    Routine FindProvisos();
    Routine TableStart();
    Routine ScreenStart();

    bool Hint1Success = false, Hint2Success = false;
    RoutineHandle table, screen;
    bool tableRemembered = false, screenRemembered = false;

    VQ_EXPOSE(Area2, TableNarration1, animator, Hint1_BG, Hint2_BG, TableEnd, ScreenEnd, hint1Success, setHint1Success,
              hint2Success, setHint2Success, Table, Screen, Hint1_Video_Close, Hint2_Video_Close)
};

/// Six hints at spots 2, 4, 6, 9, 11 and 13, with narrations, videos and two choice questions.
class Area3 : public ClueArea {
public:
    static constexpr int hints = 6;

    Shared<Texture> Hint1_BG, Hint2_BG, Hint3_BG;
    Shared<AudioClip> audioHint1, audioHint2_1, audioHint2_2, audioHint2_3, audioHint2_4_1, audioHint2_4_2;
    Shared<AudioClip> audioHint3_1, audioHint4_1, audioHint4_2;
    Shared<AudioClip> audioHint5_1, audioHint5_2, audioHint5_3, audioHint5_4, audioHint5_5, audioHint5_Clear;
    Shared<AudioClip> audioHint6_1, audioHint6_2, audioHint6_3;
    Ref<Node> skipObj, skipObj2;
    Ref<Node> Narration2, Narration3, Narration4, Narration5, Narration6, Narration7;
    Ref<Node> Point1, Point2, Point3, Point4, Point5, Point6;
    Ref<Node> bingL, bingR, Hint3obj;
    Ref<Node> Hint1_Off, Hint2_Off, Hint3_Off, Hint4_Off, Hint5_Off;
    bool answer1 = false, answer2 = false;

    bool hint1Success() const { return success[0]; }
    bool hint2Success() const { return success[1]; }
    bool hint3Success() const { return success[2]; }
    bool hint4Success() const { return success[3]; }
    bool hint5Success() const { return success[4]; }
    bool hint6Success() const { return success[5]; }
    void setHint1Success(bool found) { setSuccess(1, found); }
    void setHint2Success(bool found) { setSuccess(2, found); }
    void setHint3Success(bool found) { setSuccess(3, found); }
    void setHint4Success(bool found) { setSuccess(4, found); }
    void setHint5Success(bool found) { setSuccess(5, found); }
    void setHint6Success(bool found) { setSuccess(6, found); }

    void NextSpot() override;
    void Area3ZoomIn() { zoomKeepingSkip(true); }
    void Area3ZoomOut() { zoomKeepingSkip(false); }
    void Hint1() { remembered("Hint1_co"); }
    void Hint2_1() { restart("Hint2_1_Co"); }
    void Hint2_2() { restart("Hint2_2Co"); }
    void Hint2_3() { restart("Hint2_3_Co"); }
    void Hint2_Close();
    void Tapeline() { remembered("Tapeline_Co"); }
    void Hint3() { remembered("Hint3_co"); }
    void Hint4_1() { remembered("Hint4_1_co"); }
    void Hint4_2() { remembered("Hint4_2_co"); }
    void Hint5_1() { remembered("Hint5_1_co"); }
    void Hint5_2() { remembered("Hint5_2_co"); }
    void Hint5_3() { remembered("Hint5_3_co"); }
    void Hint5_4() { remembered("Hint5_4_co"); }
    void Hint5_5() { remembered("Hint5_5_co"); }
    void Hint6_1() { remembered("Hint6_1_co"); }
    void Hint6_2() { remembered("Hint6_2_co"); }
    void Hint6_3() { remembered("Hint6_3_co"); }
    void Hint1_Clear() { clear(1); }
    void Hint2_Clear() { clear(2); }
    void Hint3_Clear() { clear(3); }
    void Hint4_Clear() { clear(4); }
    void Hint5_Clear() { clear(5); }
    void Hint6_Clear() { clear(6); }

private:
    int number() const override { return 3; }
    std::optional<Routine> spotRoutine(const String& name) override;
    Routine Narration() override;
    Routine FindProvisos();
    Routine Answer();
    /// The routines that the hint buttons start by name.
    std::optional<Routine> hintRoutine(const String& name);
    Routine Hint1_co();
    Routine Hint2_1_Co();
    Routine showPopupAndSay(String popup, Shared<AudioClip> clip);
    Routine Tapeline_Co();
    Routine Hint3_co();
    Routine Hint4_1_co();
    Routine Hint5_co(int choice);
    Routine Hint6_3_co();

    void setSuccess(int hint, bool found);
    void remembered(const String& name);
    void restart(const String& name);
    /// Stops every routine of the area, and puts away the signs and skips that their narrations showed.
    void stopEveryRoutine();
    /// The skips and the hints' signs. A narration whose spot is left runs on until the sound falls silent, as the
    /// spot change leaves the routines be, but its sign went on showing at the next spot, and its skip.
    void putAwayNarrationSigns() override;
    void clear(int hint);
    void zoomKeepingSkip(bool in);
    /// The hint whose spot is the current one: 1 to 6, or 0.
    int hintHere() const;
    void hideIcons() { hide(provisosIcon); }
    Ref<Node> narrationObject(int hint) const;

    bool success[hints] = {};
    List<String> remembers;  // the names of the hint routines started since the last search

    VQ_EXPOSE(Area3, Hint1_BG, Hint2_BG, Hint3_BG, audioHint1, audioHint2_1, audioHint2_2, audioHint2_3, audioHint2_4_1,
              audioHint2_4_2, audioHint3_1, audioHint4_1, audioHint4_2, audioHint5_1, audioHint5_2, audioHint5_3,
              audioHint5_4, audioHint5_5, audioHint5_Clear, audioHint6_1, audioHint6_2, audioHint6_3, skipObj, skipObj2,
              Narration2, Narration3, Narration4, Narration5, Narration6, Narration7, Point1, Point2, Point3, Point4,
              Point5, Point6, bingL, bingR, Hint3obj, Hint1_Off, Hint2_Off, Hint3_Off, Hint4_Off, Hint5_Off, answer1,
              answer2, hint1Success, setHint1Success, hint2Success, setHint2Success, hint3Success, setHint3Success,
              hint4Success, setHint4Success, hint5Success, setHint5Success, hint6Success, setHint6Success, Area3ZoomIn,
              Area3ZoomOut, Hint1, Hint2_1, Hint2_2, Hint2_3, Hint2_Close, Tapeline, Hint3, Hint4_1, Hint4_2, Hint5_1,
              Hint5_2, Hint5_3, Hint5_4, Hint5_5, Hint6_1, Hint6_2, Hint6_3, Hint1_Clear, Hint2_Clear, Hint3_Clear,
              Hint4_Clear, Hint5_Clear, Hint6_Clear)
};

/// The final area: the closing narration, then the buttons to play again or to leave.
class Area4 : public Area {
public:
    Ref<Node> btn1, btn2, btn3;

    void ResetGame() { mainController->Reset(); }

private:
    std::optional<Routine> spotRoutine(const String& name) override;
    Routine NarrationStart();
    Routine EndGame();

    VQ_EXPOSE(Area4, btn1, btn2, btn3, ResetGame)
};

}  // namespace vq::app::m210001120
