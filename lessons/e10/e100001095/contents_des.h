/*
 * Holds the Korean texts of the sun altitude lesson as compile-time constants.
 */
#pragma once

#include "engine/engine.h"

namespace vq::app::e100001095 {

/// The lesson's instructions.
struct ContentsDes {
    static constexpr auto Des_Step_1 = "태양 고도 측정기를 선택하세요.";
    static constexpr auto Des_Step_2 = "순서대로 시간을 선택해 그림자 길이, 태양 고도, 온도를 측정해 봅시다.";
    static constexpr auto Des_Step_3 = "태양 고도를 측정한 내용을 그래프로 정리했습니다. ";
    // The circled number is part of each text, so reordering the steps means editing the strings
    // as well.
    static constexpr auto Des_Mission_1 = "① 편평한 곳에 태양 고도 측정기를 놓는다.";
    // The line break is set by hand to suit the length of this wording.
    static constexpr auto Des_Mission_2 = "② 막대기의 그림자가 측정기의 눈금과 평행하게 되도록\n조정한다.";
    static constexpr auto Des_Mission_3 = "③ 막대기의 그림자 길이를 측정한다.";
    static constexpr auto Des_Mission_4 =
        "④ 각도기의 중심을 그림자 끝에 맞춘 다음 그림자 끝과\n실이 이루는 각을 측정한다.";
    static constexpr auto Des_Mission_5 = "⑤ 실을 그림자 끝에 맞추고 그림자 끝과 실이 이루는 각을\n측정한다.";
    static constexpr auto Des_Warnning_1 = "태양 고도 측정기는 기울어지지 않는 편평한 곳에 놓아야 합니다.";
    static constexpr auto Des_Warnning_2 = "실을 잡아당길 때, 막대기가 휘지\n않도록 주의합니다.";
    // The three ask in turn for the highest sun, the highest temperature and the shortest shadow.
    static constexpr auto Des_Graph_1 = "측정 결과 그래프에서 태양 고도가 가장 높았던 시간을 확인하세요.";
    static constexpr auto Des_Graph_2 = "측정 결과 그래프에서 기온이 가장 높았던 시간을 확인해 보세요.";
    static constexpr auto Des_Graph_3 = "측정 결과 그래프에서 그림자 길이가 가장 짧았던 시간을 확인해 보세요.";
};

}  // namespace vq::app::e100001095
