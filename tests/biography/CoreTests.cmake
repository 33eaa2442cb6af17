# The core's tests, plain C++ like the core: the native build runs them with the other tests of
# their folders, and the WebAssembly build of web/ runs them as torva_core_tests. To add a test
# file, add one line with its name to the list of its folder.
set(torva_core_biography_test_files
    ArchiveBytesTest.cpp
    AwkwardArchive.h
    BlockRoomTest.cpp
    ControlCharactersTest.cpp
    Cp932Test.cpp
    CsvTest.cpp
    EditorSessionTest.cpp
    FieldSearchTest.cpp
    NameListTest.cpp
    RecordTableTest.cpp
    RegistrationTest.cpp
    RetRecordTest.cpp
    SessionTableTest.cpp
    StoredTextTest.cpp
    TablePatchTest.cpp
    TableTestText.h
    TableTextTest.cpp
    UndecodableArchiveTest.cpp
)
set(torva_core_common_test_files
    ConsoleMessageTest.cpp
    DwordBytesTest.cpp
    FailureTest.cpp
    ShortenedMessageTest.cpp
    Utf8Test.cpp
)
