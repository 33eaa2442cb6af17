#pragma once

// A save stopped hard between naming its temporary file and renaming it over bfile.qdt leaves a
// complete temporary file beside the archive. This removes, from the folder of the file that a
// save of bfile.qdt replaces, every file whose name is such a temporary file's and that holds a
// whole archive; anything else stays. It never fails and shows nothing.
void RemoveLeftoverSaves();
