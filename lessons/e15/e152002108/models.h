#pragma once

#include "lessons/e15/e152002108/content_states.h"

namespace vq::app::e152002108 {

/// The wrestling ground with its six figure groups, the touch chain through them, and the picture puzzle.
class Models : public Singleton<Models, state_lesson::Models> {
public:
    bool Check = false;  ///< the confirm and redo buttons were shown for this arrangement
    Ref<Node> Wrestling_Group;
    List<Ref<Node>> Wrestling_01;
    Ref<ObjectTouch> Wrestling_01_Collider, Wrestling_01_01_Collider, Wrestling_01_02_Collider;
    Ref<Node> Wrestling_01_Arrow, Wrestling_01_01_Arrow, Wrestling_01_02_Arrow;
    List<Ref<Node>> Wrestling_02;
    Ref<ObjectTouch> Wrestling_02_Collider, Wrestling_02_01_Collider;
    Ref<Node> Wrestling_02_Arrow, Wrestling_02_01_Arrow;
    Ref<Node> Wrestling_03;
    Ref<ObjectTouch> Wrestling_03_Collider;
    Ref<Node> Wrestling_03_Arrow;
    List<Ref<Node>> Wrestling_04;
    Ref<ObjectTouch> Wrestling_04_Collider;
    Ref<Node> Wrestling_04_Arrow;
    List<Ref<Node>> Wrestling_05;
    Ref<ObjectTouch> Wrestling_05_Collider;
    Ref<Node> Wrestling_05_Arrow;
    Ref<Node> Wrestling_06;
    Ref<ObjectTouch> Wrestling_06_Collider;
    Ref<Node> Wrestling_06_Arrow;
    Ref<Node> Wrestling_BackGround, Wrestling_Puzzle;
    List<Ref<Node>> WrestlingImgs;  ///< the seven pieces
    List<Ref<Node>> WrestlingImgCollider;

    /// The objects of a group, 1 to 6.
    List<Ref<Node>> group(int number) const;

    void SetActive_Wrestling(bool on);
    void SetActive_Wrestling_01(bool on) { setGroupActive(1, on); }
    void SetActive_Wrestling_02(bool on) { setGroupActive(2, on); }
    void SetActive_Wrestling_03(bool on) { setGroupActive(3, on); }
    void SetActive_Wrestling_04(bool on) { setGroupActive(4, on); }
    void SetActive_Wrestling_05(bool on) { setGroupActive(5, on); }
    void SetActive_Wrestling_06(bool on) { setGroupActive(6, on); }
    /// Items 1 to 7: the first spectator acts on his own.
    void Wrestling_01_Start_Animation(const String& clip);
    void Wrestling_02_Start_Animation(const String& clip) { playGroup(2, clip); }
    void Wrestling_03_Start_Animation(const String& clip) { playGroup(3, clip); }
    void Wrestling_04_Start_Animation(const String& clip) { playGroup(4, clip); }
    void Wrestling_05_Start_Animation(const String& clip) { playGroup(5, clip); }
    void Wrestling_06_Start_Animation(const String& clip) { playGroup(6, clip); }
    void Wrestling_01_Stop_Animation() { stopGroup(1); }
    void Wrestling_02_Stop_Animation() { stopGroup(2); }
    void Wrestling_03_Stop_Animation() { stopGroup(3); }
    void Wrestling_04_Stop_Animation() { stopGroup(4); }
    void Wrestling_05_Stop_Animation() { stopGroup(5); }
    void Wrestling_06_Stop_Animation() { stopGroup(6); }
    void Set_WrestlingImgs_Active(bool on);
    void Reset_Arrangement();
    void Check_Arrangement();
    void ResetMission() { isStartMission = false; }
    void InitObjectTouchListener();

    void OnClick_Wrestling01(String name);
    void OnClick_Wrestling01_01(String name);
    void OnClick_Wrestling01_02(String name);
    void OnClick_Wrestling02(String name);
    void OnClick_Wrestling02_01(String name);
    void OnClick_Wrestling03(String name);
    void OnClick_Wrestling04(String name);
    void OnClick_Wrestling05(String name);
    void OnClick_Wrestling06(String name);

private:
    void wake() override;
    void update() override;
    void setGroupActive(int number, bool on);
    void playGroup(int number, const String& clip);
    void stopGroup(int number);

    VQ_EXPOSE(Models, Check, Wrestling_Group, Wrestling_01, Wrestling_01_Collider, Wrestling_01_Arrow,
              Wrestling_01_01_Collider, Wrestling_01_01_Arrow, Wrestling_01_02_Collider, Wrestling_01_02_Arrow,
              Wrestling_02, Wrestling_02_Collider, Wrestling_02_Arrow, Wrestling_02_01_Collider, Wrestling_02_01_Arrow,
              Wrestling_03, Wrestling_03_Collider, Wrestling_03_Arrow, Wrestling_04, Wrestling_04_Collider,
              Wrestling_04_Arrow, Wrestling_05, Wrestling_05_Collider, Wrestling_05_Arrow, Wrestling_06,
              Wrestling_06_Collider, Wrestling_06_Arrow, Wrestling_BackGround, Wrestling_Puzzle, WrestlingImgs,
              WrestlingImgCollider, ResetMission)
};

/// The item of a list that the scene may hold too few of; empty, with a log line, past its end.
Ref<Node> itemOf(const List<Ref<Node>>& list, int index, StringView listName);

/// Shows or hides a step of the touch chain: its arrow and its target.
void showStep(Ref<Node> arrow, Ref<ObjectTouch> target, bool on);

inline Models& models() { return *Models::Instance(); }

}  // namespace vq::app::e152002108
