/*
 * Creates the editor window on demand and runs start-up as one guarded sequence. The callback
 * given to Sub_ReadBfile fills the name list and creates the window if needed, still hidden;
 * show() comes last, so a failure in an earlier step leaves no window on screen.
 */
#include "app/Startup.h"

#include <QPointer>
#include <exception>
#include <memory>

#include "app/frmTORVA.h"
#include "biography/desktop/Archive.h"
#include "biography/desktop/ArchiveRun.h"
#include "biography/desktop/ModTorva.h"
#include "biography/desktop/clsLS11.h"
#include "common/Failure.h"
#include "common/ProcName.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/Platform.h"
#include "common/desktop/QtText.h"
#include "common/desktop/UnexpectedError.h"

namespace {
// Becomes null once the closed window has deleted itself, so ExistingEditorWindow gives no
// dangling pointer.
QPointer<frmTORVA> editor;
}

frmTORVA& EnsureEditorForm() {
    if (!editor) {
        editor = new frmTORVA;
        editor->setAttribute(Qt::WA_DeleteOnClose);
    }
    return *editor;
}

QWidget* ExistingEditorWindow() {
    return editor.data();
}

void Main() {
    gProcName = "Main";
    try {
        gCodec = std::make_unique<clsLS11>();
        // Comes before the read, so the archive is already held when its content is loaded.
        HoldArchiveForRun();
        RememberLoadedArchive(Sub_ReadBfile([] { EnsureEditorForm().Sub_AddLstName(); }));
        EnsureEditorForm().show();
    } catch (const std::exception& failure) {
        const QString report = UnexpectedErrorTextWithoutName(ToQString(DescribeFailure(failure)));
        GFnc_ShowMessage(report, kIconCritical, QString::fromUtf8(kUnexpectedErrorTitle));
        EndProgramAtOnce();
    }
}
