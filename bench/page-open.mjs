// The browser edition's opening, timed in headless Chromium on fresh pages: from the start of
// the page's load until its module is ready, and from the archive given to the file input until
// its whole list has been painted; each the median of ROUNDS rounds (15 unless given), in
// milliseconds, as one line of JSON. The page's own clock takes the times, so that the driver's
// round trips are not counted.
//   node bench/page-open.mjs build/web/torva.html bfile.qdt [ROUNDS]
import {resolve} from 'node:path';
import {pathToFileURL} from 'node:url';

import {launchBrowser} from '../web/e2e/browser.mjs';

const [pagePath, archive, roundsText] = process.argv.slice(2);
if (!pagePath || !archive) {
    console.error('usage: node bench/page-open.mjs PAGE ARCHIVE [ROUNDS]');
    process.exit(2);
}
const rounds = Number(roundsText || 15);
const warmUps = 2;

// Runs in the page before its own script: notes when the open button comes alive, when the
// archive's file is chosen, and the first moment after the frame that shows the filled list.
function watchTimes() {
    const times = {};
    window.openTimes = times;
    new MutationObserver((changes, observer) => {
        const button = document.getElementById('btnOpen');
        if (button && !button.disabled && times.ready === undefined) {
            times.ready = performance.now();
            observer.disconnect();
        }
    }).observe(document, {attributes: true, subtree: true});
    document.addEventListener('change', (event) => {
        if (event.target.id === 'fileArchive') times.chosen = performance.now();
    }, true);
    document.addEventListener('DOMContentLoaded', () => {
        new MutationObserver((changes, observer) => {
            observer.disconnect();
            requestAnimationFrame(() => setTimeout(() => {
                times.lines = Number(
                    document.querySelector('#lstName [role=option]').getAttribute('aria-setsize'));
                times.painted = performance.now();
            }));
        }).observe(document.getElementById('lstName'), {childList: true, subtree: true});
    });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const browser = await launchBrowser();
const ready = [];
const opened = [];
let lines = 0;
for (let round = 0; round < warmUps + rounds; ++round) {
    const page = await browser.newPage();
    await page.addInitScript(watchTimes);
    await page.goto(pathToFileURL(resolve(pagePath)).href);
    await page.waitForSelector('#btnOpen:enabled');
    await page.setInputFiles('#fileArchive', resolve(archive));
    await page.waitForFunction(() => window.openTimes.painted !== undefined);
    const times = await page.evaluate(() => window.openTimes);
    await page.close();
    lines = times.lines;
    if (round < warmUps) continue;
    ready.push(times.ready);
    opened.push(times.painted - times.chosen);
}
await browser.close();
console.log(JSON.stringify({lines, ready: median(ready), opened: median(opened),
                            total: median(ready.map((r, k) => r + opened[k]))}));
