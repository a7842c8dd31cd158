# Checks the module's shared library: every symbol it defines in its dynamic symbol table belongs to a class
# its headers mark with the export macro (members, typeinfo, vtables, thunks, local statics), the manager a
# host starts from is there, and the platform and product come from their own shared libraries, not from
# copies inside. A marked class defined wholly in its header (an interface the host implements) has nothing
# to export.
#   cmake -DLIBRARY=<.so> -DNM=<nm> -DOBJDUMP=<objdump> -DHEADER_DIR=<module sources> -P CheckExportedSymbols.cmake
cmake_minimum_required(VERSION 3.25)

foreach(variable IN ITEMS LIBRARY NM OBJDUMP HEADER_DIR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()

file(GLOB_RECURSE headers "${HEADER_DIR}/*.h")
set(exported_classes)
foreach(header IN LISTS headers)
    file(STRINGS "${header}" declarations
         REGEX "^(class|struct) QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT [A-Za-z0-9_]+")
    foreach(declaration IN LISTS declarations)
        string(REGEX REPLACE "^(class|struct) QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT ([A-Za-z0-9_]+).*" "\\2"
                             name "${declaration}")
        list(APPEND exported_classes ${name})
    endforeach()
endforeach()
if(NOT exported_classes)
    message(FATAL_ERROR "no exported class found under ${HEADER_DIR}")
endif()
list(JOIN exported_classes "|" class_alternatives)
set(owned_symbol
    "^(typeinfo for |typeinfo name for |vtable for |VTT for |guard variable for |non-virtual thunk to |virtual thunk to )?qv::(${class_alternatives})(::| |$)")

execute_process(COMMAND "${NM}" -D --defined-only -C "${LIBRARY}" OUTPUT_VARIABLE table RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
# One "<address> <type> <name>" a line; names may hold ';', which a CMake list would split.
string(REPLACE ";" "<semicolon>" table "${table}")
string(REGEX REPLACE "(^|\n)[0-9a-fA-F]* *[A-Za-z] " "\\1" table "${table}")
string(REPLACE "\n" ";" symbols "${table}")
list(FILTER symbols EXCLUDE REGEX "^$")

set(foreign)
set(seen_classes)
foreach(symbol IN LISTS symbols)
    if(symbol MATCHES "${owned_symbol}")
        list(APPEND seen_classes ${CMAKE_MATCH_2})
    else()
        list(APPEND foreign "${symbol}")
    endif()
endforeach()

set(failures)
if(foreign)
    list(LENGTH foreign count)
    list(SUBLIST foreign 0 20 shown)
    list(JOIN shown "\n  " shown)
    list(APPEND failures "${count} exported symbols belong to no exported class, among them:\n  ${shown}")
endif()
if(NOT "TemporaryDimensionManager" IN_LIST seen_classes)
    list(APPEND failures "qv::TemporaryDimensionManager is not exported")
endif()

execute_process(COMMAND "${OBJDUMP}" -p "${LIBRARY}" OUTPUT_VARIABLE headers_dump RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} failed on ${LIBRARY}")
endif()
foreach(needed IN ITEMS libDravPlatform.so libQvProduct.so)
    if(NOT headers_dump MATCHES "NEEDED +${needed}")
        list(APPEND failures "${LIBRARY} does not load ${needed}")
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n" failures)
    message(FATAL_ERROR "${failures}")
endif()
list(REMOVE_DUPLICATES seen_classes)
list(LENGTH seen_classes count)
message(STATUS "${LIBRARY}: exports ${count} classes and nothing else")
