#include "biography/desktop/UnstorableText.h"

#include <optional>
#include <string>

#include "biography/UnstorableCharacter.h"
#include "common/MessageTitles.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/QtText.h"

namespace {

// Shows refusal, when there is one, as an input error; gives whether it did.
bool ShowRefusal(const std::optional<std::u16string>& refusal) {
    if (refusal)
        GFnc_ShowMessage(ToQString(*refusal), kIconExclamation, ToQString(kInputErrorTitle));
    return refusal.has_value();
}

}  // namespace

void ShowUnstorableCharacter(const QString& character) {
    ShowRefusal(UnstorableCharacterMessage(ViewOf(character)));
}

bool RefuseName(const QString& name) {
    return ShowRefusal(NameRefusal(ViewOf(name)));
}
