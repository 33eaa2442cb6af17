#pragma once

#include <string>
#include <string_view>

// The exchange file name for a record name: "朧月霞城…" for "*朧月霞城…", else the name, + ".qdx";
// each control character of the name is an underscore in the file name.
std::u16string ExportFileName(std::u16string_view recordName);
