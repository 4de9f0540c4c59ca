# SPDX-License-Identifier: MIT
# The AppStream metainfo: its releases and their notes come from debian/changelog (read by the top
# CMakeLists.txt), its contact from debian/control, its addresses from TORVANE_HOMEPAGE, and each
# screenshot's size from the picture its address names.
set(metainfo_template ${CMAKE_CURRENT_SOURCE_DIR}/torvane.metainfo.xml.in)

torvane_control_field(${PROJECT_SOURCE_DIR}/debian/control Maintainer maintainer)
if(NOT maintainer MATCHES "<([^>]+)>")
    message(FATAL_ERROR "debian/control: no address in the Maintainer field '${maintainer}'")
endif()
set(TORVANE_UPDATE_CONTACT ${CMAKE_MATCH_1})
# Pictures are named below the home page, whether or not it ends in a slash.
string(REGEX REPLACE "/+$" "" TORVANE_HOMEPAGE_BASE "${TORVANE_HOMEPAGE}")

# A PNG's width and height, from its header: a screenshot's size in the metainfo is its picture's.
function(torvane_png_size path prefix)
    file(READ ${path} header LIMIT 24 HEX)
    if(NOT header MATCHES "^89504e470d0a1a0a0000000d49484452(........)(........)$")
        message(FATAL_ERROR "${path} is not a PNG")
    endif()
    math(EXPR width "0x${CMAKE_MATCH_1}")
    math(EXPR height "0x${CMAKE_MATCH_2}")
    set(${prefix}_WIDTH ${width} PARENT_SCOPE)
    set(${prefix}_HEIGHT ${height} PARENT_SCOPE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
endfunction()

# Each screenshot the template names (width="@TORVANE_SHOT_<name>_WIDTH@") is docs/<name>.png.
file(READ ${metainfo_template} template)
string(REGEX MATCHALL "@TORVANE_SHOT_[a-z-]+_WIDTH@" shots "${template}")
foreach(shot IN LISTS shots)
    string(REGEX REPLACE "^@TORVANE_SHOT_(.*)_WIDTH@$" "\\1" name ${shot})
    torvane_png_size(${PROJECT_SOURCE_DIR}/docs/${name}.png TORVANE_SHOT_${name})
endforeach()
configure_file(${metainfo_template} ${TORVANE_APP_ID}.metainfo.xml @ONLY)
