/*
 * Names the states of this lesson, ties its `Main` to them and keeps the instruction texts in one
 * place. The lesson's test waits for the glass and acrylic texts word for word, so a new wording
 * has to be repeated there.
 */
#pragma once

#include "frameworks/state_lesson/state_lesson.h"

namespace vq::app::e131001081 {

using namespace state_lesson;

enum class ContentStates {
    INTRO,
    MARKER,
    MISSION_MAGIC,
    MISSION_MAGNETIC_FORCE,
    MISSION_DIRECTION,
    MISSION_DIRECTION_MOVE,
};

class Main : public MainOf<ContentStates> {
    VQ_EXPOSE(Main)
};

struct MissionDes {
    static inline const String MissionDes_Navi = "자석을 자유롭게 움직여 봅시다.";
    static inline const String MissionDes_Force1 = "종이 버튼을 선택해 보세요.";
    static inline const String MissionDes_Force2 = "유리판 버튼을 선택해 보세요.";
    static inline const String MissionDes_Force3 = "아크릴판 버튼을 선택해 보세요.";
    static inline const String MissionDes_Direction_Step1_1 = "나침반을 좌우로 움직여 봅시다.";
    static inline const String MissionDes_Direction_Step1_2 = "나침반 바늘의 움직임을 관찰해 보세요.";
};

}  // namespace vq::app::e131001081
