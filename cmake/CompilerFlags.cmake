# Warnings for GCC and Clang. They are errors only when asked for (scripts/test.sh, and so CI):
# a packager's flags or a newer compiler must not break a build over a warning.

option(QUARVEL_WERROR "Treat compiler warnings as errors" OFF)
option(QUARVEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
endif()

# Targets made after this point pick it up; `cmake --compile-no-warning-as-error` still overrides.
set(CMAKE_COMPILE_WARNING_AS_ERROR ${QUARVEL_WERROR})

if(QUARVEL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# The Windows build is one file: the MinGW runtime (libgcc, libstdc++, winpthread) goes inside.
if(MINGW)
    add_link_options(-static -static-libgcc -static-libstdc++ -Wl,--gc-sections)
endif()
