# Writes the page's shell for emcc: the template with the style sheet, the script and the manual
# put in where it names them, so that the one HTML file needs nothing beside it. The manual goes
# in as one JSON string on one line, since emcc reads the shell's lines that begin with # as its
# own directives and joins its empty lines; < is escaped, so that no text of it ends the element.
#   cmake -DTEMPLATE=torva.html -DCSS=torva.css -DJS=torva.js -DMANUAL=manual.md -DOUT=shell.html
#         -P InlinePage.cmake
file(READ ${TEMPLATE} page)
file(READ ${CSS} css)
file(READ ${JS} js)
file(READ ${MANUAL} manual)
string(REPLACE "\\" "\\\\" manual "${manual}")
string(REPLACE "\"" "\\\"" manual "${manual}")
string(REPLACE "\n" "\\n" manual "${manual}")
string(REPLACE "\r" "\\r" manual "${manual}")
string(REPLACE "\t" "\\t" manual "${manual}")
string(REPLACE "<" "\\u003c" manual "${manual}")
string(REPLACE "@TORVA_CSS@" "${css}" page "${page}")
string(REPLACE "@TORVA_JS@" "${js}" page "${page}")
string(REPLACE "@TORVA_MANUAL@" "\"${manual}\"" page "${page}")
file(WRITE ${OUT} "${page}")
