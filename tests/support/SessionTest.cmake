# SPDX-License-Identifier: MIT
# Session tests: tests that need a display server, a compositor, a bus or a screen reader. The package
# build leaves them out (label session), and its autopkgtest runs them against the installed game.
set(TORVANE_GAME "" CACHE FILEPATH "The game the session tests start, instead of the one built here")
if(TORVANE_GAME)
    set(game_under_test ${TORVANE_GAME})
else()
    set(game_under_test $<TARGET_FILE:torvane>)
endif()

# Everything the session tests run besides the game: the autopkgtest builds this target alone.
add_custom_target(torvane_session_tests)
add_dependencies(torvane_session_tests torvane_facts)

# torvane_uses_x_server(<test>...): the tests start an X server of their own.
function(torvane_uses_x_server)
    # One at a time: xvfb-run looks for a free display number and then starts the server on it,
    # so two starting together can pick the same number.
    set_tests_properties(${ARGN} PROPERTIES RESOURCE_LOCK xvfb)
endfunction()

# torvane_add_session_test(NAME <area.what_must_hold> COMMAND <command>...
#                          [GAME] [X11] [TIMEOUT <seconds>] [ENVIRONMENT <NAME=value>...] [USES <target>...])
# torvane_add_session_test(NAME <area.what_must_hold> SKIP <why>)
# The command finds the facts file (caption, client size, application id, version, release date as
# NAME='value' lines) in TORVANE_FACTS and, with GAME, the game under test in TORVANE_GAME; it exits
# with 77 to say it was skipped. X11: it starts an X server. USES: the targets it runs, which the
# torvane_session_tests target then builds. SKIP: a placeholder that says why the test cannot be
# built here, and is skipped.
function(torvane_add_session_test)
    cmake_parse_arguments(PARSE_ARGV 0 arg "GAME;X11" "NAME;TIMEOUT;SKIP" "COMMAND;ENVIRONMENT;USES")
    if(NOT arg_NAME OR (NOT arg_COMMAND AND NOT DEFINED arg_SKIP) OR arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "torvane_add_session_test: NAME and COMMAND or SKIP, not ${arg_UNPARSED_ARGUMENTS}")
    endif()
    if(DEFINED arg_SKIP)
        add_test(NAME ${arg_NAME} COMMAND sh -c "echo \"$0: skipped\"; exit 77" "${arg_SKIP}")
    else()
        add_test(NAME ${arg_NAME} COMMAND ${arg_COMMAND})
    endif()
    # The Python tests import their shared module from tests/support/python.
    set(environment TORVANE_FACTS=${TORVANE_FACTS_FILE} PYTHONPATH=${PROJECT_SOURCE_DIR}/tests/support/python
        ${arg_ENVIRONMENT})
    if(arg_GAME)
        list(APPEND environment TORVANE_GAME=${game_under_test})
    endif()
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 120)
    endif()
    set_tests_properties(${arg_NAME} PROPERTIES
        LABELS session SKIP_RETURN_CODE 77 TIMEOUT ${arg_TIMEOUT} ENVIRONMENT "${environment}")
    if(arg_X11)
        torvane_uses_x_server(${arg_NAME})
    endif()
    if(arg_USES)
        add_dependencies(torvane_session_tests ${arg_USES})
    endif()
endfunction()
