# Writes the page, one HTML file that needs nothing beside it: the template with the style sheet,
# the script, the manual, the module's loader and the module's code put in where it names them.
# The manual goes in as one JSON string on one line, < escaped, so that no text of it ends the
# element; the module's code goes in compressed with gzip, as base64, which holds no <.
#   cmake -DTEMPLATE=torva.html -DCSS=torva.css -DJS=torva.js -DMANUAL=manual.md
#         -DLOADER=torva-module.js -DMODULE=torva-module.wasm -DOUT=torva.html -P InlinePage.cmake
file(READ ${TEMPLATE} page)
file(READ ${CSS} css)
file(READ ${JS} js)
file(READ ${MANUAL} manual)
file(READ ${LOADER} loader)
execute_process(COMMAND gzip -9 -n -c ${MODULE} COMMAND base64 -w 0 OUTPUT_VARIABLE module
                RESULTS_VARIABLE statuses)
if(NOT statuses STREQUAL "0;0" OR module STREQUAL "")
    message(FATAL_ERROR "gzip and base64 could not encode ${MODULE}")
endif()
foreach(script js loader)
    string(FIND "${${script}}" "</script" end)
    if(NOT end EQUAL -1)
        message(FATAL_ERROR "${script} holds </script, which would end its element early")
    endif()
endforeach()
string(REPLACE "\\" "\\\\" manual "${manual}")
string(REPLACE "\"" "\\\"" manual "${manual}")
string(REPLACE "\n" "\\n" manual "${manual}")
string(REPLACE "\r" "\\r" manual "${manual}")
string(REPLACE "\t" "\\t" manual "${manual}")
string(REPLACE "<" "\\u003c" manual "${manual}")
string(REPLACE "@TORVA_CSS@" "${css}" page "${page}")
string(REPLACE "@TORVA_JS@" "${js}" page "${page}")
string(REPLACE "@TORVA_MANUAL@" "\"${manual}\"" page "${page}")
string(REPLACE "@TORVA_LOADER@" "${loader}" page "${page}")
string(REPLACE "@TORVA_MODULE@" "${module}" page "${page}")
file(WRITE ${OUT} "${page}")
