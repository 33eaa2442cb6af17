'use strict';
// The page of the browser edition. It only wires the controls to the editor session of the
// WebAssembly module, which holds the archive and every rule of it: what a box may store, the
// list's lines, the history, the messages and the bytes of every file.

const $ = (id) => document.getElementById(id);

const boxes = [$('txtRetData0'), $('txtRetData1'), $('txtRetText')];
const list = $('lstName');
const archiveControls = [
    'txtSearch', 'btnSearch', 'btnImport', 'btnExport', 'txtRetData0', 'txtRetData1',
    'txtRetText', 'btnRegist', 'btnDelete', 'btnSave', 'btnExit', 'btnTableExportCsv',
    'btnTableExportJson', 'btnTableImport',
].map($);
const caption = $('caption').textContent;

let session = null;
// The archive's file: its name; the handle to write it back through where the browser gives one;
// the game's folder it lies in, where the modder opened the folder; the file that a save dialog
// gave for its backup, until the backup is written; and its size and time as opened or last saved.
let opened = null;

// Message boxes ---------------------------------------------------------------------------------

const iconOf = {16: ['critical', '×'], 48: ['exclamation', '!'], 64: ['information', 'i']};
let boxQueue = Promise.resolve();

// The value of the button that closes a box, '' for Escape. The box is closed here, as the button
// or the key acts, and not left to the browser: the close event comes as a queued task, so a key
// typed right after Return would reach the page before the answer did.
function answered(box) {
    return new Promise((resolve) => {
        const form = box.querySelector('form');
        const done = (event, value) => {
            event.preventDefault();
            form.removeEventListener('submit', onSubmit);
            box.removeEventListener('cancel', onCancel);
            box.close(value);
            resolve(value);
        };
        const onSubmit = (event) => done(event, event.submitter ? event.submitter.value : '');
        const onCancel = (event) => done(event, '');
        form.addEventListener('submit', onSubmit);
        box.addEventListener('cancel', onCancel);
    });
}

// Shows a notice of the session (title, text, icon code) in a modal box, after any box still
// open; resolves with the value of the button that closed it. A notice without text shows nothing.
function showBox(boxId, notice) {
    if (!notice || !notice.text) return boxQueue;
    const shown = boxQueue.then(() => new Promise((resolve) => {
        const box = $(boxId);
        const [kind, glyph] = iconOf[notice.icon] || ['', ''];
        box.querySelector('.title').textContent = notice.title;
        box.querySelector('.prompt').textContent = notice.text.replace(/\r\n/g, '\n');
        const icon = box.querySelector('.icon');
        icon.className = `icon ${kind}`;
        icon.textContent = glyph;
        answered(box).then(resolve);
        box.showModal();
    }));
    boxQueue = shown.then(() => undefined);
    return shown;
}

function showNotice(notice) {
    return showBox('messageBox', notice).then(() => undefined);
}

// はい or いいえ, いいえ the default and the answer of Escape: true for はい.
async function askYesNo(notice) {
    return (await showBox('questionBox', notice)) === 'yes';
}

// Whether the edits may go: there are none unsaved, or the session's question is answered いいえ,
// or はい and the save succeeded. キャンセル and Escape stay.
async function mayLeave(leaving) {
    const question = session.unsavedQuestion(leaving);
    if (!question.text) return true;
    const answer = await showBox('choiceBox', question);
    return answer === 'yes' ? save() : answer === 'no';
}

// The one-line input box: the answer, or null for キャンセル.
function askInput(prompt, title, answer) {
    return new Promise((resolve) => {
        const box = $('inputBox');
        const field = box.querySelector('.answer');
        box.querySelector('.title').textContent = title;
        box.querySelector('.prompt').textContent = prompt;
        field.value = answer;
        answered(box).then((button) => resolve(button === 'ok' ? field.value : null));
        box.showModal();
        field.select();
    });
}

// Files -----------------------------------------------------------------------------------------

function download(bytes, name) {
    const url = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
}

async function bytesOf(file) {
    return new Uint8Array(await file.arrayBuffer());
}

// A file input gives its file once: it is emptied, so that the same file can be chosen again.
function onFileChosen(input, use) {
    input.addEventListener('change', () => {
        const file = input.files[0];
        input.value = '';
        if (file) use(file);
    });
}

async function writeTo(handle, bytes) {
    const writable = await handle.createWritable();
    try {
        await writable.write(bytes);
        await writable.close();
    } catch (error) {
        await writable.abort();
        throw error;
    }
}

// What tells whether the file was rewritten since: its size and time.
async function stampOf(handle) {
    const file = await handle.getFile();
    return {size: file.size, lastModified: file.lastModified};
}

// What became of the file since it was opened or last saved, as the session names it:
// 'rewritten', 'removed' or 'unreadable'; null when it is as it was.
async function changeOf(handle, stamp) {
    try {
        const now = await stampOf(handle);
        return now.size === stamp.size && now.lastModified === stamp.lastModified ? null : 'rewritten';
    } catch (error) {
        return error.name === 'NotFoundError' ? 'removed' : 'unreadable';
    }
}

// The file's bytes as they are now, null when it is gone; a file that cannot be read throws.
async function bytesNow(handle) {
    try {
        return await bytesOf(await handle.getFile());
    } catch (error) {
        if (error.name === 'NotFoundError') return null;
        throw error;
    }
}

async function hasFile(folder, name) {
    try {
        await folder.getFileHandle(name);
        return true;
    } catch (error) {
        if (error.name === 'NotFoundError') return false;
        throw error;
    }
}

// Whether the page may write through the handle; asks the browser when it has not said yet. A
// prompt that the browser refuses, for want of the user's click, is a refusal.
async function mayWrite(handle) {
    const mode = {mode: 'readwrite'};
    try {
        if ((await handle.queryPermission(mode)) === 'granted') return true;
        return (await handle.requestPermission(mode)) === 'granted';
    } catch (error) {
        console.warn(error);
        return false;
    }
}

const notSaved = (notice) => ({saved: false, notice});

// Writes each backup due, the bytes now at the archive's name, through the handle that handleOf
// gives for its name; the names written, or the refusal of the first that could not be.
async function writeBackups(due, handleOf) {
    if (!due.length) return {kept: []};
    try {
        const current = await bytesNow(opened.handle);
        if (!current) return {kept: []};
        for (const name of due) {
            try {
                await writeTo(await handleOf(name), current);
            } catch (error) {
                console.warn(error);
                return {refusal: session.backupRefused(name)};
            }
        }
    } catch (error) {
        console.warn(error);
        return {refusal: session.backupRefused(due[0])};
    }
    session.backupsKept();
    return {kept: due};
}

// Writes the archive through the handle that target gives, and tells where it and the backups
// kept went: beside it in its folder, or where a save dialog put them.
async function writeArchive(target, bytes, kept, beside) {
    let handle;
    try {
        handle = await target();
        await writeTo(handle, bytes);
    } catch (error) {
        console.warn(error);
        return notSaved(session.writeFailed(opened.name));
    }
    opened.handle = handle;
    opened.stamp = await stampOf(handle).catch(() => ({}));
    session.backupsKept();
    session.markSaved();
    return {saved: true, notice: session.savedInPlace(kept, beside)};
}

// In the game's folder: the one permission of the folder, NAME.bak and NAME.orig beside the
// archive as the session has them due, then the archive.
async function saveInFolder(bytes) {
    const folder = opened.folder;
    if (!(await mayWrite(folder))) return notSaved(session.writeRefused());
    const due = session.backupsDue(await hasFile(folder, `${opened.name}.orig`).catch(() => true));
    const backups = await writeBackups(due, (name) => folder.getFileHandle(name, {create: true}));
    if (backups.refusal) return notSaved(backups.refusal);
    return writeArchive(() => folder.getFileHandle(opened.name, {create: true}), bytes,
                        backups.kept, true);
}

// Through the file's handle alone: the backup where the modder puts it in a save dialog, which
// starts beside the archive. The dialog comes before the write permission's prompt: both need
// the click on 保存, and the prompt uses it up. No NAME.orig, since the folder cannot be looked
// into, and no dialog when the file is gone, since there is nothing to keep.
async function saveBesideFile(bytes, gone) {
    const due = gone ? [] : session.backupsDue(true);
    if (due.length && !opened.backup) {
        try {
            opened.backup =
                await window.showSaveFilePicker({suggestedName: due[0], startIn: opened.handle});
        } catch (error) {
            if (error.name !== 'AbortError') console.warn(error);
            return notSaved(session.backupRefused(due[0]));
        }
    }
    if (!(await mayWrite(opened.handle))) return notSaved(session.writeRefused());
    const backups = await writeBackups(due.length ? [opened.backup.name] : [], () => opened.backup);
    if (backups.refusal) return notSaved(backups.refusal);
    opened.backup = null;
    const handle = opened.handle;
    return writeArchive(() => handle, bytes, backups.kept, false);
}

// Over the file it came from, once the modder agreed where it is no longer that file.
async function saveInPlace(bytes) {
    const change = await changeOf(opened.handle, opened.stamp);
    if (change && !(await askYesNo(session.overwriteQuestion(change)))) return notSaved(null);
    return opened.folder ? saveInFolder(bytes) : saveBesideFile(bytes, change === 'removed');
}

// Where the browser gives no handle: a download, which the modder must put over the game's file.
function saveAsDownload(bytes) {
    download(bytes, Module.archiveFileName());
    return {saved: true, notice: session.savedAsDownload()};
}

// The window -------------------------------------------------------------------------------------

function showModified() {
    const mark = session.modified() ? '*' : '';
    $('caption').textContent = caption + mark;
    document.title = caption + mark;
}

function enableArchiveControls(enabled) {
    for (const control of archiveControls) control.disabled = !enabled;
    list.setAttribute('aria-disabled', String(!enabled));
}

// The name list: a list box of every line that draws only the lines in view, as the session
// gives them, so that its cost does not grow with the archive.
const lineHeight = 16;
const listRows = list.querySelector('.rows');

// Lines that stay in view keep their elements, so that the two clicks of a double click on a
// line that the first click selects land on the same element.
function drawList() {
    const count = session && session.isOpen() ? session.lineCount() : 0;
    listRows.style.height = `${count * lineHeight}px`;
    const first = Math.floor(list.scrollTop / lineHeight);
    const end = Math.min(count, Math.ceil((list.scrollTop + list.clientHeight) / lineHeight) + 1);
    const selected = count ? session.selected() : -1;
    const drawn = new Map();
    for (const option of [...listRows.children]) {
        const row = Number(option.dataset.row);
        if (row >= first && row < end) drawn.set(row, option);
        else option.remove();
    }
    for (let row = first; row < end; ++row) {
        let option = drawn.get(row);
        if (!option) {
            option = document.createElement('div');
            option.id = `line${row}`;
            option.dataset.row = row;
            option.setAttribute('role', 'option');
            option.setAttribute('aria-posinset', row + 1);
            option.style.top = `${row * lineHeight}px`;
            listRows.append(option);
        }
        option.setAttribute('aria-selected', String(row === selected));
        option.setAttribute('aria-setsize', count);
        const line = session.line(row);
        if (option.textContent !== line) option.textContent = line;
    }
    if (selected >= 0) list.setAttribute('aria-activedescendant', `line${selected}`);
    else list.removeAttribute('aria-activedescendant');
}

function scrollToSelected() {
    const top = session.selected() * lineHeight;
    if (top < list.scrollTop) {
        list.scrollTop = top;
    } else if (top + lineHeight > list.scrollTop + list.clientHeight) {
        list.scrollTop = top + lineHeight - list.clientHeight;
    }
}

function linesInView() {
    return Math.max(1, Math.floor(list.clientHeight / lineHeight));
}

// The biography's frame tells the room left in the selected record's block when it is little.
function showRoom() {
    $('frmRetTextCaption').textContent = session.textFrameCaption();
}

function showRecord() {
    boxes.forEach((box, index) => {
        box.value = session.boxText(index);
    });
    showRoom();
    for (const box of boxes.slice(0, 2)) {
        box.setSelectionRange(0, 0);
        box.scrollLeft = 0;
    }
    boxes[2].scrollTop = 0;
}

// Selects a line as a click on it does, and shows its record.
function selectLine(row) {
    session.select(row);
    showSelection();
}

function showSelection() {
    scrollToSelected();
    drawList();
    showRecord();
}

// After a change that may touch any line: the list, the selection, the boxes and the mark.
function refresh() {
    showSelection();
    showModified();
}

function closeArchive() {
    session.close();
    opened = null;
    list.scrollTop = 0;
    drawList();
    for (const box of boxes) box.value = '';
    searchBox.value = '';
    showFound(true);
    showRoom();
    $('archiveName').textContent = '';
    enableArchiveControls(false);
    showModified();
}

// Opens the file as the archive, asking first when that would drop edits not saved. handle and
// folder, where the browser gives them, let 保存 write in place.
async function openArchive(file, handle = null, folder = null) {
    if (!(await mayLeave('open'))) return;
    $('busy').hidden = false;
    let notice;
    try {
        notice = session.open(await bytesOf(file), file.name);
    } finally {
        $('busy').hidden = true;
    }
    if (notice.text) {
        await showNotice(notice);
        return;
    }
    opened = {
        name: file.name,
        handle,
        folder,
        backup: null,
        stamp: {size: file.size, lastModified: file.lastModified},
    };
    $('archiveName').textContent = file.name;
    enableArchiveControls(true);
    list.scrollTop = 0;
    refresh();
    $('txtSearch').focus();
}

// The game's folder, with one read-write permission for the archive and its backups.
async function chooseFolder() {
    let folder;
    try {
        folder = await window.showDirectoryPicker({mode: 'readwrite'});
    } catch (error) {
        if (error.name !== 'AbortError') console.warn(error);
        return;
    }
    await openFolder(folder);
}

async function openFolder(folder) {
    let handle;
    try {
        handle = await folder.getFileHandle(Module.archiveFileName());
    } catch (error) {
        if (error.name !== 'NotFoundError') console.warn(error);
        await showNotice(Module.noArchiveInFolder(folder.name));
        return;
    }
    await openArchive(await handle.getFile(), handle, folder);
}

async function chooseArchive() {
    if (!window.showOpenFilePicker) {
        $('fileArchive').click();
        return;
    }
    let handle;
    try {
        [handle] = await window.showOpenFilePicker({
            types: [{description: '武将列伝のアーカイブ', accept: {'application/octet-stream': ['.qdt']}}],
        });
    } catch (error) {
        // A browser that offers the picker but refuses it here still has the plain file input.
        if (error.name !== 'AbortError') $('fileArchive').click();
        return;
    }
    await openArchive(await handle.getFile(), handle);
}

// 保存: the archive's bytes go to the file it came from where the browser gives its handle, else
// to a download; the notice says which. The window takes no input while they are written, so that
// what is marked as saved is what was written. True when the bytes went out.
async function save() {
    const out = session.save();
    if (!out.bytes) {
        await showNotice(out.notice);
        return false;
    }
    $('page').inert = true;
    let done;
    try {
        done = opened.handle ? await saveInPlace(out.bytes) : saveAsDownload(out.bytes);
    } finally {
        $('page').inert = false;
    }
    showModified();
    await showNotice(done.notice);
    return done.saved;
}

async function exit() {
    if (await mayLeave('exit')) closeArchive();
}

async function rename() {
    let offered = session.name();
    for (;;) {
        const answer = await askInput('武将の名前を入力してください。', '武将名変更', offered);
        if (answer === null) return;
        const refusal = session.rename(answer);
        if (!refusal.text) break;
        await showNotice(refusal);
        offered = answer;
    }
    refresh();
}

async function importQdx(file) {
    const notice = session.importQdx(await bytesOf(file));
    refresh();
    await showNotice(notice);
}

// A table file shows first what it would change, as the dry run of torva-archive import lists
// it, and is taken in only on the modder's word: はい or いいえ, or for a patch that meets values
// of the archive other than it expects, whether to keep those values (はい), take the patch's
// (いいえ) or change nothing (キャンセル).
async function importTable(file) {
    const bytes = await bytesOf(file);
    const preview = session.previewTable(bytes, file.name);
    if (preview.refused.text) {
        await showNotice(preview.refused);
        return;
    }
    let answer = 'yes';
    if (preview.conflicts) answer = await showBox('conflictBox', preview.question);
    else if (preview.question.text) answer = await showBox('questionBox', preview.question);
    const notice = session.applyTable(bytes, file.name, preview.conflicts, answer);
    if (!notice.text) return;
    refresh();
    await showNotice(notice);
}

async function exportTable(format) {
    const out = session.exportTable(format);
    download(out.bytes, out.fileName);
    await showNotice(out.notice);
}

// Typing: every change of a box goes to the session, which refuses what the archive cannot
// store; the box then shows the field as it is, with the caret where the change began.
let caretBefore = 0;

function storeTyped(index) {
    const box = boxes[index];
    const refusal = session.type(index, box.value);
    if (refusal.text) {
        box.value = session.boxText(index);
        box.setSelectionRange(caretBefore, caretBefore);
        showNotice(refusal).then(() => box.focus());
    }
    showRoom();
    showModified();
}

// Keys that change the text where the caret stands; every other key may move the caret, and the
// next change then begins a step of the history of its own.
function editsAtCaret(event) {
    return ['Backspace', 'Delete', 'Enter'].includes(event.key) ||
        (event.key.length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey) ||
        event.key === 'Process';
}

function isUndoKey(event) {
    return (event.ctrlKey || event.metaKey) && !event.shiftKey && !event.altKey &&
        event.key.toLowerCase() === 'z';
}

function isRedoKey(event) {
    const key = event.key.toLowerCase();
    return (event.ctrlKey || event.metaKey) && !event.altKey &&
        ((key === 'y' && !event.shiftKey) || (key === 'z' && event.shiftKey));
}

function walkHistory(step) {
    if (!session || !session.isOpen()) return;
    if (step()) refresh();
}

boxes.forEach((box, index) => {
    box.addEventListener('beforeinput', () => {
        caretBefore = box.selectionStart;
    });
    box.addEventListener('input', (event) => {
        if (!event.isComposing) storeTyped(index);
    });
    box.addEventListener('compositionend', () => storeTyped(index));
    box.addEventListener('keydown', (event) => {
        if (!editsAtCaret(event)) session.breakTyping();
    });
    box.addEventListener('mousedown', () => session.breakTyping());
    box.addEventListener('blur', () => session.breakTyping());
});

// Undo and redo, by key or by a box's own menu, walk the window's one history, whichever box has
// the focus; the boxes keep no history of their own. The search box and the input box of a
// rename keep their own, of their text alone.
const inDialog = (event) => event.target.closest && event.target.closest('dialog');
const hasOwnHistory = (event) => inDialog(event) || event.target === $('txtSearch');

document.addEventListener('beforeinput', (event) => {
    if (hasOwnHistory(event)) return;
    if (event.inputType === 'historyUndo' || event.inputType === 'historyRedo') {
        event.preventDefault();
        walkHistory(event.inputType === 'historyUndo' ? () => session.undo() : () => session.redo());
    }
}, true);

document.addEventListener('keydown', (event) => {
    if (inDialog(event)) return;
    if ((isUndoKey(event) || isRedoKey(event)) && !hasOwnHistory(event)) {
        event.preventDefault();
        walkHistory(isUndoKey(event) ? () => session.undo() : () => session.redo());
    } else if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 's') {
        event.preventDefault();
        if (!$('btnSave').disabled) save();
    } else if (event.key === 'F1') {
        event.preventDefault();
        showManual();
    } else if (isFindKey(event)) {
        event.preventDefault();
        if (event.shiftKey) findEveryField();
        else focusSearch();
    } else if (event.key === 'F3' && !event.ctrlKey && !event.metaKey && !event.altKey) {
        event.preventDefault();
        findAgain(!event.shiftKey);
    }
}, true);

const listOpen = () => list.getAttribute('aria-disabled') !== 'true';
const rowOf = (event) => event.target.closest('[role=option]')?.dataset.row;

list.addEventListener('scroll', () => {
    if (listOpen()) drawList();
});
list.addEventListener('mousedown', (event) => {
    const row = rowOf(event);
    if (!listOpen() || row === undefined) return;
    if (Number(row) !== session.selected()) selectLine(Number(row));
});
list.addEventListener('dblclick', (event) => {
    if (listOpen() && rowOf(event) !== undefined) rename();
});
// The keys of a list box: arrows, page keys, Home and End move the selection; F2 and Enter rename.
list.addEventListener('keydown', (event) => {
    if (!listOpen()) return;
    const last = session.lineCount() - 1;
    const now = session.selected();
    const to = {
        ArrowUp: now - 1, ArrowDown: now + 1, PageUp: now - (linesInView() - 1),
        PageDown: now + (linesInView() - 1), Home: 0, End: last,
    }[event.key];
    if (to !== undefined) {
        event.preventDefault();
        const row = Math.min(last, Math.max(0, to));
        if (row !== now) selectLine(row);
    } else if (event.key === 'F2' || event.key === 'Enter') {
        event.preventDefault();
        rename();
    }
});

// Search: Enter and 検索 find the next name that holds the search box's text; Ctrl+Shift+F, or
// the search box's menu, the next place in any field, its text selected in its box; F3 and
// Shift+F3 go on with the last of the two, forward or back, wrapping. A text found nowhere tints
// the box, and its tooltip says so, until the text changes.
const searchBox = $('txtSearch');
const searchTip = searchBox.title;
let searchesEveryField = false;

function isFindKey(event) {
    return (event.ctrlKey || event.metaKey) && !event.altKey && event.key.toLowerCase() === 'f';
}

function showFound(found) {
    searchBox.classList.toggle('notFound', !found);
    searchBox.title = found ? searchTip : searchBox.dataset.notFound;
}

function focusSearch() {
    if (searchBox.disabled) return;
    searchBox.focus();
    searchBox.select();
}

function findName(forward) {
    if (!listOpen() || !searchBox.value) return;
    const row = session.search(searchBox.value, forward);
    if (row >= 0) selectLine(row);
    showFound(row >= 0);
}

// The record of the place found selected, and the place's text selected in its box; a name is
// the list's line itself.
function showPlace(place) {
    selectLine(place.row);
    const box = boxes[place.field - 1];
    if (!box) return;
    box.focus();
    box.setSelectionRange(place.start, place.start + place.length);
}

function findInEveryField(forward) {
    if (!listOpen() || !searchBox.value) return;
    const place = session.findInFields(searchBox.value, forward);
    if (place) showPlace(place);
    showFound(place !== null);
}

function search() {
    searchesEveryField = false;
    findName(true);
}

function findEveryField() {
    searchesEveryField = true;
    findInEveryField(true);
}

function findAgain(forward) {
    if (searchesEveryField) findInEveryField(forward);
    else findName(forward);
}

searchBox.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') search();
});
searchBox.addEventListener('input', () => showFound(true));
$('btnSearch').addEventListener('click', search);

// The search box's menu: the page's own, in place of the browser's, with the search of every
// field; Escape, a click elsewhere or leaving it closes it.
const searchMenu = $('searchMenu');
const findEveryFieldEntry = $('mnuFindEveryField');

function closeSearchMenu() {
    if (searchMenu.hidden) return;
    searchMenu.hidden = true;
    searchBox.focus();
}

searchBox.addEventListener('contextmenu', (event) => {
    event.preventDefault();
    findEveryFieldEntry.disabled = !searchBox.value;
    searchMenu.style.left = `${event.clientX}px`;
    searchMenu.style.top = `${event.clientY}px`;
    searchMenu.hidden = false;
    findEveryFieldEntry.focus();
});
findEveryFieldEntry.addEventListener('click', () => {
    closeSearchMenu();
    findEveryField();
});
searchMenu.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') closeSearchMenu();
});
document.addEventListener('mousedown', (event) => {
    if (!searchMenu.contains(event.target)) closeSearchMenu();
}, true);
searchMenu.addEventListener('focusout', (event) => {
    if (!searchMenu.contains(event.relatedTarget)) searchMenu.hidden = true;
});

// F1: the manual, the same text as docs/manual.md, which the page holds.
function showManual() {
    const box = $('manualBox');
    if (box.open) return;
    const text = box.querySelector('.manual');
    if (!text.textContent) text.textContent = JSON.parse($('manualText').textContent);
    answered(box);
    box.showModal();
}
$('btnRegist').addEventListener('click', () => {
    const refusal = session.registerBlock();
    if (refusal.text) showNotice(refusal);
    else refresh();
});
$('btnDelete').addEventListener('click', () => {
    const refusal = session.removeBlock();
    if (refusal.text) showNotice(refusal);
    else refresh();
});
$('btnImport').addEventListener('click', () => $('fileQdx').click());
onFileChosen($('fileQdx'), importQdx);
$('btnExport').addEventListener('click', () => {
    const out = session.exportQdx();
    download(out.bytes, out.fileName);
    showNotice(out.notice);
});
$('btnSave').addEventListener('click', save);
$('btnExit').addEventListener('click', exit);
$('btnOpen').addEventListener('click', chooseArchive);
$('btnOpenFolder').hidden = !window.showDirectoryPicker;
$('btnOpenFolder').addEventListener('click', chooseFolder);
onFileChosen($('fileArchive'), (file) => openArchive(file, null));
$('btnTableExportCsv').addEventListener('click', () => exportTable('csv'));
$('btnTableExportJson').addEventListener('click', () => exportTable('json'));
$('btnTableImport').addEventListener('click', () => $('fileTable').click());
onFileChosen($('fileTable'), importTable);

// Dropping a file anywhere on the page: an archive opens, a .qdx or a table is taken in.

document.addEventListener('dragover', (event) => {
    event.preventDefault();
    $('frmTORVA').classList.add('dropping');
});
document.addEventListener('dragleave', () => $('frmTORVA').classList.remove('dropping'));
document.addEventListener('drop', async (event) => {
    event.preventDefault();
    $('frmTORVA').classList.remove('dropping');
    const item = [...event.dataTransfer.items].find((each) => each.kind === 'file');
    if (!item || !session) return;
    // The handle is asked for while the drop lasts; it lets 保存 write the archive in place, and a
    // folder dropped is opened as the game's.
    const handlePromise = item.getAsFileSystemHandle ? item.getAsFileSystemHandle() : null;
    const file = item.getAsFile();
    const handle = handlePromise ? await handlePromise.catch(() => null) : null;
    if (handle && handle.kind === 'directory') {
        await openFolder(handle);
    } else if (!file) {
        // neither a file nor a folder that the page can read
    } else if (file.name.toLowerCase().endsWith('.qdx')) {
        if (session.isOpen()) await importQdx(file);
    } else if (Module.isTableName(file.name)) {
        if (session.isOpen()) await importTable(file);
    } else {
        await openArchive(file, handle);
    }
});

// Edits live in memory until 保存; the browser asks before a tab with unsaved edits goes.
window.addEventListener('beforeunload', (event) => {
    if (session && session.modified()) event.preventDefault();
});

// The module's code is the text of its element: the module compressed with gzip, in base64. The
// browser decodes it, inflates it and compiles it as it comes; the element goes once it is read.
function moduleResponse() {
    const element = $('moduleCode');
    const text = element.textContent;
    element.remove();
    const compressed = Uint8Array.fromBase64
        ? Uint8Array.fromBase64(text)
        : Uint8Array.from(atob(text), (character) => character.charCodeAt(0));
    const code = new Response(compressed).body.pipeThrough(new DecompressionStream('gzip'));
    return new Response(code, {headers: {'Content-Type': 'application/wasm'}});
}

var Module = {
    instantiateWasm(imports, receiveInstance) {
        WebAssembly.instantiateStreaming(moduleResponse(), imports)
            .then(({instance, module}) => receiveInstance(instance, module));
        return {};
    },
    onRuntimeInitialized() {
        session = new Module.EditorSession();
        $('btnOpen').disabled = false;
        $('btnOpenFolder').disabled = false;
    },
};
