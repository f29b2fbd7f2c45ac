#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300014, "한강의 다리와 강변", "c000300014_hangang")
