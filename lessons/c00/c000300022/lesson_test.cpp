#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300022, "안동 하회마을", "c000300022_hahoe")
