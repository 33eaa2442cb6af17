#pragma once

// Times, in this fresh process, each step of the editor's data path before its first frame on
// DIR/bfile.qdt: reading the file, decoding the container, parsing the blocks, fingerprinting
// the file, the fonts; prints them in milliseconds on one line.
void PrintDataPathPhases(const char* directory);
