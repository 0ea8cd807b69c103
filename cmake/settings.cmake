# The game has no command line and no configuration file: its addresses are chosen here, when it is built.

set(BRISKAMOT_SERVER_URL "http://127.0.0.1:8737" CACHE STRING "The score server, without a trailing slash")
set(BRISKAMOT_RANKING_PAGE "" CACHE STRING "The world ranking's web page; the server's /rankings if empty")
set(BRISKAMOT_DICTIONARY_DOMAIN "wiktionary.org" CACHE STRING "The dictionary that a found word leads to")
set(BRISKAMOT_FEED_PICTURE "" CACHE STRING "The address of the picture in a social network post")
set(BRISKAMOT_ANDROID_ACHIEVEMENT_IDS "" CACHE STRING
    "The game service's 17 achievement ids, separated by semicolons; achievement_0 and so on if empty")

function(briskamot_write_settings template output)
  set(ranking_page "${BRISKAMOT_RANKING_PAGE}")
  if(NOT ranking_page)
    set(ranking_page "${BRISKAMOT_SERVER_URL}/rankings")
  endif()

  set(ids ${BRISKAMOT_ANDROID_ACHIEVEMENT_IDS})
  if(NOT ids)
    foreach(type RANGE 16)
      list(APPEND ids achievement_${type})
    endforeach()
  endif()
  list(LENGTH ids count)
  if(NOT count EQUAL 17)
    message(FATAL_ERROR "BRISKAMOT_ANDROID_ACHIEVEMENT_IDS must hold 17 ids, not ${count}")
  endif()
  list(TRANSFORM ids REPLACE ".+" "R\"setting(\\0)setting\"")
  list(JOIN ids ", " android_achievement_ids)

  configure_file(${template} ${output} @ONLY)
endfunction()
