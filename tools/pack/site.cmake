# Runs with every build; the packer itself knows what has changed.
add_custom_target(site ALL
    COMMAND $<TARGET_FILE:velquin-pack> --root ${CMAKE_SOURCE_DIR} --output ${CMAKE_BINARY_DIR} ${LESSONS}
    DEPENDS velquin-pack
    COMMENT "Packing"
    USES_TERMINAL VERBATIM)
