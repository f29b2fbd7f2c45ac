/*
 * Names the lesson's states and holds the Korean instructions shown as missions start and their
 * steps clear.
 */
#pragma once

#include "frameworks/state_lesson/shadow_quiz.h"
#include "frameworks/state_lesson/state_lesson.h"

namespace vq::app::e142001085 {

using namespace state_lesson;

// UI_Canvas works out a mission's number by subtracting MISSION_1, so the three missions have to
// stay consecutive.
enum class ContentStates { INTRO, MENU, MISSION_1, MISSION_2, MISSION_3 };

class Main : public MainOf<ContentStates> {
    VQ_EXPOSE(Main)
};

struct MissionDes {
    static inline const String Ball = "스크린, 공, 손전등 마커를 인식시켜 \n그림자를 만들어 보세요.";
    static inline const String Clear = "이제 물체의 모양과 그림자의 모양을 관찰하세요";
    static inline const String Clear_Block =
        "블록 마커를 여러 방향으로 바꾸어 놓으면서 \n그림자 모양이 어떻게 달라지는지 관찰하세요.";
    static inline const String HolePaper = "스크린, 구멍 뚫린 종이, 손전등 마커를 인식시켜 \n그림자를 만들어 보세요.";
    static inline const String Block = "스크린, 블록, 손전등 마커를 인식시켜 보세요.";
    static inline const String Shadow_Distance =
        "스크린, 공, 손전등 마커를 인식시켜 그림자를 만들어 보세요.\n손전등의 위치를 옮기면서 공의 그림자 크기 변화를 "
        "살펴 보세요.";
    // MISSION_3 passes this string's address to ShadowQuizState as a template argument, which
    // needs an object with static storage.
    static inline const String Mission_3 =
        "스크린 마커에 있는 그림자는 어떤 물체의 그림자일까요?\n마커를 인식하여 정답을 맞춰보세요.";
};

}  // namespace vq::app::e142001085
