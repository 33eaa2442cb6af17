#pragma once

#include <cstddef>
#include <optional>

#include "biography/table/TablePatch.h"

// The buttons of the question that a table's preview asks.
enum class Answer { Yes, No, Cancel };

// What the answer to a table's preview asks for, given the patch's conflicts the preview counted:
// the choice to apply the table with, or nullopt to change nothing. Without conflicts Yes takes
// the table, No and Cancel leave it; with conflicts Yes keeps the archive's values in them, No
// takes the patch's, Cancel leaves it. A face that asked nothing (the table changes nothing)
// answers Yes.
std::optional<PatchConflicts> TableImportChoice(std::size_t conflicts, Answer answer);
