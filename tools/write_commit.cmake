# Writes the commit of the source tree into a header for kelo --version:
#   cmake -DSOURCE=DIR -DOUT=FILE -P write_commit.cmake
# Sources with uncommitted changes say so; sources outside git say "unknown".
cmake_minimum_required(VERSION 3.20)
execute_process(COMMAND git -C ${SOURCE} rev-parse --short=12 HEAD
  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
if(failed)
  set(commit unknown)
else()
  execute_process(COMMAND git -C ${SOURCE} status --porcelain --untracked-files=no
    OUTPUT_VARIABLE changes ERROR_QUIET)
  if(changes)
    string(APPEND commit " with uncommitted changes")
  endif()
endif()
# file(CONFIGURE) leaves an unchanged header alone, so nothing is rebuilt.
file(CONFIGURE OUTPUT ${OUT} CONTENT "#define KELO_COMMIT \"@commit@\"\n")
