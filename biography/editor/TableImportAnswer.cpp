/*
 * Maps a button and a conflict count to a merge choice, with Cancel handled before the count
 * matters.
 */
#include "biography/editor/TableImportAnswer.h"

std::optional<PatchConflicts> TableImportChoice(std::size_t conflicts, Answer answer) {
    if (answer == Answer::Cancel) return std::nullopt;
    // Refuse makes a conflict the preview did not count change nothing.
    if (conflicts == 0)
        return answer == Answer::Yes ? std::optional(PatchConflicts::Refuse) : std::nullopt;
    return answer == Answer::Yes ? PatchConflicts::KeepMine : PatchConflicts::TakeTheirs;
}
