// The browser edition's page in headless Chromium, as a modder uses it: opening the archive by
// the file input, editing, refusals, 登録 and 削除, the history, 保存, .qdx and the table. What the
// page saves is compared with what the desktop's torva-archive writes for the same edits.
//   TORVA_PAGE=build/web/torva.html TORVA_ARCHIVE_TOOL=build/release/torva-archive \
//   node --test web/e2e/page.test.mjs
import assert from 'node:assert/strict';
import {execFileSync, spawnSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {after, before, describe, test} from 'node:test';
import {pathToFileURL} from 'node:url';
import {isDeepStrictEqual} from 'node:util';

import {launchBrowser} from './browser.mjs';

const pagePath = resolve(process.env.TORVA_PAGE || 'build/web/torva.html');
const tool = resolve(process.env.TORVA_ARCHIVE_TOOL || 'build/release/torva-archive');

let browser;
let work;
let sample;  // an archive of 200 blocks
let small;  // an archive of 1 block

function archiveTool(...args) {
    return execFileSync(tool, args, {encoding: 'utf8'});
}

before(async () => {
    work = mkdtempSync(join(tmpdir(), 'torva-page-'));
    sample = join(work, 'bfile.qdt');
    archiveTool('sample', sample, '200');
    small = join(work, 'small.qdt');
    archiveTool('sample', small, '1');
    browser = await launchBrowser();
});

after(async () => {
    await browser?.close();
    rmSync(work, {recursive: true, force: true});
});

// A fresh page, its module ready; init runs in the page before the page's own script.
async function newPage(init, arg) {
    const page = await browser.newPage({acceptDownloads: true});
    // Every wait is for something the page does at once; a wait that lasts means a fault.
    page.setDefaultTimeout(10000);
    if (init) await page.addInitScript(init, arg);
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(error.message));
    await page.goto(pathToFileURL(pagePath).href);
    await page.waitForSelector('#btnOpen:enabled');
    return page;
}

// Closes a page that must have run without an uncaught error.
async function closePage(page) {
    await page.close();
    assert.deepEqual(page.errors, []);
}

async function openSample(page, file = sample) {
    await page.setInputFiles('#fileArchive', file);
    await page.waitForSelector('#lstName [role=option]');
}

// The list box draws the lines in view: a line is scrolled into view to be read or clicked.
const lineHeight = 16;
async function lineInView(page, row) {
    await page.$eval('#lstName', (list, top) => {
        list.scrollTop = top;
    }, row * lineHeight);
    return page.locator(`#line${row}`);
}
const line = async (page, row) => (await lineInView(page, row)).textContent();
const lineCount = async (page) =>
    Number(await page.getAttribute('#lstName [role=option]', 'aria-setsize'));
const selectedLine = async (page) =>
    Number((await page.getAttribute('#lstName', 'aria-activedescendant')).slice(4));
const caption = (page) => page.textContent('#caption');
const marked = async (page) => (await caption(page)).endsWith('*');
const boxValues = (page) =>
    page.$$eval('#txtRetData0, #txtRetData1, #txtRetText', (boxes) => boxes.map((b) => b.value));

// Waits until read() gives what is expected, as a person waits to see it on the page, and fails
// with what it gave last; never for the order in which the browser runs its tasks.
async function sees(read, expected) {
    const end = Date.now() + 10000;
    for (;;) {
        const seen = await read();
        if (isDeepStrictEqual(seen, expected)) return;
        if (Date.now() > end) assert.deepEqual(seen, expected);
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
}

async function selectLine(page, row) {
    await (await lineInView(page, row)).click();
}

// The message box that must be open now: its title and text; OK closes it.
async function takeMessage(page) {
    const box = page.locator('#messageBox[open]');
    await box.waitFor();
    const message = {
        title: await box.locator('.title').textContent(),
        text: await box.locator('.prompt').textContent(),
    };
    await box.locator('button').click();
    await page.locator('#messageBox[open]').waitFor({state: 'detached'});
    return message;
}

// The question box that must be open now: its title, the lines above its blank line and the
// question below it; answer(value) clicks a button, '' presses Escape.
async function takeQuestion(page, id) {
    const box = page.locator(`#${id}[open]`);
    await box.waitFor();
    const [lines, question] = (await box.locator('.prompt').textContent()).split('\n\n');
    return {
        title: await box.locator('.title').textContent(),
        lines: lines.split('\n'),
        question,
        answer: async (value) => {
            if (value) await box.locator(`button[value=${value}]`).click();
            else await page.keyboard.press('Escape');
            await page.locator(`#${id}[open]`).waitFor({state: 'detached'});
        },
    };
}

// The lines that torva-archive import --dry-run prints for the table, without the count below
// them.
function dryRunLines(archive, table) {
    const run = spawnSync(tool, ['import', '--dry-run', archive, table], {encoding: 'utf8'});
    const lines = run.stdout.trimEnd().split('\n');
    return run.status === 0 ? lines.slice(0, -1) : lines;
}

async function download(page, action) {
    const [file] = await Promise.all([page.waitForEvent('download'), action()]);
    return {name: file.suggestedFilename(), bytes: readFileSync(await file.path())};
}

async function rename(page, row, answer) {
    await (await lineInView(page, row)).dblclick();
    const box = page.locator('#inputBox[open]');
    await box.waitFor();
    assert.equal(await box.locator('.title').textContent(), '武将名変更');
    assert.equal(await box.locator('.prompt').textContent(), '武将の名前を入力してください。');
    await box.locator('.answer').fill(answer);
    await box.locator('button[value=ok]').click();
    await page.locator('#inputBox[open]').waitFor({state: 'detached'});
}

// Drops a file of the given name and bytes on the page, as a file manager would.
async function dropFile(page, name, bytes) {
    await page.evaluate(async ([fileName, base64]) => {
        const data = await (await fetch(`data:;base64,${base64}`)).arrayBuffer();
        const transfer = new DataTransfer();
        transfer.items.add(new File([data], fileName));
        document.getElementById('frmTORVA').dispatchEvent(
            new DragEvent('drop', {dataTransfer: transfer, bubbles: true, cancelable: true}));
    }, [name, bytes.toString('base64')]);
}

// A JSON table of the sample's records that the edits touch, each row as torva-archive exports
// it with the edits made: [number, key, text] with the keys of its JSON table.
let sampleRows;
function sampleRow(number) {
    if (!sampleRows) {
        archiveTool('export', sample, join(work, 'sample.json'));
        sampleRows = JSON.parse(readFileSync(join(work, 'sample.json'), 'utf8'));
    }
    return sampleRows[number];
}
function editedTable(name, edits) {
    const rows = new Map();
    for (const [number, key, text] of edits) {
        if (!rows.has(number)) rows.set(number, {...sampleRow(number)});
        rows.get(number)[key] = text;
    }
    const table = join(work, `${name}.json`);
    writeFileSync(table, JSON.stringify([...rows.values()]));
    return table;
}

// A one-block archive whose block has little room left (under 2,000 bytes): each biography 640
// characters of two bytes.
let fullRows;
function fullArchive() {
    const archive = join(work, 'full.qdt');
    if (fullRows) return archive;
    const json = join(work, 'small.json');
    archiveTool('export', small, json);
    fullRows = JSON.parse(readFileSync(json, 'utf8'));
    for (const row of fullRows) row.biography = 'あ'.repeat(640);
    writeFileSync(json, JSON.stringify(fullRows));
    archiveTool('import', '--no-backup', small, json, archive);
    return archive;
}

// What the page says at the end of a save, by what became of the file.
const savedAsDownload =
    '「bfile.qdt」をダウンロードしました。ゲームのフォルダーにある bfile.qdt を、このファイルで置き換えて' +
    'ください (ブラウザーが名前に (1) などを付けたときは、bfile.qdt に直してください)。\n' +
    'ゲームのファイルはまだ書き換えていないため、変更の印 (*) は残ります。';
const savedInPlace = (backups = '') => `保存が完了しました。\n「bfile.qdt」を上書きしました。${backups}`;
const keptWhereChosen = (name) => `\n保存ダイアログで選んだ場所にバックアップを残しました: 「${name}」`;
const writeRefused =
    '「bfile.qdt」への書き込みが許可されなかったため、何も保存していません。変更はそのまま残っています。\n' +
    'もう一度「保存」を押して書き込みを許可するか、「フォルダーを開く」でゲームのフォルダーを開いてください。';
const backupRefused = (name) =>
    `バックアップ「${name}」を書き込めませんでした。\nバックアップを残せないため、保存を取りやめました。`;

// The archive that torva-archive makes of the sample with the edits.
function desktopEdit(name, edits) {
    const archive = join(work, `${name}.qdt`);
    archiveTool('import', '--no-backup', sample, editedTable(name, edits), archive);
    return readFileSync(archive);
}

describe('opening', () => {
    test('the sample by the file input lists every line as the desktop does', async () => {
        const page = await newPage();
        await openSample(page);
        // The README's picture of the page: TORVA_PAGE_PICTURE=$PWD/docs/page.png.
        if (process.env.TORVA_PAGE_PICTURE)
            await page.locator('#page').screenshot({path: process.env.TORVA_PAGE_PICTURE});
        const listed = archiveTool('list', sample).trimEnd().split('\n');
        await sees(() => lineCount(page), 10000);
        await sees(() => line(page, 0), listed[0]);
        await sees(() => line(page, 9999), listed[9999]);
        await sees(() => selectedLine(page), 0);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'txtSearch');
        await page.focus('#lstName');
        await page.keyboard.press('End');
        await sees(() => selectedLine(page), 9999);
        assert.equal(await page.textContent('#line9999'), listed[9999]);
        await page.keyboard.press('ArrowUp');
        await sees(() => selectedLine(page), 9998);
        await sees(() => caption(page), 'Varnel Tessaro with Quorrin 列伝エディタ');
        await closePage(page);
    });

    test('a browser without a native base64 decoder starts the module all the same', async () => {
        const page = await newPage(() => {
            delete Uint8Array.fromBase64;
        });
        await openSample(page);
        await sees(() => lineCount(page), 10000);
        await closePage(page);
    });

    test('the bar above the window keeps every caption of its buttons on one line', async () => {
        const page = await newPage();
        await openSample(page);
        const lines = await page.$$eval('#bar button:not([hidden])', (buttons) =>
            buttons.map((button) => {
                const range = document.createRange();
                range.selectNodeContents(button);
                const tops = new Set([...range.getClientRects()].map((rect) => Math.round(rect.top)));
                return `${button.textContent} ${tops.size}`;
            }));
        assert.deepEqual(lines, lines.map((entry) => entry.replace(/ \d+$/, ' 1')));
        await closePage(page);
    });

    test('a file that is no archive is refused and the open archive stays', async () => {
        const page = await newPage();
        await openSample(page);
        const junk = join(work, 'junk.qdt');
        writeFileSync(junk, 'not an archive');
        await page.setInputFiles('#fileArchive', junk);
        assert.deepEqual(await takeMessage(page), {
            title: '入力エラー',
            text:
                'LS11 のアーカイブとして読めません。ファイルが 272 バイトより短く、先頭の辞書がそろっていません (手順 Sub_SetHeaderDict)。' +
                '壊れたアーカイブか、アーカイブではないファイルです。バックアップ (.bak か .orig) があれば、それに戻せます。',
        });
        await sees(() => lineCount(page), 10000);
        await closePage(page);
    });
});

describe('editing', () => {
    test('the saved archive is byte for byte what torva-archive makes of the same edits', async () => {
        const page = await newPage();
        await openSample(page);

        await selectLine(page, 7);
        await page.click('#txtRetText');
        await page.keyboard.press('Control+End');
        await page.keyboard.type('追記');
        await page.keyboard.press('Enter');
        await page.keyboard.type('二行目');
        await page.keyboard.type('鷗');
        assert.deepEqual(await takeMessage(page),
                         {title: '入力エラー', text: '「鷗」は保存できない文字です。'});
        // A direction mark in a refusal used to reorder how the box read.
        await page.keyboard.type('\u202E');
        assert.deepEqual(await takeMessage(page),
                         {title: '入力エラー', text: '「\\u202E」は保存できない文字です。'});
        const biography = (await boxValues(page))[2];
        assert.ok(biography.endsWith('追記\n二行目'), biography);

        await rename(page, 12, '新名前');
        await sees(() => line(page, 12), '0012 - 新名前');

        await page.click('#btnRegist');
        assert.deepEqual(await takeMessage(page),
                         {title: '処理エラー', text: 'これ以上登録できません。'});
        await page.click('#btnDelete');
        await sees(() => lineCount(page), 9950);
        await sees(() => selectedLine(page), 9949);
        await page.click('#btnRegist');
        await sees(() => lineCount(page), 10000);
        await sees(() => line(page, 9999), '9999 - 登録５０');
        await sees(() => selectedLine(page), 9999);
        await sees(() => caption(page), 'Varnel Tessaro with Quorrin 列伝エディタ*');

        // A download is not the game's file: the page says what to do with it, and the edits stay
        // marked until the archive is written in place.
        const saved = await download(page, () => page.click('#btnSave'));
        assert.deepEqual(await takeMessage(page), {title: '完了', text: savedAsDownload});
        assert.equal(saved.name, 'bfile.qdt');
        await sees(() => caption(page), 'Varnel Tessaro with Quorrin 列伝エディタ*');

        const edits = [[7, 'biography', biography], [12, 'name', '新名前']];
        for (let slot = 0; slot < 50; ++slot) {
            const n = slot + 1;
            const fullWidth = String(n).replace(/[0-9]/g, (d) => String.fromCharCode(0xFF10 + +d));
            edits.push([9950 + slot, 'name', `登録${fullWidth}`], [9950 + slot, 'furigana', `ﾄｳﾛｸ${n}`],
                       [9950 + slot, 'birth_year', '????～????'], [9950 + slot, 'biography', '未入力']);
        }
        const expected = desktopEdit('edits', edits);
        assert.ok(saved.bytes.equals(expected), 'the saved bytes differ');
        await closePage(page);
    });

    test('a key typed right after the rename box\'s Return goes to the list, after the rename', async () => {
        const page = await newPage();
        await openSample(page);
        await (await lineInView(page, 12)).dblclick();
        await page.locator('#inputBox[open] .answer').fill('新名前');
        // Return and Down as one burst, as a fast typist gives them.
        await page.keyboard.press('Enter');
        await page.keyboard.press('ArrowDown');
        await sees(() => line(page, 12), '0012 - 新名前');
        await sees(() => selectedLine(page), 13);
        await sees(() => line(page, 13), archiveTool('list', sample).split('\n')[13]);
        await closePage(page);
    });

    test('undo and redo walk typing, a rename and a block, with the modified mark', async () => {
        const page = await newPage();
        await openSample(page);
        const before = await boxValues(page);
        await page.click('#txtRetData1');
        await page.keyboard.press('End');
        await page.keyboard.type('年');
        await sees(async () => (await boxValues(page))[1], `${before[1]}年`);
        await rename(page, 3, '改名');
        await page.click('#btnDelete');
        await sees(() => marked(page), true);

        const steps = [
            [async () => (await lineCount(page)) === 10000, 9999],
            [async () => (await line(page, 3)) !== '0003 - 改名', 3],
            [async () => (await boxValues(page))[1] === before[1], 0],
        ];
        for (const [holds, row] of steps) {
            await page.keyboard.press('Control+Z');
            await sees(() => selectedLine(page), row);
            await sees(holds, true);
        }
        await sees(() => marked(page), false);
        await page.focus('#lstName');
        await page.keyboard.press('Control+Y');
        await sees(async () => (await boxValues(page))[1], `${before[1]}年`);
        await sees(() => marked(page), true);
        // The search box keeps its own history, of its text alone.
        await page.click('#txtSearch');
        await page.keyboard.type('探す');
        await page.keyboard.press('Control+Z');
        await sees(async () => (await page.inputValue('#txtSearch')) !== '探す', true);
        await sees(async () => (await boxValues(page))[1], `${before[1]}年`);
        await closePage(page);
    });

    // Types into the biography of a block with little room until a keystroke would overflow it.
    test('typing is refused at the keystroke that would overflow the block, and 保存 then succeeds', async () => {
        const page = await newPage();
        await openSample(page, fullArchive());
        await selectLine(page, 20);
        const legend = () => page.textContent('#frmRetTextCaption');
        const room = Number((await legend()).match(/^テキスト（残り ([\d,]+) バイト）$/)[1].replace(/,/g, ''));
        assert.ok(room > 8);
        const before = (await boxValues(page))[2];
        // Most of the room in one paste, then a character of two bytes at a time.
        const typed = 'あ'.repeat(Math.floor(room / 2) - 3);
        await page.fill('#txtRetText', before + typed);
        await page.keyboard.press('Control+End');
        for (let left = 3; left > 0; --left) {
            await page.keyboard.type('い');
            await sees(legend, `テキスト（残り ${(room % 2) + 2 * (left - 1)} バイト）`);
        }
        assert.equal(await page.locator('dialog[open]').count(), 0);
        await page.keyboard.type('う');
        assert.deepEqual(await takeMessage(page), {
            title: '入力エラー',
            text: `ブロック 1 に入りきりません（65,535 バイトを ${2 - (room % 2)} バイト超えます）。` +
                'レコード 0000～0049 の列伝を短くしてから入力してください。',
        });
        const biography = `${before}${typed}いいい`;
        await sees(async () => (await boxValues(page))[2], biography);
        const saved = await download(page, () => page.click('#btnSave'));
        assert.deepEqual(await takeMessage(page), {title: '完了', text: savedAsDownload});
        const expected = join(work, 'full-typed.qdt');
        const table = join(work, 'full-typed.json');
        writeFileSync(table, JSON.stringify([{...fullRows[20], biography}]));
        archiveTool('import', '--no-backup', fullArchive(), table, expected);
        assert.ok(saved.bytes.equals(readFileSync(expected)), 'the saved archive differs');
        await closePage(page);
    });

    test('search steps from match to match and wraps to the top', async () => {
        const page = await newPage();
        await openSample(page);
        await rename(page, 20, 'ＺＺ探す');
        await rename(page, 5, 'zz探す');
        await selectLine(page, 10);
        await page.fill('#txtSearch', 'zz');
        await page.press('#txtSearch', 'Enter');
        await sees(() => selectedLine(page), 20);
        await page.click('#btnSearch');
        await sees(() => selectedLine(page), 5);
        await closePage(page);
    });
});

describe('search and help', () => {
    const manual = readFileSync(new URL('../../docs/manual.md', import.meta.url), 'utf8');
    const searchTip = () => page.getAttribute('#txtSearch', 'title');
    let page;
    const tinted = () => page.$eval('#txtSearch', (box) => [box.classList.contains('notFound'), box.title]);
    const focused = () => page.evaluate(() => document.activeElement.id);
    const selectedText = () => page.evaluate(() => {
        const box = document.activeElement;
        return box.value.slice(box.selectionStart, box.selectionEnd);
    });

    test('F1 shows the manual, the same text as docs/manual.md, and Escape closes it', async () => {
        page = await newPage();
        for (const open of [false, true]) {
            if (open) await openSample(page);
            await page.keyboard.press('F1');
            const box = page.locator('#manualBox[open]');
            await box.waitFor();
            assert.equal(await box.locator('.manual').textContent(), manual);
            await page.keyboard.press('Escape');
            await box.waitFor({state: 'detached'});
        }
        assert.equal(await focused(), 'txtSearch');
        await closePage(page);
    });

    // Every control of the page: what its tooltip must name among the keys it answers to.
    const controls = {
        btnOpen: [], btnOpenFolder: [], btnTableExportCsv: [], btnTableExportJson: [],
        btnTableImport: ['Ctrl+Z'], txtSearch: ['Enter', 'F3', 'Shift+F3', 'Ctrl+Shift+F', 'Ctrl+F'],
        btnSearch: ['Enter', 'F3', 'Shift+F3'], btnImport: [], btnExport: [],
        lstName: ['F2', 'Enter', 'F1'], txtRetData0: ['Ctrl+Z', 'Ctrl+Y'], txtRetData1: ['Ctrl+Z', 'Ctrl+Y'],
        txtRetText: ['Enter', 'Ctrl+Z', 'Ctrl+Y'], btnRegist: ['Ctrl+Z'], btnDelete: ['Ctrl+Z'],
        btnSave: ['Ctrl+S'], btnExit: [], mnuFindEveryField: ['Ctrl+Shift+F', 'F3'],
    };
    test('every control has a tooltip that names its keys, and a name for assistive technology', async () => {
        page = await newPage();
        await openSample(page);
        const found = await page.$$eval(
            'body button, body input:not([type=file]), body textarea, body [role=listbox]',
            (all) => all.filter((each) => !each.closest('dialog')).map((each) => each.id));
        assert.deepEqual(found.sort(), Object.keys(controls).sort());
        for (const [id, keys] of Object.entries(controls)) {
            const tip = await page.getAttribute(`#${id}`, 'title');
            assert.ok(tip, `${id} has no tooltip`);
            for (const key of keys) assert.ok(tip.includes(key), `${id}: ${tip} does not name ${key}`);
            if (id === 'mnuFindEveryField') continue;  // in a menu that is closed
            assert.match(await page.locator(`#${id}`).ariaSnapshot(), /^- \w+ "[^"]+"/, `${id} has no name`);
        }
        await page.locator('#lstName').dblclick();
        assert.match(await page.locator('#inputBox .answer').ariaSnapshot(), /"武将の名前を入力してください。"/);
        await closePage(page);
    });

    test('Ctrl+F, Enter, 検索, F3 and Shift+F3 step through the names, wrapping; a miss tints the box', async () => {
        page = await newPage();
        await openSample(page);
        await rename(page, 5, 'zz探す');
        await rename(page, 20, 'ＺＺ探す');
        await selectLine(page, 10);
        await page.fill('#txtSearch', '前の文字');
        await page.focus('#lstName');
        await page.keyboard.press('Control+F');
        assert.equal(await focused(), 'txtSearch');
        assert.equal(await selectedText(), '前の文字');
        await page.keyboard.type('zz');
        const steps = [
            ['Enter', 20], ['F3', 5], ['F3', 20], ['Shift+F3', 5], ['Shift+F3', 20], ['検索', 5],
        ];
        for (const [key, row] of steps) {
            if (key === '検索') await page.click('#btnSearch');
            else await page.keyboard.press(key);
            await sees(() => selectedLine(page), row);
        }
        const tip = await searchTip();
        await page.fill('#txtSearch', 'ＱＱ無い名');
        await page.keyboard.press('Enter');
        await sees(tinted, [true, '見つかりません']);
        await page.keyboard.press('F3');
        await sees(() => selectedLine(page), 5);
        assert.equal(await page.locator('dialog[open]').count(), 0);
        await page.keyboard.type('x');
        await sees(tinted, [false, tip]);
        await closePage(page);
    });

    test('Ctrl+Shift+F and the search box\'s menu find any field and select the text in its box', async () => {
        page = await newPage();
        await openSample(page);
        await selectLine(page, 12);
        await page.fill('#txtRetData0', 'ﾕﾆｰｸﾅﾖﾐ');
        await selectLine(page, 30);
        await page.click('#txtRetText');
        await page.keyboard.press('Control+End');
        await page.keyboard.type('ユニーク語');
        await selectLine(page, 0);
        const tip = await searchTip();
        await page.fill('#txtSearch', 'ユニーク');
        // Each step: what it does, then the line selected, the box with the focus and its text
        // selected.
        const steps = [
            [() => page.keyboard.press('Control+Shift+F'), 12, 'txtRetData0', 'ﾕﾆｰｸ'],
            [() => page.keyboard.press('F3'), 30, 'txtRetText', 'ユニーク'],
            [() => page.keyboard.press('F3'), 12, 'txtRetData0', 'ﾕﾆｰｸ'],
            [() => page.keyboard.press('Shift+F3'), 30, 'txtRetText', 'ユニーク'],
            [async () => {
                await page.click('#txtSearch', {button: 'right'});
                await page.click('#mnuFindEveryField');
            }, 12, 'txtRetData0', 'ﾕﾆｰｸ'],
        ];
        for (const [act, row, box, text] of steps) {
            await act();
            await sees(() => selectedLine(page), row);
            await sees(focused, box);
            await sees(selectedText, text);
        }
        assert.ok(await page.isHidden('#searchMenu'));
        // The names alone hold no such text: the name search misses, and F3 goes on with it.
        await page.click('#btnSearch');
        await sees(tinted, [true, '見つかりません']);
        await sees(() => selectedLine(page), 12);
        await page.fill('#txtSearch', 'ユニーク語');
        await page.keyboard.press('Control+Shift+F');
        await sees(() => selectedLine(page), 30);
        await sees(tinted, [false, tip]);
        await closePage(page);
    });
});

describe('files', () => {
    test('a record goes out as .qdx and comes back over another', async () => {
        const page = await newPage();
        await openSample(page);
        await selectLine(page, 3);
        const name = (await line(page, 3)).slice(7);
        const exported = await download(page, () => page.click('#btnExport'));
        assert.deepEqual(await takeMessage(page), {title: '完了', text: 'データを出力しました。'});
        assert.equal(exported.name, `${name}.qdx`);

        await selectLine(page, 4);
        const qdx = join(work, 'record.qdx');
        writeFileSync(qdx, exported.bytes);
        await page.setInputFiles('#fileQdx', qdx);
        assert.deepEqual(await takeMessage(page), {title: '完了', text: 'データを読込みました。'});
        await sees(() => line(page, 4), `0004 - ${name}`);
        const again = await download(page, () => page.click('#btnExport'));
        await takeMessage(page);
        assert.ok(again.bytes.equals(exported.bytes));

        writeFileSync(qdx, 'not a record');
        await page.setInputFiles('#fileQdx', qdx);
        assert.deepEqual(await takeMessage(page), {title: '入力エラー', text: '入力ファイルが不正です。'});
        await closePage(page);
    });

    test('the table goes out as the desktop exports it and comes back with its refusals', async () => {
        const page = await newPage();
        await openSample(page);
        const csv = await download(page, () => page.click('#btnTableExportCsv'));
        await takeMessage(page);
        assert.equal(csv.name, 'bfile.csv');
        const desktopCsv = join(work, 'desktop.csv');
        archiveTool('export', sample, desktopCsv);
        assert.ok(csv.bytes.equals(readFileSync(desktopCsv)), 'the CSV differs from the desktop\'s');
        const json = await download(page, () => page.click('#btnTableExportJson'));
        await takeMessage(page);
        const desktopJson = join(work, 'desktop.json');
        archiveTool('export', sample, desktopJson);
        assert.ok(json.bytes.equals(readFileSync(desktopJson)), 'the JSON differs from the desktop\'s');

        const refused = editedTable('refused', [[2, 'name', '森鷗外'], [9, 'name', '']]);
        const desktop = spawnSync(tool, ['import', '--dry-run', sample, refused], {encoding: 'utf8'});
        const desktopLines = desktop.stderr.trimEnd().split('\n').map((l) => l.replace(/^.*?: /, ''));
        await page.setInputFiles('#fileTable', refused);
        const message = await takeMessage(page);
        assert.equal(message.title, '入力エラー');
        const shownLines = message.text.trimEnd().split('\n');
        assert.equal(shownLines.length, desktopLines.length);
        shownLines.forEach((line, k) => assert.ok(desktopLines[k].endsWith(line), `${line} / ${desktopLines[k]}`));
        await sees(() => marked(page), false);

        await page.setInputFiles('#fileTable', editedTable('edited', [[2, 'name', '表の名前']]));
        await (await takeQuestion(page, 'questionBox')).answer('yes');
        const done = await takeMessage(page);
        assert.equal(done.title, '完了');
        assert.match(done.text, /^1 件の記録を変更しました/);
        await sees(() => line(page, 2), '0002 - 表の名前');
        await sees(() => marked(page), true);
        await page.keyboard.press('Control+Z');
        await sees(async () => (await line(page, 2)) !== '0002 - 表の名前', true);
        await closePage(page);
    });

    test('an archive, a .qdx and a table dropped on the page are taken in', async () => {
        const page = await newPage();
        await dropFile(page, 'bfile.qdt', readFileSync(sample));
        await page.waitForSelector('#lstName [role=option]');
        await sees(() => lineCount(page), 10000);
        await selectLine(page, 1);
        const exported = await download(page, () => page.click('#btnExport'));
        await takeMessage(page);
        await selectLine(page, 6);
        await dropFile(page, exported.name, exported.bytes);
        assert.deepEqual(await takeMessage(page), {title: '完了', text: 'データを読込みました。'});
        const name1 = (await line(page, 1)).slice(7);
        await sees(async () => (await line(page, 6)).slice(7), name1);
        const dropped = editedTable('dropped', [[8, 'name', '落とした名']]);
        await dropFile(page, 'dropped.json', readFileSync(dropped));
        await (await takeQuestion(page, 'questionBox')).answer('yes');
        assert.equal((await takeMessage(page)).title, '完了');
        await sees(() => line(page, 8), '0008 - 落とした名');
        await closePage(page);
    });
});

describe('table import', () => {
    test('a table shows the lines of the dry run first, and いいえ changes nothing', async () => {
        const page = await newPage();
        await openSample(page);
        const table = editedTable('three', [
            [7, 'biography', `${sampleRow(7).biography}の後に書き足した一文`],
            [8, 'birth_year', '1500～1560'], [30, 'name', '表の名'],
        ]);
        const lines = dryRunLines(sample, table);
        assert.equal(lines.length, 3);
        for (const [answer, changed] of [['no', false], ['', false], ['yes', true]]) {
            await page.setInputFiles('#fileTable', table);
            const question = await takeQuestion(page, 'questionBox');
            assert.deepEqual({title: question.title, lines: question.lines, question: question.question},
                             {title: '表の取込', lines, question: '「three.json」を取り込んで、上のとおりに変えますか？'});
            await question.answer(answer);
            if (changed) assert.equal((await takeMessage(page)).title, '完了');
            await sees(() => line(page, 30), changed ? '0030 - 表の名' : `0030 - ${sampleRow(30).name}`);
            await sees(() => marked(page), changed);
        }
        assert.equal(await page.locator('dialog[open]').count(), 0);
        await closePage(page);
    });

    test('a table that would overflow a block is refused before it asks', async () => {
        const page = await newPage();
        await openSample(page, fullArchive());
        await selectLine(page, 20);
        const room = Number((await page.textContent('#frmRetTextCaption')).match(/残り ([\d,]+) バイト/)[1]
            .replace(/,/g, ''));
        const table = join(work, 'overflowing.json');
        writeFileSync(table, JSON.stringify([{...fullRows[20], biography: `${fullRows[20].biography}${'あ'.repeat(400)}`}]));
        await page.setInputFiles('#fileTable', table);
        assert.deepEqual(await takeMessage(page), {
            title: '入力エラー',
            text: `ブロック 1 に入りきりません（65,535 バイトを ${800 - room} バイト超えます）。` +
                'レコード 0000～0049 の列伝を短くしてから入力してください。',
        });
        assert.equal(await page.locator('dialog[open]').count(), 0);
        await sees(() => marked(page), false);
        await closePage(page);
    });

    test('a table exported before an edit shows that it turns the edit back', async () => {
        const page = await newPage();
        await openSample(page);
        const stale = await download(page, () => page.click('#btnTableExportCsv'));
        await takeMessage(page);
        const table = join(work, 'stale.csv');
        writeFileSync(table, stale.bytes);
        await rename(page, 4, '自分の名');
        const renamed = join(work, 'renamed.qdt');
        archiveTool('import', '--no-backup', sample, editedTable('renamed', [[4, 'name', '自分の名']]), renamed);
        const [turnedBack] = dryRunLines(renamed, table);
        await page.setInputFiles('#fileTable', table);
        const question = await takeQuestion(page, 'questionBox');
        assert.deepEqual(question.lines, [`${turnedBack}（開いた後の編集を元に戻します）`]);
        await question.answer('no');
        await sees(() => line(page, 4), '0004 - 自分の名');
        await closePage(page);
    });

    // A patch of a mod: made by torva-archive diff from the sample to the mod, applied to the
    // sample or to the player's own archive, which renamed a record that the mod renames too.
    // The page's archive then is what torva-archive import with the same choice writes.
    const conflictQuestion =
        'パッチ「patch.csv」の変更前と違う値の項目が 1 件あります（上の「アーカイブは」の行）。\n' +
        'はい: その項目はアーカイブの値を残し、ほかを当てます。\nいいえ: その項目もパッチの値にします。\n' +
        'キャンセル: 何も変えません。';
    const patchCases = [
        {what: 'a patch on the archive it was made from is taken in at はい', archive: 'sample',
         box: 'questionBox', answer: 'yes', flags: []},
        {what: 'a patch that meets an edit changes nothing at キャンセル', archive: 'mine',
         box: 'conflictBox', answer: 'cancel'},
        {what: 'a patch that meets an edit changes nothing at Escape', archive: 'mine',
         box: 'conflictBox', answer: ''},
        {what: 'a patch that meets an edit keeps the archive\'s value at はい', archive: 'mine',
         box: 'conflictBox', answer: 'yes', flags: ['--keep-mine']},
        {what: 'a patch that meets an edit takes the patch\'s value at いいえ', archive: 'mine',
         box: 'conflictBox', answer: 'no', flags: ['--take-theirs']},
    ];
    let patch;
    const archives = {sample: () => sample, mine: () => join(work, 'mine.qdt')};
    before(() => {
        const modded = join(work, 'modded.qdt');
        archiveTool('import', '--no-backup', sample, editedTable('mod', [
            [3, 'name', 'パッチの名'], [7, 'biography', `${sampleRow(7).biography}、MOD の一文`],
        ]), modded);
        patch = join(work, 'patch.csv');
        spawnSync(tool, ['diff', sample, modded, patch]);
        archiveTool('import', '--no-backup', sample, editedTable('mine', [[3, 'name', '自分の名']]),
                    archives.mine());
    });
    for (const {what, archive, box, answer, flags} of patchCases) {
        test(what, async () => {
            const page = await newPage();
            await openSample(page, archives[archive]());
            await page.setInputFiles('#fileTable', patch);
            const question = await takeQuestion(page, box);
            assert.deepEqual(question.lines, dryRunLines(archives[archive](), patch));
            if (box === 'conflictBox') assert.equal(question.question, conflictQuestion);
            await question.answer(answer);
            if (!flags) {
                await sees(() => marked(page), false);
                assert.equal(await page.locator('dialog[open]').count(), 0);
            } else {
                assert.equal((await takeMessage(page)).title, '完了');
                const saved = await download(page, () => page.click('#btnSave'));
                await takeMessage(page);
                const expected = join(work, 'patched.qdt');
                archiveTool('import', '--no-backup', ...flags, archives[archive](), patch, expected);
                assert.ok(saved.bytes.equals(readFileSync(expected)), 'the patched archive differs');
            }
            await closePage(page);
        });
    }
});

// The File System Access API as the browser gives it, on one folder of files that the test reads
// back; a file keeps its time until it is written. As in the browser, the prompt for the write
// permission needs the user's click and uses it up, a save dialog needs it too, and a folder
// picked for reading and writing comes with the permission. options: permission, the archive's
// write permission at first ('prompt' or 'granted'); grant, the modder's answer to the prompt;
// backup: 'cancel' when the modder cancels the backup's save dialog; dialogUsesClick, whether
// that dialog uses the click up as well; unwritable, a file that cannot be written.
function standIns(options) {
    const files = new Map();
    const unreadable = new Set();
    let permission = options.permission || 'prompt';
    let click = false;
    for (const type of ['click', 'keydown']) {
        window.addEventListener(type, (event) => {
            if (event.isTrusted) click = true;
        }, true);
    }
    const refusal = (name, kind) => new DOMException(name, kind);
    const useClick = () => {
        if (!click) throw refusal('User activation is required.', 'SecurityError');
        click = false;
    };
    window.torvaWrites = [];
    window.torvaAsked = [];
    const requestPermission = async () => {
        window.torvaAsked.push('permission');
        useClick();
        if (options.grant) permission = 'granted';
        return permission === 'granted' ? 'granted' : 'denied';
    };
    // own: a file of a save dialog, which the page may write without asking.
    const fileHandle = (name, own) => ({
        kind: 'file',
        name,
        getFile: async () => {
            if (!files.has(name)) throw refusal(name, 'NotFoundError');
            if (unreadable.has(name)) throw refusal(name, 'NotReadableError');
            return new File([files.get(name).bytes], name, {lastModified: files.get(name).time});
        },
        queryPermission: async () => (own ? 'granted' : permission),
        requestPermission,
        createWritable: async () => {
            if (!own && permission !== 'granted') throw refusal(name, 'NotAllowedError');
            if (name === options.unwritable) throw refusal(name, 'NoModificationAllowedError');
            const parts = [];
            return {
                write: async (data) => parts.push(data),
                close: async () => {
                    const bytes = new Uint8Array(await new Blob(parts).arrayBuffer());
                    files.set(name, {bytes, time: (files.get(name)?.time ?? 0) + 1000});
                    unreadable.delete(name);
                    window.torvaWrites.push(name);
                },
                abort: async () => {},
            };
        },
    });
    const folder = {
        kind: 'directory',
        name: 'GAME',
        getFileHandle: async (name, {create} = {}) => {
            if (!files.has(name) && !create) throw refusal(name, 'NotFoundError');
            return fileHandle(name, false);
        },
        queryPermission: async () => permission,
        requestPermission,
    };
    window.showOpenFilePicker = async () => [fileHandle('bfile.qdt', false)];
    // A folder dropped, which comes without the write permission: the item of a file named as
    // the folder gives the folder's handle.
    DataTransferItem.prototype.getAsFileSystemHandle = async function () {
        return this.getAsFile()?.name === folder.name ? folder : null;
    };
    window.showDirectoryPicker = async () => {
        useClick();
        permission = 'granted';
        return folder;
    };
    window.showSaveFilePicker = async ({suggestedName}) => {
        window.torvaAsked.push(`dialog ${suggestedName}`);
        if (!click) throw refusal('User activation is required.', 'SecurityError');
        if (options.dialogUsesClick) click = false;
        if (options.backup === 'cancel') throw refusal('', 'AbortError');
        return fileHandle(suggestedName, true);
    };
    window.torvaPut = async (name, base64) => {
        const bytes = new Uint8Array(await (await fetch(`data:;base64,${base64}`)).arrayBuffer());
        files.set(name, {bytes, time: 1000});
    };
    // What other programs do to a file meanwhile.
    window.torvaTouch = (name) => {
        files.get(name).time += 1;
    };
    window.torvaRemove = (name) => files.delete(name);
    window.torvaMakeUnreadable = (name) => unreadable.add(name);
    window.torvaBase64 = (name) => {
        let text = '';
        for (const byte of files.get(name).bytes) text += String.fromCharCode(byte);
        return btoa(text);
    };
}

// A page on the stand-ins, whose folder holds the files given (name and bytes).
async function standInPage(options = {}, files = {'bfile.qdt': readFileSync(sample)}) {
    const page = await newPage(standIns, options);
    for (const [name, bytes] of Object.entries(files))
        await page.evaluate(([n, b]) => window.torvaPut(n, b), [name, Buffer.from(bytes).toString('base64')]);
    return page;
}

// The names written since last asked, in order.
const writes = (page) => page.evaluate(() => window.torvaWrites.splice(0));
const asked = (page) => page.evaluate(() => window.torvaAsked.splice(0));
const fileOf = async (page, name) =>
    Buffer.from(await page.evaluate((n) => window.torvaBase64(n), name), 'base64');

async function openBy(page, button) {
    await page.click(button);
    await page.waitForSelector('#lstName [role=option]');
}

// One 保存: what it says, and what it wrote.
async function saveOnce(page) {
    await page.click('#btnSave');
    return {message: await takeMessage(page), writes: await writes(page), marked: await marked(page)};
}

const done = (text) => ({title: '完了', text});
const refused = (text) => ({title: '処理エラー', text});

describe('saving in place', () => {
    // Each save's outcome in turn after a rename, with the archive opened by its file alone.
    const fileCases = [
        {
            what: 'the backup\'s save dialog comes before the write permission\'s prompt',
            options: {grant: true},
            saves: [
                {message: done(savedInPlace(keptWhereChosen('bfile.qdt.bak'))),
                 writes: ['bfile.qdt.bak', 'bfile.qdt'], marked: false},
                {message: done(savedInPlace()), writes: ['bfile.qdt'], marked: false},
            ],
        },
        {
            what: 'a refused write permission writes nothing and keeps the edits',
            options: {grant: false},
            saves: [{message: refused(writeRefused), writes: [], marked: true}],
        },
        {
            what: 'a cancelled backup writes nothing and keeps the edits',
            options: {grant: true, backup: 'cancel'},
            saves: [{message: refused(backupRefused('bfile.qdt.bak')), writes: [], marked: true}],
        },
        {
            what: 'a prompt left without the click is refused, and the next 保存 keeps the backup chosen',
            options: {grant: true, dialogUsesClick: true},
            saves: [
                {message: refused(writeRefused), writes: [], marked: true},
                {message: done(savedInPlace(keptWhereChosen('bfile.qdt.bak'))),
                 writes: ['bfile.qdt.bak', 'bfile.qdt'], marked: false},
            ],
        },
    ];
    for (const {what, options, saves} of fileCases) {
        test(`through the file: ${what}`, async () => {
            const page = await standInPage(options);
            await openBy(page, '#btnOpen');
            await rename(page, 1, '書き戻し');
            for (const expected of saves) assert.deepEqual(await saveOnce(page), expected);
            if (!(await marked(page))) {
                assert.ok((await fileOf(page, 'bfile.qdt.bak')).equals(readFileSync(sample)));
                assert.ok((await fileOf(page, 'bfile.qdt'))
                    .equals(desktopEdit('in-place', [[1, 'name', '書き戻し']])));
                assert.equal((await asked(page)).filter((each) => each.startsWith('dialog')).length, 1);
            }
            await closePage(page);
        });
    }

    const folderCases = [
        {what: 'without an .orig', orig: null,
         first: ['bfile.qdt.bak', 'bfile.qdt.orig', 'bfile.qdt'],
         kept: '\n同じフォルダーにバックアップを残しました: 「bfile.qdt.bak」、「bfile.qdt.orig」'},
        {what: 'with an .orig, which stays', orig: Buffer.from('older'),
         first: ['bfile.qdt.bak', 'bfile.qdt'],
         kept: '\n同じフォルダーにバックアップを残しました: 「bfile.qdt.bak」'},
    ];
    for (const {what, orig, first, kept} of folderCases) {
        test(`in the game's folder ${what}: the .bak beside the archive once per opening`, async () => {
            const files = {'bfile.qdt': readFileSync(sample)};
            if (orig) files['bfile.qdt.orig'] = orig;
            const page = await standInPage({}, files);
            await openBy(page, '#btnOpenFolder');
            await rename(page, 1, '一度目');
            assert.deepEqual(await saveOnce(page),
                             {message: done(savedInPlace(kept)), writes: first, marked: false});
            await rename(page, 2, '二度目');
            assert.deepEqual(await saveOnce(page),
                             {message: done(savedInPlace()), writes: ['bfile.qdt'], marked: false});
            assert.ok((await fileOf(page, 'bfile.qdt.bak')).equals(readFileSync(sample)));
            assert.ok((await fileOf(page, 'bfile.qdt.orig')).equals(orig || readFileSync(sample)));
            const twice = await fileOf(page, 'bfile.qdt');

            // Opened again, the folder's first save keeps the archive as it was at that opening.
            await openBy(page, '#btnOpenFolder');
            await rename(page, 3, '三度目');
            assert.deepEqual((await saveOnce(page)).writes, ['bfile.qdt.bak', 'bfile.qdt']);
            assert.ok((await fileOf(page, 'bfile.qdt.bak')).equals(twice));
            assert.deepEqual(await asked(page), [], 'the folder\'s permission is asked once, with the folder');
            await closePage(page);
        });
    }

    test('a folder dropped asks for the write permission once, at its first 保存', async () => {
        const page = await standInPage({grant: true});
        await dropFile(page, 'GAME', Buffer.alloc(0));
        await page.waitForSelector('#lstName [role=option]');
        await rename(page, 1, '一度目');
        assert.deepEqual((await saveOnce(page)).writes, ['bfile.qdt.bak', 'bfile.qdt.orig', 'bfile.qdt']);
        await rename(page, 2, '二度目');
        assert.deepEqual((await saveOnce(page)).writes, ['bfile.qdt']);
        assert.deepEqual(await asked(page), ['permission']);
        await closePage(page);
    });

    test('a backup that cannot be written in the folder stops the save before the archive', async () => {
        const page = await standInPage({unwritable: 'bfile.qdt.orig'});
        await openBy(page, '#btnOpenFolder');
        await rename(page, 1, '残らない');
        assert.deepEqual(await saveOnce(page), {
            message: refused(backupRefused('bfile.qdt.orig')), writes: ['bfile.qdt.bak'], marked: true,
        });
        assert.ok((await fileOf(page, 'bfile.qdt')).equals(readFileSync(sample)));
        await closePage(page);
    });

    test('a folder without the archive is refused', async () => {
        const page = await standInPage({}, {});
        await page.click('#btnOpenFolder');
        assert.deepEqual(await takeMessage(page), {
            title: '入力エラー',
            text: 'フォルダー「GAME」に bfile.qdt がありません。ゲームのフォルダーを選んでください。',
        });
        await sees(() => page.isDisabled('#btnSave'), true);
        await closePage(page);
    });

    // A file that is no longer the one opened or last saved is written over only when the modder
    // says so; the question says what became of it.
    const changes = [
        {change: 'torvaTouch',
         text: 'bfile.qdt は読み込んだ後にほかのプログラムで書き換えられています。上書きしますか？'},
        {change: 'torvaRemove',
         text: 'bfile.qdt は読み込んだ後に削除されたか、別の場所に移されています。保存して作り直しますか？'},
        {change: 'torvaMakeUnreadable',
         text: 'bfile.qdt を読めないため、読み込んだ後に書き換えられたかどうかを確かめられません。上書きしますか？'},
    ];
    for (const {change, text} of changes) {
        test(`the question before a save over a file changed by ${change}`, async () => {
            const page = await standInPage({permission: 'granted'});
            await openBy(page, '#btnOpen');
            await rename(page, 1, '一度目');
            await saveOnce(page);
            await asked(page);
            await page.evaluate((name) => window[name]('bfile.qdt'), change);
            await rename(page, 2, '上書き');
            const question = page.locator('#questionBox[open]');
            for (const [answer, wrote] of [['no', []], ['yes', ['bfile.qdt']]]) {
                await page.click('#btnSave');
                await question.waitFor();
                assert.equal(await question.locator('.title').textContent(), '保存の確認');
                assert.equal(await question.locator('.prompt').textContent(), text);
                await question.locator(`button[value=${answer}]`).click();
                if (wrote.length) assert.deepEqual(await takeMessage(page), done(savedInPlace()));
                assert.deepEqual(await writes(page), wrote);
                await sees(() => marked(page), !wrote.length);
            }
            await closePage(page);
        });
    }

    test('a file removed before the first save is made again without a backup\'s dialog', async () => {
        const page = await standInPage({permission: 'granted'});
        await openBy(page, '#btnOpen');
        await page.evaluate(() => window.torvaRemove('bfile.qdt'));
        await rename(page, 1, '作り直し');
        await page.click('#btnSave');
        await page.locator('#questionBox[open] button[value=yes]').click();
        assert.deepEqual(await takeMessage(page), done(savedInPlace()));
        assert.deepEqual(await writes(page), ['bfile.qdt']);
        assert.deepEqual(await asked(page), []);
        await closePage(page);
    });
});

describe('unsaved edits', () => {
    const exitQuestion = {title: '未保存の変更', text: '変更が保存されていません。保存してから終了しますか？'};
    const openQuestion =
        {title: '未保存の変更', text: '変更が保存されていません。保存してから別のアーカイブを開きますか？'};
    const leave = {
        exit: (page) => page.click('#btnExit'),
        open: (page) => page.setInputFiles('#fileArchive', small),
        drop: (page) => dropFile(page, 'bfile.qdt', readFileSync(small)),
    };
    // What the page shows afterwards: the archive closed, the small one opened, or the sample
    // still open with its edit.
    const shows = {
        closed: async (page) => (await page.$('#lstName [role=option]')) === null &&
            (await page.isDisabled('#btnExit')),
        other: async (page) => (await lineCount(page)) === 50 && !(await marked(page)),
        same: async (page) => (await lineCount(page)) === 10000 && (await line(page, 4)) === '0004 - 残す名',
    };
    // question: what it asks, none when nothing is unsaved; key or button: what answers it;
    // saved: 保存 first by download, or the message of the save that failed.
    const cases = [
        {what: '終了 without edits closes at once', edit: false, act: 'exit', after: 'closed'},
        {what: 'opening without edits opens at once', edit: false, act: 'open', after: 'other'},
        {what: '終了 and キャンセル stays', act: 'exit', question: exitQuestion, button: 'cancel', after: 'same'},
        {what: '終了 and Escape stays', act: 'exit', question: exitQuestion, key: 'Escape', after: 'same'},
        {what: '終了 and いいえ closes', act: 'exit', question: exitQuestion, button: 'no', after: 'closed'},
        {what: '終了 and Return saves, then closes', act: 'exit', question: exitQuestion, key: 'Enter',
         saved: 'download', after: 'closed'},
        {what: '終了 and はい stays when the save fails', act: 'exit', question: exitQuestion, button: 'yes',
         standIns: {grant: false}, saved: refused(writeRefused), after: 'same'},
        {what: 'opening and いいえ opens the other', act: 'open', question: openQuestion, button: 'no', after: 'other'},
        {what: 'opening and キャンセル stays', act: 'open', question: openQuestion, button: 'cancel', after: 'same'},
        {what: 'dropping and いいえ opens the other', act: 'drop', question: openQuestion, button: 'no', after: 'other'},
        {what: 'dropping and キャンセル stays', act: 'drop', question: openQuestion, button: 'cancel', after: 'same'},
    ];
    for (const {what, edit = true, act, question, key, button, standIns: options, saved, after} of cases) {
        test(what, async () => {
            const page = options ? await standInPage(options) : await newPage();
            if (options) await openBy(page, '#btnOpen');
            else await openSample(page);
            if (edit) await rename(page, 4, '残す名');
            await leave[act](page);
            if (question) {
                const box = page.locator('#choiceBox[open]');
                await box.waitFor();
                assert.deepEqual({title: await box.locator('.title').textContent(),
                                  text: await box.locator('.prompt').textContent()}, question);
                const reply = key ? () => page.keyboard.press(key)
                    : () => box.locator(`button[value=${button}]`).click();
                if (saved === 'download') {
                    const file = await download(page, reply);
                    assert.equal(file.name, 'bfile.qdt');
                    assert.deepEqual(await takeMessage(page), done(savedAsDownload));
                } else {
                    await reply();
                    if (saved) assert.deepEqual(await takeMessage(page), saved);
                }
            }
            await sees(() => shows[after](page), true);
            assert.equal(await page.locator('dialog[open]').count(), 0);
            await closePage(page);
        });
    }
});

describe('random input', () => {
    // Keys, clicks and text from a fixed seed, as a person who presses anything would; the boxes,
    // the manual and the file choosers take them as they come.
    test('1000 random keys, clicks and texts raise no error and leave whole blocks', async () => {
        const page = await newPage();
        page.on('filechooser', (chooser) => chooser.setFiles(small).catch(() => {}));
        page.on('download', (file) => file.cancel().catch(() => {}));
        await openSample(page, small);
        let seed = 31;
        const next = (n) => {
            seed = (seed * 1103515245 + 12345) % 2147483648;
            return Math.floor(seed / 65536) % n;
        };
        const keys = ['Tab', 'Shift+Tab', 'Enter', 'Escape', ' ', 'F1', 'F2', 'F3', 'Control+z',
                      'Control+y', 'Control+s', 'Control+a', 'Control+v', 'Control+f', 'ArrowUp',
                      'ArrowDown', 'PageDown', 'Home', 'End', 'Delete', 'Backspace', 'a', '1',
                      'Control+Shift+F', 'Control+Shift+I'];
        const texts = ['ｱ', '漢字', '1600', '～', '😀', '\n'];
        const area = await page.locator('#page').boundingBox();
        for (let step = 0; step < 1000; ++step) {
            const kind = next(10);
            if (kind < 6) await page.keyboard.press(keys[next(keys.length)]);
            else if (kind < 9)
                await page.mouse.click(area.x + next(area.width), area.y + next(area.height),
                                       {clickCount: kind === 8 ? 2 : 1});
            else await page.keyboard.insertText(texts[next(texts.length)]);
        }
        assert.deepEqual(page.errors, []);
        if (await page.$('#lstName [role=option]')) assert.equal((await lineCount(page)) % 50, 0);
        await closePage(page);
    });
});
