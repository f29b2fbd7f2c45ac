#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300017, "수원 화성", "c000300017_hwaseong")
