# SPDX-License-Identifier: GPL-3.0-or-later
# Sanitizer builds.
#
# MORVENT_SANITIZE: AddressSanitizer (with LeakSanitizer) and
# UndefinedBehaviorSanitizer over everything; any report ends the process with a
# failure. MORVENT_SANITIZER_RUNNER is the command tests are started through so
# that the runtime options hold for them, for the listing of their cases at build
# time and for every program they start; MORVENT_SANITIZER_RUNNER_EDS the same
# for the tests that load the Evolution Data Server module.
#
# MORVENT_FUZZ: clang's libFuzzer. Libraries get coverage instrumentation and the
# same sanitizers; tests/fuzz links its targets with -fsanitize=fuzzer.

set(MORVENT_LSAN_SUPPRESSIONS ${CMAKE_CURRENT_LIST_DIR}/lsan-suppressions.txt)
# The rules of the tests that load the Evolution Data Server module: the common
# ones and EDS's own, in one file, as LeakSanitizer reads only one.
set(MORVENT_LSAN_SUPPRESSIONS_EDS ${CMAKE_BINARY_DIR}/lsan-suppressions-eds.txt)
file(READ ${CMAKE_CURRENT_LIST_DIR}/lsan-suppressions.txt morvent_lsan_common)
file(READ ${CMAKE_CURRENT_LIST_DIR}/lsan-suppressions-eds.txt morvent_lsan_eds)
file(WRITE ${MORVENT_LSAN_SUPPRESSIONS_EDS} "${morvent_lsan_common}${morvent_lsan_eds}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/lsan-suppressions.txt ${CMAKE_CURRENT_LIST_DIR}/lsan-suppressions-eds.txt)
# intercept_tls_get_addr=0: GCC 12's leak checker keeps the dynamic TLS of a
# library unloaded again and crashes in its own tracer when it scans it at exit
# (seen with a CMYK JPEG decoded in a test of its own). Leaks are still found.
set(morvent_sanitizer_options
  /usr/bin/env
  "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:intercept_tls_get_addr=0"
  "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
set(MORVENT_SANITIZER_RUNNER ${morvent_sanitizer_options}
  "LSAN_OPTIONS=suppressions=${MORVENT_LSAN_SUPPRESSIONS}:print_suppressions=0")
set(MORVENT_SANITIZER_RUNNER_EDS ${morvent_sanitizer_options}
  "LSAN_OPTIONS=suppressions=${MORVENT_LSAN_SUPPRESSIONS_EDS}:print_suppressions=0")

if(MORVENT_SANITIZE AND MORVENT_FUZZ)
  message(FATAL_ERROR "MORVENT_SANITIZE and MORVENT_FUZZ are separate builds; choose one")
endif()

# GCC leaves the conversion of an out-of-range floating value to an integer out
# of "undefined"; clang has it in.
set(MORVENT_SANITIZERS address,undefined,float-cast-overflow)

if(MORVENT_SANITIZE)
  add_compile_options(-fsanitize=${MORVENT_SANITIZERS} -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=${MORVENT_SANITIZERS})
endif()

if(MORVENT_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "MORVENT_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++-14)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  set(MORVENT_BUILD_TESTS OFF)
  set(MORVENT_BUILD_BENCH OFF)
endif()
