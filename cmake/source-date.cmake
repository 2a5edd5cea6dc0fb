# The date of the commit the build is made from: the date the About panel
# shows and the release's timestamps, so that two builds of one commit are
# the same.  SOURCE_DATE_EPOCH, when set, wins; a tree outside git without it
# takes the time of configuring.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(DIRVANE_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE DIRVANE_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT DIRVANE_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    string(TIMESTAMP DIRVANE_SOURCE_DATE_EPOCH "%s" UTC)
  endif()
endif()

# "Jul  2 2002": the month's short name, the day padded with a blank, the
# year.  string(TIMESTAMP) reads the time from SOURCE_DATE_EPOCH, which stays
# set for the rest of the configuring.
block(SCOPE_FOR VARIABLES PROPAGATE DIRVANE_SOURCE_DATE)
  set(ENV{SOURCE_DATE_EPOCH} "${DIRVANE_SOURCE_DATE_EPOCH}")
  string(TIMESTAMP month_and_year "%b %Y" UTC)
  string(TIMESTAMP day "%d" UTC)
  string(REGEX REPLACE "^0" " " day "${day}")
  string(REPLACE " " " ${day} " DIRVANE_SOURCE_DATE "${month_and_year}")
endblock()
