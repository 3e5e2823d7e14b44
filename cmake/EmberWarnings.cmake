# Shared compile settings for every Emberwake target.
function(ember_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
                                           -Wno-unused-parameter)
  if(EMBER_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(EMBER_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# A layer library from every .cpp below a folder. Globbing keeps parallel work from
# colliding on one list; CONFIGURE_DEPENDS picks up new files on the next build.
function(ember_layer target dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT sources)
    # A layer with nothing in it yet still links as a (empty) library.
    set(stub "${CMAKE_BINARY_DIR}/stubs/${target}.cpp")
    file(WRITE "${stub}" "// ${target} has no sources yet\n")
    set(sources "${stub}")
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  ember_target_defaults(${target})
endfunction()

# A GoogleTest executable from every .cpp below a test folder.
function(ember_test_suite target dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  ember_target_defaults(${target})
  target_link_libraries(${target} PRIVATE ${ARGN} emberwake_testing GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "EMBER_ASSET_DIR=${PROJECT_SOURCE_DIR}/assets")
endfunction()
