#pragma once

// Under a file size limit (ulimit -f) smaller than a file being written, the system stops the
// process with SIGXFSZ, leaving a partial temporary file and no message. After this call a write
// past the limit fails with EFBIG instead, as any write that cannot be done: the save reports
// that it could not write the file and removes its temporary file. For the set-up of every
// process that writes archives.
void LetWritesFailPastTheFileSizeLimit();
