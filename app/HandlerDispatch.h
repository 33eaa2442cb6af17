#pragma once

#include <exception>
#include <utility>

#include "common/Failure.h"
#include "common/MessageTitles.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/QtText.h"

// Runs one event handler of the window. No handler catches failures; one that passes out of a
// handler (in practice a refused export name) is shown here and the editor goes on. Each signal
// runs its handler through here, so that no failure ever unwinds through the toolkit.
template <typename Handler>
void RunHandler(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const FailureReported&) {
    } catch (const std::exception& failure) {
        GFnc_ShowMessage(ToQString(DescribeFailure(failure)), kIconExclamation,
                         ToQString(kProcessErrorTitle));
    }
}
