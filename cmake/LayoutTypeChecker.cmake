# Run with cmake -P: copies node and the pyright package that `npm ci` installed into the program
# folder's Bin/typecheck, and points Bin/typeshed-fallback (a link inside the folder) at its stubs.
# Variables: NODE, MODULES (tools/typecheck/node_modules), BIN (the program folder's Bin).
set(_dest ${BIN}/typecheck)
file(REMOVE_RECURSE ${_dest})
file(MAKE_DIRECTORY ${_dest})
if(EXISTS ${NODE})
  get_filename_component(_node ${NODE} REALPATH)
  file(COPY ${_node} DESTINATION ${_dest} FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
       GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  get_filename_component(_name ${_node} NAME)
  if(NOT _name STREQUAL "node")
    file(RENAME ${_dest}/${_name} ${_dest}/node)
  endif()
else()
  message(WARNING "node not found: Bin/pyright-linux will look for node on PATH")
endif()
if(EXISTS ${MODULES}/pyright/index.js)
  file(COPY ${MODULES}/pyright DESTINATION ${_dest}/node_modules)
else()
  message(WARNING "the type checker is not installed (${MODULES}); run 'npm ci' in tools/typecheck")
endif()
file(REMOVE ${BIN}/typeshed-fallback)
file(CREATE_LINK typecheck/node_modules/pyright/dist/typeshed-fallback ${BIN}/typeshed-fallback SYMBOLIC)
