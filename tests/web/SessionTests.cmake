# The browser edition's session tests, plain C++ like the session: the native build runs them
# and so does the WebAssembly build of web/. To add a test file, add one line with its name.
set(torva_session_test_files
    EditorSessionTest.cpp
)
