# Each source folder with a CMakeLists.txt is one static module; its sources are globbed.
# talvo_module(<name> CORE|SHARED|GUI [WEB] [DEPS <targets>...])
# The layers, each linking only those before it (src/CMakeLists.txt checks it):
#   CORE    logic without windows (src/core/...);
#   SHARED  widgets and dialogs that components use (src/shared, message boxes, help windows);
#           they link core and other shared modules;
#   GUI     a component (panel or dialog): links core and shared modules, never another
#           component and never the top level; what it needs of the main window is an interface
#           that the main window implements;
#   the top level (src/*.cpp, the main window) links everything but the web modules.
# WEB marks a module whose windows show web pages: the program does not link it, but loads it
# with the web engine in the web module lib/talvo_web.so when the first web page opens
# (src/shared/webpages.h is what the rest of the program sees of it). No other module links one.
function(talvo_module name kind)
  cmake_parse_arguments(M "WEB" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  if(kind STREQUAL "CORE")
    target_link_libraries(${name} PUBLIC Qt5::Core ${M_DEPS})
    set_property(GLOBAL APPEND PROPERTY TALVO_CORE_MODULES ${name})
  elseif(kind STREQUAL "SHARED")
    target_link_libraries(${name} PUBLIC Qt5::Widgets ${M_DEPS})
    set_property(GLOBAL APPEND PROPERTY TALVO_SHARED_MODULES ${name})
  elseif(kind STREQUAL "GUI")
    target_link_libraries(${name} PUBLIC Qt5::Widgets ${M_DEPS})
    set_property(GLOBAL APPEND PROPERTY TALVO_GUI_MODULES ${name})
  else()
    message(FATAL_ERROR "talvo_module(${name} ${kind}): the kind is CORE, SHARED or GUI")
  endif()
  if(M_WEB)
    # Its archive goes whole into the web module, a shared object.
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    set_property(GLOBAL APPEND PROPERTY TALVO_WEB_MODULES ${name})
  endif()
endfunction()

# Slow builds (the sanitizer build) stretch every test's time limit by this factor.
set(TALVO_TEST_TIMEOUT_FACTOR 1 CACHE STRING "Multiplier of the tests' time limits")

# talvo_test(<name> [LIBS <targets>...] [ENV <VAR=value>...] [TIMEOUT <s>])
# Test sources are <name>.cpp beside the calling CMakeLists.txt.
function(talvo_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "LIBS;ENV" ${ARGN})
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
    message(WARNING "${name}.cpp is missing; test not registered")
    return()
  endif()
  add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE ${T_LIBS} talvo_testsupport Qt5::Test)
  target_compile_definitions(${name} PRIVATE
    TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data/"
    TALVO_BUILD_HOME="${TALVO_APP_DIR}/")
  add_dependencies(${name} talvo_home)
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  math(EXPR T_TIMEOUT "${T_TIMEOUT} * ${TALVO_TEST_TIMEOUT_FACTOR}")
  # "core" or "gui" after the folder the test lives in (make sanitize checks leaks of core only).
  string(REGEX MATCH "/tests/([a-z0-9]+)" _label "${CMAKE_CURRENT_SOURCE_DIR}")
  set(_label "${CMAKE_MATCH_1}")
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "${_label}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALVO_QT_MESSAGES=1;QTWEBENGINE_DISABLE_SANDBOX=1;QT_QUICK_BACKEND=software;QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu;${T_ENV}")
endfunction()
