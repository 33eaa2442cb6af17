# The codec's tests, plain C++ like the codec: the native build runs them and so does the
# WebAssembly build of web/. To add a test file, add one line with its name to the list.
set(torva_codec_test_files
    BadEntriesTest.cpp
    ContainerBuilder.h
    DecodeOutcome.h
    DecoderTest.cpp
    EncoderTest.cpp
    MemoryClaimTest.cpp
    StepByStepDecodeTest.cpp
)
