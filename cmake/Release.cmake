# The release this source is, as debian/changelog, the project's one history, records it: its
# latest entry names the version and the day. The day is the manual page's and the metainfo's
# date, so that the same sources always give the same files, whenever they are built.

# Sets GUIZZOLI_RELEASE_DATE to the latest entry's day, YYYY-MM-DD, after checking that its
# version is the project's, or the project's followed by +N for a later package of it.
function(guizzoli_read_release changelog)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})

    file(STRINGS ${changelog} heading LIMIT_COUNT 1)
    if(NOT heading MATCHES "^guizzoli \\(([^)]+)\\)")
        message(FATAL_ERROR "${changelog} starts with no entry: ${heading}")
    endif()
    set(version ${CMAKE_MATCH_1})
    if(NOT version MATCHES "^${PROJECT_VERSION}(\\+[0-9]+)?$")
        message(FATAL_ERROR "${changelog}'s latest version ${version} "
            "is not the project's version ${PROJECT_VERSION}")
    endif()

    # The entry's trailer: " -- Name <address>  Wed, 16 Dec 2026 12:00:00 +0000".
    file(STRINGS ${changelog} trailer REGEX "^ -- " LIMIT_COUNT 1)
    if(NOT trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        message(FATAL_ERROR "${changelog}'s latest entry has no date: ${trailer}")
    endif()
    set(day ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_3})
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months ${CMAKE_MATCH_2} month)
    if(month LESS 0)
        message(FATAL_ERROR "${changelog}'s latest entry has no month: ${trailer}")
    endif()
    math(EXPR month "${month} + 1")
    foreach(part IN ITEMS day month)
        string(LENGTH ${${part}} length)
        if(length EQUAL 1)
            set(${part} 0${${part}})
        endif()
    endforeach()
    set(GUIZZOLI_RELEASE_DATE ${year}-${month}-${day} PARENT_SCOPE)
endfunction()

guizzoli_read_release(${PROJECT_SOURCE_DIR}/debian/changelog)
