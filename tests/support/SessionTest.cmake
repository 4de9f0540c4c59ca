# SPDX-License-Identifier: MIT
# Session tests: tests that need a display server, a compositor, a bus or a screen reader. The package
# build leaves them out (label session), and its autopkgtest runs them against the installed game.
set(TORVANE_GAME "" CACHE FILEPATH "The game the session tests start, instead of the one built here")
if(TORVANE_GAME)
    set(game_under_test ${TORVANE_GAME})
else()
    set(game_under_test $<TARGET_FILE:torvane>)
endif()
# Debian's own Python, which has the packages the sessions import (pytest, dbus, gi, pyatspi), whatever
# other Python comes first in PATH.
find_program(TORVANE_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

# Everything the session tests run besides the game: the autopkgtest builds this target alone.
add_custom_target(torvane_session_tests)
add_dependencies(torvane_session_tests torvane_facts)

# torvane_add_session_test(NAME <area.what_must_hold> FILE <test_file.py>
#                          [DESKTOP x11|sway|gnome|kwin...] [READER none|bus|orca]
#                          [INPUT_METHOD fcitx5|ibus|fcitx5-wayland...] [TIMEOUT <seconds>])
# One CTest test runs the pytest file through the session harness (tests/support/python/torvane_harness),
# whose fixtures give each case what the declaration names: the display (a case asking for `desktop` runs on
# each one named, X11 unless any is), the accessibility bus and a reader, the input method (each one named),
# and the game under test. Sessions with sway or an input method run as an unprivileged user when CTest runs
# as root: those programs refuse root. A case skips, naming the Debian package, where a piece is missing; a
# file whose cases all skip is skipped.
function(torvane_add_session_test)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;FILE;READER;TIMEOUT" "DESKTOP;INPUT_METHOD")
    if(NOT arg_NAME OR NOT arg_FILE OR arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "torvane_add_session_test: NAME and FILE, not ${arg_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT arg_READER)
        set(arg_READER none)
    endif()
    # The sanitizer has the game's own code to watch, not a reader's or an input method's: those sessions,
    # the longest, run in the default preset only.
    if(TORVANE_SANITIZE AND (arg_READER STREQUAL "orca" OR arg_INPUT_METHOD))
        return()
    endif()
    add_test(NAME ${arg_NAME}
        COMMAND ${TORVANE_PYTHON3} -m torvane_harness ${CMAKE_CURRENT_SOURCE_DIR}/${arg_FILE})
    list(JOIN arg_DESKTOP " " desktops)
    list(JOIN arg_INPUT_METHOD " " input_methods)
    set(environment TORVANE_FACTS=${TORVANE_FACTS_FILE} PYTHONPATH=${PROJECT_SOURCE_DIR}/tests/support/python
        PYTHONDONTWRITEBYTECODE=1 TORVANE_GAME=${game_under_test} "TORVANE_DESKTOPS=${desktops}"
        TORVANE_READER=${arg_READER} "TORVANE_INPUT_METHODS=${input_methods}")
    if("sway" IN_LIST arg_DESKTOP OR arg_INPUT_METHOD)
        list(APPEND environment TORVANE_UNPRIVILEGED=1)
    endif()
    # The keyboards the display takes; where one was not built, its cases skip saying what builds it.
    foreach(keyboard "X11;torvane_x11_keyboard" "WAYLAND;torvane_virtual_keyboard" "KWIN;torvane_fake_input_keyboard")
        list(POP_FRONT keyboard variable target)
        if(TARGET ${target})
            list(APPEND environment TORVANE_${variable}_KEYBOARD=$<TARGET_FILE:${target}>)
            add_dependencies(torvane_session_tests ${target})
        endif()
    endforeach()
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 120)
    endif()
    set_tests_properties(${arg_NAME} PROPERTIES
        LABELS session TIMEOUT ${arg_TIMEOUT} ENVIRONMENT "${environment}")
    torvane_test_may_skip(${arg_NAME})
endfunction()
