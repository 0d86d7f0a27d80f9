# Each source folder with a CMakeLists.txt is one static module; its sources are globbed.
# talvo_module(<name> CORE|GUI [DEPS <targets>...])
function(talvo_module name kind)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  if(kind STREQUAL "CORE")
    target_link_libraries(${name} PUBLIC Qt5::Core ${M_DEPS})
    set_property(GLOBAL APPEND PROPERTY TALVO_CORE_MODULES ${name})
  else()
    target_link_libraries(${name} PUBLIC Qt5::Widgets ${M_DEPS})
    set_property(GLOBAL APPEND PROPERTY TALVO_GUI_MODULES ${name})
  endif()
endfunction()

# talvo_test(<name> [LIBS <targets>...] [ENV <VAR=value>...] [TIMEOUT <s>])
# Test sources are <name>.cpp beside the calling CMakeLists.txt.
function(talvo_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "LIBS;ENV" ${ARGN})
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
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALVO_QT_MESSAGES=1;QTWEBENGINE_DISABLE_SANDBOX=1;QT_QUICK_BACKEND=software;QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu;${T_ENV}")
endfunction()
