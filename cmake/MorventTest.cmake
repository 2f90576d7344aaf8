# SPDX-License-Identifier: GPL-3.0-or-later
# morvent_add_test(NAME name SOURCES a.cpp ... LIBS lib... [LABELS unit|widget|x11|process] [QAPP] [EDS])
#
# Every test runs with the offscreen Qt platform and a UTF-8 locale; the fixture
# TempHome (tests/support) gives each test private XDG folders, so no test ever
# touches the user's own settings or desktop. QAPP gives the test binary a main()
# that makes one QApplication for all its tests. In the sanitizer build every
# test runs with the sanitizers' options (cmake/MorventSanitize.cmake); EDS marks
# a test that loads the Evolution Data Server module, whose libraries' lasting
# type data the leak checker is told to leave out there only.
include(GoogleTest)

function(morvent_add_test)
  cmake_parse_arguments(T "QAPP;EDS" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} morvent_testsupport GTest::gtest GTest::gmock)
  if(T_QAPP)
    target_link_libraries(${T_NAME} PRIVATE morvent_testsupport_qapp)
  else()
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
  endif()
  if(NOT T_LABELS)
    set(T_LABELS unit)
  endif()
  if(MORVENT_SANITIZE AND T_EDS)
    set_property(TARGET ${T_NAME} PROPERTY CROSSCOMPILING_EMULATOR ${MORVENT_SANITIZER_RUNNER_EDS})
  elseif(MORVENT_SANITIZE)
    set_property(TARGET ${T_NAME} PROPERTY CROSSCOMPILING_EMULATOR ${MORVENT_SANITIZER_RUNNER})
  endif()
  # One real desktop shell at a time: two of them starting beside each other
  # on two cores miss their waits.
  set(lock)
  if("desktopshell" IN_LIST T_LABELS)
    set(lock RESOURCE_LOCK desktopshell)
  endif()
  gtest_discover_tests(${T_NAME}
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      LABELS "${T_LABELS}"
      TIMEOUT 300
      ${lock})

  # The environment is a list-valued property, which test discovery (CMake
  # 3.25) would split into pieces; it is set after discovery instead, on the
  # list of tests the discovery leaves in <target>_TESTS.
  set(environment
    QT_QPA_PLATFORM=offscreen
    LANG=C.UTF-8
    LC_ALL=C.UTF-8
    MORVENT_BINARY=$<TARGET_FILE:morvent>
    MORVENT_EDS_MODULE_DIR=$<TARGET_FILE_DIR:morvent-eds>
    MORVENT_SOURCE_DIR=${PROJECT_SOURCE_DIR})
  set(environment_file ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_environment.cmake)
  file(GENERATE OUTPUT ${environment_file} CONTENT
"if(DEFINED ${T_NAME}_TESTS)
  set_tests_properties(\${${T_NAME}_TESTS} PROPERTIES ENVIRONMENT \"${environment}\")
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment_file})
endfunction()
