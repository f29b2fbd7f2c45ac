# The chain of macros by which VQ_EXPOSE visits each of its members.
set(chain "#pragma once\n")
foreach(link RANGE 1 255)
    math(EXPR next "${link} + 1")
    string(APPEND chain
        "#define VQ_EXPOSE_EACH_${link}(m, ...) VQ_EXPOSE_ONE(m) __VA_OPT__(VQ_EXPOSE_EACH_${next}(__VA_ARGS__))\n")
endforeach()
file(CONFIGURE OUTPUT ${VQ_GENERATED}/expose_each.h CONTENT "${chain}" @ONLY)
