# Fills a template with the program's version label as the program itself prints it.
#   cmake -DPROGRAM=... -DINPUT=... -DOUTPUT=... [-DNAME=VALUE...] -P configure_version.cmake
execute_process(COMMAND ${PROGRAM} --version OUTPUT_VARIABLE version_text
                RESULT_VARIABLE status)
string(REGEX MATCH "^[^ \n]+ ([^ \n]+)" version_line "${version_text}")
if(NOT status EQUAL 0 OR NOT CMAKE_MATCH_1)
  message(FATAL_ERROR "${PROGRAM} --version gave no version (${status})")
endif()
set(TALLYPAD_VERSION_LABEL ${CMAKE_MATCH_1})
configure_file(${INPUT} ${OUTPUT} @ONLY)
