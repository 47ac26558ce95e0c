# Included by the top-level build: each harness linked with a plain main() that replays its
# corpus, one ctest test each (fuzz.<name>), so a build without libFuzzer (g++) checks every
# seed under whatever sanitizers the build carries.
include(${CMAKE_CURRENT_LIST_DIR}/harnesses.cmake)
foreach(name IN LISTS TALLYPAD_FUZZ_HARNESSES)
  add_executable(replay_${name} ${CMAKE_CURRENT_LIST_DIR}/${name}_fuzz.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/replay_main.cpp)
  target_link_libraries(replay_${name} PRIVATE tallypad_core tallypad_test_support)
  add_test(NAME fuzz.${name} COMMAND replay_${name} ${CMAKE_CURRENT_LIST_DIR}/corpus/${name})
  set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 600 ENVIRONMENT "LC_ALL=C")
endforeach()
