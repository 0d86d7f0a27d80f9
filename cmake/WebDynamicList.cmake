# cmake -DNM=<nm> -DMODULE=<talvo_web.so> -DOUT=<file> -P WebDynamicList.cmake
# The dynamic list of a program that loads the web module: every name in the module's dynamic
# symbol table. The program exports those of them it defines, and so the module binds to the
# program's copy of each symbol they share, as it would were every symbol exported; the rest
# of the program's thousands of symbols stay out of its dynamic table (a lookup from any library
# no longer reads it, and the linker can drop what nothing calls).
execute_process(COMMAND ${NM} -D --format=posix ${MODULE} OUTPUT_VARIABLE _table RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "${NM} could not read ${MODULE}")
endif()
string(REPLACE "\n" ";" _lines "${_table}")
set(_names)
foreach(_line ${_lines})
  string(REGEX MATCH "^[^ ]+" _name "${_line}")
  string(REGEX REPLACE "@.*$" "" _name "${_name}")
  if(_name)
    list(APPEND _names "${_name}")
  endif()
endforeach()
list(REMOVE_DUPLICATES _names)
list(LENGTH _names _count)
if(_count LESS 10)
  message(FATAL_ERROR "${MODULE} names only ${_count} dynamic symbols")
endif()
set(_body "{\n")
foreach(_name ${_names})
  string(APPEND _body "  ${_name};\n")
endforeach()
string(APPEND _body "};\n")
file(WRITE ${OUT}.new "${_body}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
