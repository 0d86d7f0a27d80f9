# The type checker in the program folder's Bin/: the launcher pyright-linux, and in Bin/typecheck
# copies of node and of the pyright package that `npm ci` put into ${TALVO_TYPECHECK_DIR}, with
# Bin/typeshed-fallback linking to its stubs inside the folder. Nothing points into the checkout.
# Bin/pyrightconfig.json comes from data/Bin/ with the rest of the program folder.
find_program(TALVO_NODE_EXECUTABLE node)
if(NOT TALVO_NODE_EXECUTABLE)
  set(TALVO_NODE_EXECUTABLE node)
endif()

set(_tc_dir ${CMAKE_BINARY_DIR}/typechecker)
configure_file(${CMAKE_SOURCE_DIR}/cmake/templates/pyright-linux.in ${_tc_dir}/pyright-linux @ONLY)

set(_tc_stamp ${_tc_dir}/bin.stamp)
set(_tc_inputs ${_tc_dir}/pyright-linux ${CMAKE_SOURCE_DIR}/cmake/LayoutTypeChecker.cmake
               ${TALVO_TYPECHECK_DIR}/package-lock.json)
if(EXISTS ${TALVO_NODE_EXECUTABLE})
  list(APPEND _tc_inputs ${TALVO_NODE_EXECUTABLE})
endif()
if(EXISTS ${TALVO_TYPECHECK_DIR}/node_modules/.installed)
  list(APPEND _tc_inputs ${TALVO_TYPECHECK_DIR}/node_modules/.installed)
endif()
add_custom_command(OUTPUT ${_tc_stamp}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TALVO_APP_DIR}/Bin
  COMMAND ${CMAKE_COMMAND} -E copy ${_tc_dir}/pyright-linux ${TALVO_APP_DIR}/Bin/pyright-linux
  COMMAND ${CMAKE_COMMAND} -DNODE=${TALVO_NODE_EXECUTABLE} -DMODULES=${TALVO_TYPECHECK_DIR}/node_modules
          -DBIN=${TALVO_APP_DIR}/Bin -P ${CMAKE_SOURCE_DIR}/cmake/LayoutTypeChecker.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${_tc_stamp}
  DEPENDS ${_tc_inputs}
  COMMENT "Laying out the type checker in Bin/")
add_custom_target(talvo_typechecker DEPENDS ${_tc_stamp})
add_dependencies(talvo_home talvo_typechecker)
