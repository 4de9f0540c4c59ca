# SPDX-License-Identifier: MIT
# Runs the drawing program into a fresh directory and compares every picture with the committed one.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${DRAW} ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "torvane_draw failed: ${result}")
endif()
list(LENGTH NAMES count)
if(NOT count EQUAL 23)
    message(FATAL_ERROR "expected 23 picture names, got ${count}")
endif()
foreach(name IN LISTS NAMES)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name}.gif ${REFERENCE}/${name}.gif
                    RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
        message(SEND_ERROR "${name}.gif differs from the committed picture")
    endif()
endforeach()
