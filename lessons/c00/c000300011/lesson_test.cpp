#include "frameworks/video_sequence/sequence_test.h"

VQ_SEQUENCE_LESSON_TESTS(c000300011, "c000300011", "독도 바닷속 탐험", "Intro_Orsk.mp4", "Contents_Orsk.mp4", "")
