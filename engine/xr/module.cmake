# Debian ships no description of OpenCV short of installing all of it.
find_path(OPENCV_HEADERS opencv2/core.hpp PATH_SUFFIXES opencv4 REQUIRED)
add_library(opencv_parts INTERFACE)
target_include_directories(opencv_parts SYSTEM INTERFACE ${OPENCV_HEADERS})
target_link_libraries(opencv_parts INTERFACE opencv_core opencv_imgproc opencv_features2d opencv_calib3d opencv_video)

vq_module(PACKAGES pugixml LIBRARIES opencv_parts)
