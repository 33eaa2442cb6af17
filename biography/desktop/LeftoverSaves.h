#pragma once

// A save stopped hard before its rename leaves its temporary file, whole or in part, beside the
// archive. This removes, from the folder of the file that a save of bfile.qdt replaces, every
// ordinary file whose name has the exact form of such a temporary file's; nothing else is
// touched. Only the holder of the archive's lock may call it, since no other writer of the
// archive can then be under way. It never fails and shows nothing.
void RemoveLeftoverSaves();
