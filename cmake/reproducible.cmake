# Two builds of one commit, in different directories, at different times
# and in different time zones, give the same files. The time that they
# carry is SOURCE_DATE_EPOCH where the caller sets it; otherwise the date of
# the newest entry of debian/changelog, as dpkg-buildpackage takes it.

# Seconds since 1970 of a changelog's date ("Sun, 20 Dec 2026 12:00:00
# +0000"), by the days-from-civil rule of the proleptic Gregorian calendar.
function(changelog_epoch out)
  file(STRINGS ${CMAKE_SOURCE_DIR}/debian/changelog sorok REGEX "^ -- ")
  list(GET sorok 0 sor)
  string(REGEX MATCH
         "([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ([0-9]+):([0-9]+):([0-9]+) ([-+])([0-9][0-9])([0-9][0-9])"
         talalt "${sor}")
  if(NOT talalt)
    message(FATAL_ERROR "debian/changelog: no date in '${sor}'")
  endif()
  set(nap ${CMAKE_MATCH_1})
  set(ev ${CMAKE_MATCH_3})
  set(honapok Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(FIND honapok ${CMAKE_MATCH_2} ho)
  math(EXPR ho "${ho} + 1")
  math(EXPR mp "(${ho} + 9) % 12")  # March is 0
  if(ho LESS_EQUAL 2)
    math(EXPR ev "${ev} - 1")
  endif()
  math(EXPR korszak "${ev} / 400")
  math(EXPR yoe "${ev} - ${korszak} * 400")
  math(EXPR doy "(153 * ${mp} + 2) / 5 + ${nap} - 1")
  math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
  math(EXPR napok "${korszak} * 146097 + ${doe} - 719468")
  math(EXPR eltolas "${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60")
  math(EXPR masodperc
       "${napok} * 86400 + ${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6} ${CMAKE_MATCH_7}-1 * ${eltolas}")
  set(${out} ${masodperc} PARENT_SCOPE)
endfunction()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(HUSZONEGY_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  changelog_epoch(HUSZONEGY_EPOCH)
endif()

# No build directory in the objects.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.)
if(WIN32)
  # A PE header's timestamp is the link time unless told otherwise.
  add_link_options(-Wl,--no-insert-timestamp)
endif()
