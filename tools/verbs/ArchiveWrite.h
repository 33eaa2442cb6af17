#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "tools/verbs/Verbs.h"

// What a verb that replaces an archive (import, pack, resave) does around its save of OUT: the
// writer of ToolFiles::writeArchive, with --force and --no-backup of the flags.
std::unique_ptr<ArchiveWriter> WriteArchive(Tool& tool, const std::u16string& out,
                                            const Arguments& flags);

// The success line with the sentence naming the backups written, if any.
std::u16string SuccessLine(const ArchiveWriter& writer, std::u16string_view line);
