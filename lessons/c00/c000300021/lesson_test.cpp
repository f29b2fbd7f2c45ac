#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300021, "독도", "c000300021_dokdo")
