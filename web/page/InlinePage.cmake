# Writes the page's shell for emcc: the template with the style sheet and the script put in
# where it names them, so that the one HTML file needs nothing beside it.
#   cmake -DTEMPLATE=torva.html -DCSS=torva.css -DJS=torva.js -DOUT=shell.html -P InlinePage.cmake
file(READ ${TEMPLATE} page)
file(READ ${CSS} css)
file(READ ${JS} js)
string(REPLACE "@TORVA_CSS@" "${css}" page "${page}")
string(REPLACE "@TORVA_JS@" "${js}" page "${page}")
file(WRITE ${OUT} "${page}")
