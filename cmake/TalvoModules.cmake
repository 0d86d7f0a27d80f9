# Each source folder with a CMakeLists.txt is one static module; its sources are globbed.
# talvo_module(<name> CORE|SHARED|GUI [WEB] [DEPS <targets>...])
# The layers, each linking only those before it (talvo_check_floors below checks it):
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

# What a core module may not link, by target name or by library file or flag: the Qt modules and
# libraries that need a display (widgets, painting, printing, web views, QScintilla).
set(TALVO_WINDOW_TARGETS "^(Qt[0-9]*::(Gui|Widgets|PrintSupport|Svg|OpenGL|Quick[A-Za-z]*|WebEngine[A-Za-z]*)|QScintilla::QScintilla)$")
set(TALVO_WINDOW_FILES "(^|/|-l)(lib)?(Qt[0-9]*(Gui|Widgets|PrintSupport|Svg|OpenGL|Quick[A-Za-z]*|WebEngine[A-Za-z]*)|qscintilla2[A-Za-z0-9_]*)([.-].*)?$")
# The targets above the core that exist only once every module is declared.
set(TALVO_UPPER_TARGETS "^talvo_(toplevel|gui|webpages|webbuiltin|webwindows|web)$")

# The links of a target as its list holds them, without the markers a link from another folder
# leaves and with $<LINK_ONLY:...> unwrapped.
function(_talvo_links target property out)
  get_target_property(_raw ${target} ${property})
  set(_links)
  if(_raw)
    foreach(_d ${_raw})
      if(_d MATCHES "^::@")
        continue()
      endif()
      if(_d MATCHES "^\\$<LINK_ONLY:(.+)>$")
        set(_d "${CMAKE_MATCH_1}")
      endif()
      list(APPEND _links "${_d}")
    endforeach()
  endif()
  set(${out} "${_links}" PARENT_SCOPE)
endfunction()

# talvo_check_floors(): once every module is declared, refuses a link across the floors. A core
# module links core modules and libraries without windows only, also through the targets it
# links (an imported library that brings widgets along counts); a shared module or a component
# never links a component, the top level or a web module.
function(talvo_check_floors)
  get_property(_core GLOBAL PROPERTY TALVO_CORE_MODULES)
  get_property(_shared GLOBAL PROPERTY TALVO_SHARED_MODULES)
  get_property(_gui GLOBAL PROPERTY TALVO_GUI_MODULES)
  get_property(_web GLOBAL PROPERTY TALVO_WEB_MODULES)

  foreach(_m ${_core})
    _talvo_links(${_m} LINK_LIBRARIES _pending)
    _talvo_links(${_m} INTERFACE_LINK_LIBRARIES _more)
    list(APPEND _pending ${_more})
    set(_seen)
    while(_pending)
      list(POP_FRONT _pending _d)
      if(_d IN_LIST _seen)
        continue()
      endif()
      list(APPEND _seen ${_d})
      string(MAKE_C_IDENTIFIER "${_d}" _key)
      set(_through "")
      if(DEFINED _via_${_m}_${_key})
        set(_through " (through ${_via_${_m}_${_key}})")
      endif()
      if(_d IN_LIST _shared OR _d IN_LIST _gui OR _d MATCHES "${TALVO_UPPER_TARGETS}")
        message(FATAL_ERROR "core module ${_m} links ${_d}${_through}: the core links core modules only "
                            "(see the layers in cmake/TalvoModules.cmake)")
      elseif(_d MATCHES "${TALVO_WINDOW_TARGETS}" OR (NOT TARGET ${_d} AND _d MATCHES "${TALVO_WINDOW_FILES}"))
        message(FATAL_ERROR "core module ${_m} links ${_d}${_through}: the core has no windows; put what needs "
                            "them in a SHARED module or a component (see the layers in cmake/TalvoModules.cmake)")
      elseif(_d IN_LIST _core OR NOT TARGET ${_d})
        continue() # a core module is checked on its own; a plain library name or flag is what it says
      endif()
      # Another target (imported, or a library of the build): what it links comes along.
      _talvo_links(${_d} INTERFACE_LINK_LIBRARIES _next)
      get_target_property(_imported ${_d} IMPORTED)
      get_target_property(_type ${_d} TYPE)
      if(NOT _imported AND NOT _type STREQUAL "INTERFACE_LIBRARY")
        _talvo_links(${_d} LINK_LIBRARIES _own)
        list(APPEND _next ${_own})
      endif()
      if(DEFINED _via_${_m}_${_key})
        set(_chain "${_via_${_m}_${_key}}, ${_d}")
      else()
        set(_chain "${_d}")
      endif()
      foreach(_n ${_next})
        string(MAKE_C_IDENTIFIER "${_n}" _nkey)
        if(NOT DEFINED _via_${_m}_${_nkey} AND NOT _n IN_LIST _seen)
          set(_via_${_m}_${_nkey} "${_chain}")
        endif()
      endforeach()
      list(APPEND _pending ${_next})
    endwhile()
  endforeach()

  # Static libraries must not form a loop (the linker then misses symbols depending on the order).
  foreach(_m ${_shared} ${_gui})
    get_target_property(_deps ${_m} LINK_LIBRARIES)
    foreach(_d ${_deps})
      if(_d MATCHES "^talvo_(toplevel|gui)$")
        message(FATAL_ERROR "${_m} links ${_d}: reach the main window through an interface it implements "
                            "(see the layers in cmake/TalvoModules.cmake)")
      elseif(_m IN_LIST _shared AND _d IN_LIST _gui)
        message(FATAL_ERROR "shared module ${_m} links component ${_d}: see the layers in cmake/TalvoModules.cmake")
      elseif(_d IN_LIST _web)
        message(FATAL_ERROR "${_m} links the web module ${_d}: open its windows through src/shared/webpages.h")
      elseif(_d IN_LIST _gui)
        message(FATAL_ERROR "component ${_m} links component ${_d}: move what both use into a SHARED module")
      endif()
    endforeach()
  endforeach()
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
  # Qt's own watchdog ends a test function after 5 minutes; the test's time limit is this one.
  math(EXPR _function_ms "${T_TIMEOUT} * 1000")
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "${_label}"
    ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=${_function_ms};QT_QPA_PLATFORM=offscreen;TALVO_QT_MESSAGES=1;QTWEBENGINE_DISABLE_SANDBOX=1;QT_QUICK_BACKEND=software;QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu;${T_ENV}")
endfunction()
