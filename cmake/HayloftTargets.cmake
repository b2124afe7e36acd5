# Warning and sanitizer flags shared by every target of the project.
add_library(hayloft_flags INTERFACE)
target_compile_options(hayloft_flags INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                               -Wold-style-cast -Woverloaded-virtual -Wimplicit-fallthrough)
if(HAYLOFT_WERROR)
  target_compile_options(hayloft_flags INTERFACE -Werror)
endif()
if(HAYLOFT_SANITIZE)
  target_compile_options(hayloft_flags INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=undefined
                                                 -fno-omit-frame-pointer)
  target_link_options(hayloft_flags INTERFACE -fsanitize=address,undefined)
endif()

# hayloft_layer(NAME DIR [LINK deps...] [EXCLUDE regex])
# One static library from every .cpp under DIR, with the repository root on the include path
# so that headers are included as "engine/core/game_object.h".
function(hayloft_layer name dir)
  cmake_parse_arguments(ARG "" "EXCLUDE" "LINK" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINK} PRIVATE hayloft_flags)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LINK})
  endif()
endfunction()

# hayloft_test_suite(NAME DIR LINK deps... [EXCLUDE regex])
# One GoogleTest executable from every *_test.cpp under DIR, its cases registered with ctest.
function(hayloft_test_suite name dir)
  cmake_parse_arguments(ARG "" "EXCLUDE" "LINK" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LINK} GTest::gtest GTest::gtest_main GTest::gmock hayloft_flags)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "HAYLOFT_DATA=${PROJECT_SOURCE_DIR}/data")
endfunction()
