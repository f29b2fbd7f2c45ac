#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300024, "고창 고인돌 유적", "c000300024_dolmen")
