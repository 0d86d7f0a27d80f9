# The type checker in the program folder's Bin/: a launcher of the checker that `npm ci` put into
# ${TALVO_TYPECHECK_DIR}/node_modules, and its fallback stubs. Bin/pyrightconfig.json comes from
# data/Bin/ with the rest of the program folder.
find_program(TALVO_NODE_EXECUTABLE node)
if(NOT TALVO_NODE_EXECUTABLE)
  set(TALVO_NODE_EXECUTABLE node)
endif()
set(TALVO_PYRIGHT_SCRIPT ${TALVO_TYPECHECK_DIR}/node_modules/pyright/index.js)
set(TALVO_TYPESHED_DIR ${TALVO_TYPECHECK_DIR}/node_modules/pyright/dist/typeshed-fallback)

set(_tc_dir ${CMAKE_BINARY_DIR}/typechecker)
configure_file(${CMAKE_SOURCE_DIR}/cmake/templates/pyright-linux.in ${_tc_dir}/pyright-linux @ONLY)

set(_tc_stamp ${_tc_dir}/bin.stamp)
add_custom_command(OUTPUT ${_tc_stamp}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TALVO_APP_DIR}/Bin
  COMMAND ${CMAKE_COMMAND} -E copy ${_tc_dir}/pyright-linux ${TALVO_APP_DIR}/Bin/pyright-linux
  COMMAND ${CMAKE_COMMAND} -E rm -f ${TALVO_APP_DIR}/Bin/typeshed-fallback
  COMMAND ${CMAKE_COMMAND} -E create_symlink ${TALVO_TYPESHED_DIR} ${TALVO_APP_DIR}/Bin/typeshed-fallback
  COMMAND ${CMAKE_COMMAND} -E touch ${_tc_stamp}
  DEPENDS ${_tc_dir}/pyright-linux
  COMMENT "Laying out the type checker in Bin/")
add_custom_target(talvo_typechecker DEPENDS ${_tc_stamp})
add_dependencies(talvo_home talvo_typechecker)
