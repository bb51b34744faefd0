# Regenerates the assets into SCRATCH and fails unless SCRATCH and COMMITTED
# hold the same file names with the same bytes.
#   cmake -DGENERATOR=... -DCOMMITTED=... -DSCRATCH=... -P CompareGenerated.cmake
cmake_minimum_required(VERSION 3.16)

file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
execute_process(COMMAND "${GENERATOR}" "${SCRATCH}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tarvolune-assets failed with status ${status}")
endif()

file(GLOB generated RELATIVE "${SCRATCH}" "${SCRATCH}/*")
file(GLOB committed RELATIVE "${COMMITTED}" "${COMMITTED}/*")
list(SORT generated)
list(SORT committed)

set(problems "")
foreach(name IN LISTS generated)
  if(NOT name IN_LIST committed)
    string(APPEND problems "\n  ${name}: made by the generator but not committed")
  else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${SCRATCH}/${name}" "${COMMITTED}/${name}"
                    RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
      string(APPEND problems "\n  ${name}: committed bytes differ from the generator's")
    endif()
  endif()
endforeach()
foreach(name IN LISTS committed)
  if(NOT name IN_LIST generated)
    string(APPEND problems "\n  ${name}: committed but no longer made by the generator")
  endif()
endforeach()

if(problems)
  message(FATAL_ERROR "assets/ has drifted from tools/assetgen:${problems}\n"
                      "Regenerate with: tarvolune-assets assets")
endif()
list(LENGTH generated count)
message(STATUS "${count} asset files match the generator")
