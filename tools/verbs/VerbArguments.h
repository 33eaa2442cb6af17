#pragma once

#include <string>

#include "tools/verbs/Verbs.h"

// The arguments after a verb, read as its flags and operands: a flag anywhere ("--force"; a
// single dash takes one letter each, "-h"), everything after "--" an operand, "-" alone an
// operand. A name the verb does not take, or a value given to a flag ("--force=1"), is a
// mistake, which error names with the first such name.
struct VerbArguments {
    Arguments operands;
    Arguments flags;  // the verb's flags given, in the verb's order
    bool help = false;
    std::u16string error;  // empty when the arguments are the verb's
};

VerbArguments ParseVerbArguments(const ArchiveVerb& verb, const Arguments& arguments);

// The verb's flags, as its table lists them.
Arguments FlagsOf(const ArchiveVerb& verb);
