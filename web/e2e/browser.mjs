// The system's Chromium, headless, driven through playwright-core, which never downloads a
// browser of its own: TORVA_CHROMIUM names the browser, else chromium on PATH.
import {execFileSync} from 'node:child_process';
import {chromium} from 'playwright-core';

function chromiumPath() {
    if (process.env.TORVA_CHROMIUM) return process.env.TORVA_CHROMIUM;
    for (const name of ['chromium', 'chromium-browser']) {
        try {
            return execFileSync('which', [name], {encoding: 'utf8'}).trim();
        } catch {
            // not on PATH under this name
        }
    }
    throw new Error('chromium not found: install it (tools/install-deps) or set TORVA_CHROMIUM');
}

// Without these the browser keeps trying to reach the network, which a closed machine refuses.
const quietArguments = [
    '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync',
];

export function launchBrowser() {
    return chromium.launch({executablePath: chromiumPath(), headless: true, args: quietArguments});
}
