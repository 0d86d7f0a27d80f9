# cmake -DTALVO_MODULES=<cmake/TalvoModules.cmake> -DWORK=<folder> [-DGENERATOR=..] [-DCXX=..] -P floorcheck.cmake
#
# Writes a module tree of four floors (two core modules, a shared module, a component) over
# stand-ins for Qt and QScintilla, then configures it once per row below: the row's links are
# added to one core module (or to the shared module) and configure must pass, or fail naming
# that link.
if(NOT TALVO_MODULES OR NOT WORK)
  message(FATAL_ERROR "usage: cmake -DTALVO_MODULES=<file> -DWORK=<folder> -P floorcheck.cmake")
endif()

set(_tree ${WORK}/tree)
file(REMOVE_RECURSE ${WORK})
file(WRITE ${_tree}/CMakeLists.txt [=[
cmake_minimum_required(VERSION 3.16)
project(floors CXX)
include(${TALVO_MODULES})
include(${CMAKE_SOURCE_DIR}/row.cmake)
foreach(_qt Core Gui Widgets Network PrintSupport WebEngineWidgets)
  add_library(Qt5::${_qt} INTERFACE IMPORTED)
endforeach()
set_target_properties(Qt5::Network PROPERTIES INTERFACE_LINK_LIBRARIES Qt5::Core)
add_library(QScintilla::QScintilla INTERFACE IMPORTED)
set_target_properties(QScintilla::QScintilla PROPERTIES INTERFACE_LINK_LIBRARIES "Qt5::Widgets;Qt5::PrintSupport")
# A library without windows of its own that brings an editor widget along.
add_library(Plot::Plot INTERFACE IMPORTED)
set_target_properties(Plot::Plot PROPERTIES INTERFACE_LINK_LIBRARIES QScintilla::QScintilla)
add_library(Json::Json INTERFACE IMPORTED)
add_subdirectory(core/base)
add_subdirectory(core/text)
add_subdirectory(shared)
add_subdirectory(panel)
# A link added from another folder than the module's own.
if(TEXT_LATER)
  target_link_libraries(talvo_text PRIVATE ${TEXT_LATER})
endif()
talvo_check_floors()
]=])
file(WRITE ${_tree}/core/base/CMakeLists.txt "talvo_module(talvo_base CORE DEPS Qt5::Network Json::Json)\n")
file(WRITE ${_tree}/core/text/CMakeLists.txt "talvo_module(talvo_text CORE DEPS talvo_base \${TEXT_DEPS})\n")
file(WRITE ${_tree}/shared/CMakeLists.txt "talvo_module(talvo_shared SHARED DEPS talvo_base \${SHARED_DEPS})\n")
file(WRITE ${_tree}/panel/CMakeLists.txt "talvo_module(talvo_panel GUI DEPS talvo_shared talvo_base)\n")
foreach(_m core/base core/text shared panel)
  string(REPLACE "/" "_" _id ${_m})
  file(WRITE ${_tree}/${_m}/a.cpp "int ${_id}_unused;\n")
endforeach()

# name | variable | links, "@" between two | what configure says: "pass", or a regular
# expression of its refusal
set(_rows
  "the allowed links|TEXT_DEPS|Qt5::Core@Qt5::Network@Json::Json@/usr/lib/libicuuc.so@-lstemmer|pass"
  "Qt widgets|TEXT_DEPS|Qt5::Widgets|core module talvo_text links Qt5::Widgets: the core has no windows"
  "Qt's painting module|TEXT_DEPS|Qt5::Gui|core module talvo_text links Qt5::Gui: "
  "printing|TEXT_DEPS|Qt5::PrintSupport|core module talvo_text links Qt5::PrintSupport: "
  "QScintilla|TEXT_DEPS|QScintilla::QScintilla|core module talvo_text links QScintilla::QScintilla: "
  "the web engine|TEXT_DEPS|Qt5::WebEngineWidgets|core module talvo_text links Qt5::WebEngineWidgets: "
  "a widget library by its file|TEXT_DEPS|/usr/lib/x86_64-linux-gnu/libQt5Widgets.so.5|links /usr/lib/x86_64-linux-gnu/libQt5Widgets.so.5: the core has no windows"
  "QScintilla by a flag|TEXT_DEPS|-lqscintilla2_qt5|links -lqscintilla2_qt5: the core has no windows"
  "widgets through an imported library|TEXT_DEPS|Plot::Plot|links QScintilla::QScintilla \\(through Plot::Plot\\): "
  "widgets linked from another folder|TEXT_LATER|Qt5::Widgets|core module talvo_text links Qt5::Widgets: "
  "a shared module|TEXT_DEPS|talvo_shared|core module talvo_text links talvo_shared: the core links core modules only"
  "a component|TEXT_DEPS|talvo_panel|core module talvo_text links talvo_panel: the core links core modules only"
  "the top level|TEXT_DEPS|talvo_toplevel|core module talvo_text links talvo_toplevel: the core links core modules only"
  "a shared module that links a component|SHARED_DEPS|talvo_panel|shared module talvo_shared links component talvo_panel"
)

set(_args -DTALVO_MODULES=${TALVO_MODULES})
if(GENERATOR)
  list(APPEND _args -G "${GENERATOR}")
endif()
if(CXX)
  list(APPEND _args -DCMAKE_CXX_COMPILER=${CXX})
endif()

set(_failed)
foreach(_row ${_rows})
  string(REPLACE "|" ";" _fields "${_row}")
  list(GET _fields 0 _name)
  list(GET _fields 1 _var)
  list(GET _fields 2 _links)
  list(GET _fields 3 _expected)
  string(REPLACE "@" ";" _links "${_links}")
  file(WRITE ${_tree}/row.cmake "set(${_var} \"${_links}\")\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${_tree} -B ${WORK}/build ${_args}
                  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  string(REGEX REPLACE "[ \t\r\n]+" " " _said "${_err}")
  if(_expected STREQUAL "pass")
    if(NOT _rc EQUAL 0)
      list(APPEND _failed "${_name}: configure refused it:\n${_err}")
    endif()
  elseif(_rc EQUAL 0)
    list(APPEND _failed "${_name}: configure passed")
  elseif(NOT _said MATCHES "${_expected}")
    list(APPEND _failed "${_name}: configure failed without saying \"${_expected}\":\n${_err}")
  endif()
  message(STATUS "${_name}: ${_expected}")
endforeach()

if(_failed)
  string(JOIN "\n" _text ${_failed})
  message(FATAL_ERROR "${_text}")
endif()
list(LENGTH _rows _n)
message(STATUS "${_n} rows as expected")
