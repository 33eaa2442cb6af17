/*
 * Both directions hand a view of the Qt string to a converter and wrap its result.
 */
#include "app/BiographyBox.h"

#include "biography/ShownCarriageReturn.h"
#include "common/desktop/QtText.h"

QString BiographyForBox(const QString& storedText) {
    return ToQString(ShowCarriageReturns(ViewOf(storedText)));
}

QString BiographyFromBox(const QString& rawBoxText) {
    return ToQString(StoreShownText(ViewOf(rawBoxText)));
}
