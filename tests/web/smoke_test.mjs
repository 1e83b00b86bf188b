// The page in headless Chromium on a phone-sized touch screen (390 x 844,
// an Android browser): what the first scene needs, and the whole game, stay
// within their budgets; it reaches the title, and the title is not blank; a
// tap on New game opens the room; a save followed by a reload and Continue
// restores the flags; each view shows its picture as it arrives; links open
// in a new tab; with the network off a reload plays from the service
// worker's files; Chromium can install the page; the share button hands the
// picture to the browser's share sheet, or offers it as a download where
// there is none; the browser's language picks the texts; the back button
// opens the quit dialog, whose "yes" leaves the page.
//
//   node --test tests/web/smoke_test.mjs     (tests/web/run sets it up)
// KELO_PAGE names the built page (build-web/page), KELO_SHOTS where the
// screenshots go (build-web/shots).
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, before, test } from 'node:test';
import puppeteer from 'puppeteer-core';

import { pagePoint, sceneLayout } from './scene_layout.mjs';

const root = resolve(import.meta.dirname, '../..');
const pageFolder = resolve(process.env.KELO_PAGE || join(root, 'build-web/page'));
const shots = resolve(process.env.KELO_SHOTS || join(root, 'build-web/shots'));
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const android = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
  'Chrome/156.0.0.0 Mobile Safari/537.36';
const title = sceneLayout(join(root, 'scenes'), 'kelotitle');
const room = sceneLayout(join(root, 'scenes'), 'keloroom1');
// The close button of the simulated interstitial, and two buttons of the game's share sheet.
const adClose = { x: 380, y: 820 };
const sheetOpen = { x: -330, y: -560 };
const sheetClose = { x: 330, y: -560 };

let server;
let browser;
let page;
let address;
let profile;
const lines = [];
let englishTitle;

function chromium() {
  if (process.env.KELO_CHROMIUM) return process.env.KELO_CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
}

function startServer() {
  return new Promise((resolvePromise, reject) => {
    server = spawn('/usr/bin/python3', [join(root, 'web/serve.py'), pageFolder, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`the page server stopped (${code})`)));
    server.stdout.setEncoding('utf8');
    server.stdout.on('data', (text) => {
      const found = text.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (found) resolvePromise(found[0]);
    });
  });
}

// The game's trace (?trace) comes as console lines "t=SECONDS KIND DETAILS".
function waitForLine(pattern, from, seconds = 30) {
  const deadline = Date.now() + seconds * 1000;
  return new Promise((resolvePromise, reject) => {
    const look = () => {
      const index = lines.findIndex((line, i) => i >= from && pattern.test(line));
      if (index >= 0) return resolvePromise(index);
      if (Date.now() > deadline) return reject(new Error(`no console line ${pattern} in ${seconds} s; the last ones:\n${lines.slice(-15).join('\n')}`));
      setTimeout(look, 20);
    };
    look();
  });
}

// A finger on the object at `path`; `shown` names the window it sits in,
// which the game has moved from its place in the file to the screen's centre.
async function tap(layout, path, shown) {
  const place = layout.get(path);
  assert.ok(place, `no ${path} in the scene files`);
  const origin = shown ? layout.get(shown) : { x: 0, y: 0 };
  const point = pagePoint({ x: place.x - origin.x, y: place.y - origin.y }, phone.width, phone.height);
  await page.touchscreen.tap(point.x, point.y);
}

const pause = (ms) => new Promise((r) => setTimeout(r, ms));
// A slide (0.8 s) or a fade (1 s) of the game, with room for a slow machine.
const settle = () => pause(1800);

// The colours of a screenshot, one in every 97 pixels, within a box of the
// canvas ({x, y, w, h}, canvas units) or all of it: decoded in the page
// itself, so no picture library is needed.
async function colours(png, box) {
  const corner = box ? pagePoint({ x: box.x - box.w / 2, y: box.y + box.h / 2 }, phone.width, phone.height) : null;
  const scale = Math.min(phone.width / 1080, phone.height / 1920) * phone.deviceScaleFactor;
  const area = box ? [corner.x * phone.deviceScaleFactor, corner.y * phone.deviceScaleFactor, box.w * scale, box.h * scale] : null;
  return page.evaluate(async (data, rect) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const [x, y, w, h] = rect ? rect.map(Math.round) : [0, 0, image.width, image.height];
    const pixels = context.getImageData(x, y, w, h).data;
    const seen = [];
    for (let i = 0; i < pixels.length; i += 4 * 97) seen.push((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    return seen;
  }, Buffer.from(png).toString('base64'), area);
}

async function screenshot(name) {
  const file = join(shots, name);
  const png = await page.screenshot({ path: file });
  console.log(`screenshot: ${file}`);
  return png;
}

before(async () => {
  mkdirSync(shots, { recursive: true });
  address = await startServer();
  profile = mkdtempSync(join(tmpdir(), 'kelo-chromium-'));
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
  // Chromium runs no sandbox as root; everyone else keeps it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  browser = await puppeteer.launch({ executablePath: chromium(), headless: true, args });
  page = await phonePage({ webShare: true });
});

// A tab of the phone. No page of the outside world opens in the test: links
// are noted instead. With webShare, the browser has a share sheet for files
// that notes what it was given; without, it has none (as here on Linux).
async function phonePage({ webShare = false, languages = ['en-US', 'en'] } = {}) {
  const tab = await browser.newPage();
  await tab.setUserAgent(android);
  await tab.setViewport(phone);
  await tab.evaluateOnNewDocument((shares, langs) => {
    window.keloOpened = [];
    window.open = (url, target, features) => {
      window.keloOpened.push({ url, target, features });
      return null;
    };
    Object.defineProperty(navigator, 'languages', { get: () => langs });
    window.keloShared = [];
    navigator.canShare = shares ? (data) => Array.isArray(data.files) && data.files.length > 0 : undefined;
    navigator.share = shares ? async ({ files, title, text }) => {
      window.keloShared.push({ title, text, files: files.map(({ name, type, size }) => ({ name, type, size })) });
    } : undefined;
  }, webShare, languages);
  tab.on('console', (message) => lines.push(message.text()));
  tab.on('pageerror', (error) => lines.push(`page error: ${error.message}`));
  return tab;
}

after(async () => {
  await browser?.close();
  server?.kill();
  if (profile) rmSync(profile, { recursive: true, force: true });
});

// Each file as the server sends it to Chromium, which takes brotli: its .br
// copy where it has one (web/pack_page.py), else as it is.
function sentSize(path) {
  return existsSync(path + '.br') ? statSync(path + '.br').size : statSync(path).size;
}

function sentFiles(folder) {
  let sum = 0;
  for (const name of readdirSync(folder)) {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) sum += sentFiles(path);
    else if (!/\.(br|gz)$/.test(name)) sum += sentSize(path);
  }
  return sum;
}

// The whole game's budget keeps it from growing back; its pictures and music
// are most of it.
test('the first scene needs at most 1.5 MB, and the whole game at most 6 MB', () => {
  const html = readFileSync(join(pageFolder, 'index.html'), 'utf8');
  const files = JSON.parse(html.match(/<script id="catalogue" type="application\/json">(.*?)<\/script>/s)[1]);
  const page = html.match(/<script src="(page\.[0-9a-f]+\.js)">/)[1];
  const first = ['index.html', page, files.program, files.wasm.url, files.parts[0].url]
    .reduce((sum, name) => sum + sentSize(join(pageFolder, name)), 0);
  const whole = sentFiles(pageFolder);
  console.log(`download: the first scene ${first} bytes, the whole game ${whole} (brotli)`);
  assert.ok(first <= 1.5e6, `${first} bytes before the first scene`);
  assert.ok(whole <= 6e6, `${whole} bytes in all`);
});

// The page's start: the boot screens show the simulated opening ad, which
// a finger closes (the first tap, which starts the sound), then the title.
test('the page reaches the title, and the title is not blank', async () => {
  const started = Date.now();
  await page.goto(`${address}?trace`);
  await waitForLine(/ scene boot$/, 0, 60);
  console.log(`time to the first scene: ${((Date.now() - started) / 1000).toFixed(2)} s`);
  await waitForLine(/ ad show interstitial /, 0);
  await pause(300);
  await screenshot('opening-ad.png');
  await page.touchscreen.tap(...Object.values(pagePoint(adClose, phone.width, phone.height)));
  await waitForLine(/ ad close interstitial /, 0);
  // Browsers play no sound before a tap; the first one starts it.
  await page.waitForFunction(() => Module.SDL2?.audioContext?.state === 'running', { timeout: 3000 });
  await waitForLine(/ scene kelotitle$/, 0);
  console.log(`time to title: ${((Date.now() - started) / 1000).toFixed(2)} s`);
  await waitForLine(/ hide Canvas\/Cover$/, 0);  // the title's cover goes after 6 s
  await pause(300);
  englishTitle = await screenshot('title.png');
  assert.ok(new Set(await colours(englishTitle)).size > 4, 'the title screenshot is blank');
  // At scale 3 the screen has more pixels than the game's canvas needs: the
  // drawing buffer holds the letterboxed 1080 x 1920 canvas at one to one.
  const buffer = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  const fit = Math.min(buffer[0] / 1080, buffer[1] / 1920);
  assert.ok(Math.abs(fit - 1) < 0.01, `a drawing buffer of ${buffer.join(' x ')}`);
});

test('a tap on New game opens the room with the story on screen', async () => {
  const from = lines.length;
  await tap(title, 'Canvas/NewGame');
  await waitForLine(/ op Title\/MovesTitleKelo\.NewScene$/, from);
  await waitForLine(/ scene keloroom1$/, from);
  await waitForLine(/ pos Canvas\/Story 0 0 0$/, from);
  await settle();
  await screenshot('room.png');
});

// Without ads (fill=0) no banner lies over the menu button.
test('a save survives a reload, and Continue restores its flags', async () => {
  let from = lines.length;
  await page.goto(`${address}?trace&ads=fill=0`);
  await waitForLine(/ scene kelotitle$/, from, 60);
  await waitForLine(/ hide Canvas\/Cover$/, from);
  await tap(title, 'Canvas/NewGame');
  await waitForLine(/ pos Canvas\/Story 0 0 0$/, from);
  await settle();
  await tap(room, 'Canvas/Story/Close', 'Canvas/Story');
  await waitForLine(/ flags \+147$/, from);
  await tap(room, 'Canvas/Howto/Close', 'Canvas/Howto');
  await waitForLine(/ flags \+148$/, from);
  await settle();
  await openMenu();
  from = lines.length;
  await tap(room, 'Canvas/Menu/Save', 'Canvas/Menu');
  await waitForLine(/ show Canvas\/Menu\/Saved$/, from);
  await screenshot('saved.png');

  // At once, as a player might: the save must already be on its way to IndexedDB.
  from = lines.length;
  await page.reload();
  await waitForLine(/ scene kelotitle$/, from, 60);
  await waitForLine(/ hide Canvas\/Cover$/, from);
  const continued = lines.length;
  await tap(title, 'Canvas/Continue');
  const loaded = await waitForLine(/ op Title\/MovesTitleKelo\.LoadScene$/, continued);
  await waitForLine(/ flags \+147 \+148$/, loaded);
  const opened = await waitForLine(/ scene keloroom1$/, continued);
  await settle();
  assert.ok(!lines.slice(opened).some((line) => / pos Canvas\/(Story|Howto) 0 0 0$/.test(line)),
    'the story or the how-to-play window came back after Continue');
  await screenshot('continued.png');
});

async function openMenu() {
  const from = lines.length;
  await tap(room, 'Canvas/MenuButton');
  await waitForLine(/ op Canvas\/Windows\/MovesWindowKelo\.MenuOpen$/, from);
  await settle();
}

// Each view's picture comes on its own (fetched once a tap can lead there),
// and shows once it is in the game's files.
test('walking the room, each view shows its own picture', async () => {
  const seen = new Set();
  for (let step = 0; step < 3; ++step) {
    const from = lines.length;
    await page.touchscreen.tap(...Object.values(pagePoint(room.get('Canvas/PanelRooms/View001/Right'), phone.width, phone.height)));
    const at = await waitForLine(/ pos Canvas\/PanelRooms -?\d+ /, from);
    const x = Number(lines[at].split(' pos Canvas/PanelRooms ')[1].split(' ')[0]);
    const view = `View${String(Math.round(-x / 2500) + 1).padStart(3, '0')}`;
    const picture = '/assets/' + room.get(`Canvas/PanelRooms/${view}`).picture.replace(/\.png$/, '.webp');
    await page.waitForFunction((path) => FS.analyzePath(path).exists, { timeout: 10000 }, picture);
    await settle();
    const shot = await screenshot(`walk-${step}.png`);
    const middle = await colours(shot, { x: 0, y: 0, w: 600, h: 600 });
    assert.ok(new Set(middle).size > 4, `${view} shows no picture`);
    seen.add(middle.join());
  }
  assert.equal(seen.size, 3, 'two views looked the same');
  assert.ok(!lines.some((line) => /cannot be (loaded|fetched)/.test(line)), 'a picture was missing');
});

test("the menu's share hands the picture to the browser's share sheet", async () => {
  await openMenu();
  const from = lines.length;
  await tap(room, 'Canvas/Menu/Share', 'Canvas/Menu');
  await waitForLine(/ share /, from);
  const [shared] = await page.evaluate(() => window.keloShared);
  assert.equal(shared?.title, 'Share');
  assert.match(shared.text, /^https:\/\//);
  assert.equal(shared.files[0].name, 'shared img.png');
  assert.equal(shared.files[0].type, 'image/png');
  assert.ok(shared.files[0].size > 1000, `the picture has ${shared.files[0].size} bytes`);
});

test('a link opens in a new tab of its own', async () => {
  const from = lines.length;
  await page.goto(`${address}?trace&ads=fill=0`);
  await waitForLine(/ hide Canvas\/Cover$/, from, 60);
  await tap(title, 'Canvas/Twitter');
  await waitForLine(/ op Title\/MovesTitleKelo\.FollowTwitter$/, from);
  const [opened] = await page.evaluate(() => window.keloOpened);
  assert.match(opened?.url ?? '', /^https:\/\/[^/]/);
  assert.equal(opened.target, '_blank');
  assert.equal(opened.features, 'noopener');
});

// The second visit: the service worker keeps the game's parts as the first
// one fetches them, and every picture after them.
test('with the network off, a reload reaches the title and plays on', async () => {
  const files = await page.evaluate(() => JSON.parse(document.getElementById('catalogue').textContent));
  await page.waitForFunction(async (pictures) => {
    if (!navigator.serviceWorker.controller) return false;
    const [name] = await caches.keys();
    return name !== undefined && (await (await caches.open(name)).keys()).length > pictures;
  }, { timeout: 60000, polling: 250 }, new Set(Object.values(files.late).map(([url]) => url)).size);  // views drawn alike share a file
  await page.setOfflineMode(true);
  try {
    const from = lines.length;
    await page.reload();
    await waitForLine(/ hide Canvas\/Cover$/, from, 60);
    await tap(title, 'Canvas/Continue');
    await waitForLine(/ scene keloroom1$/, from);
    await settle();
    const shot = await screenshot('offline-room.png');
    assert.ok(new Set(await colours(shot)).size > 4, 'the room is blank');
    assert.ok(!lines.slice(from).some((line) => /cannot be (loaded|fetched)/.test(line)), 'a file was missing');
  } finally {
    await page.setOfflineMode(false);
  }
});

test('Chromium finds nothing that keeps the page off the home screen', async () => {
  const session = await page.createCDPSession();
  const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const { errors } = await session.send('Page.getAppManifest');
  assert.deepEqual(errors, []);
  await session.detach();
});

// A new tab of the same browser: the save of the tests above is there.
test('a Japanese browser gets the Japanese texts; without a share sheet the picture is a download', async () => {
  page = await phonePage({ languages: ['ja-JP', 'ja'] });
  let from = lines.length;
  await page.goto(`${address}?trace&ads=fill=0`);
  await waitForLine(/ hide Canvas\/Cover$/, from, 60);
  await pause(300);
  const heading = { ...title.get('Canvas/Title'), w: 1000, h: 200 };
  assert.notDeepEqual(await colours(await screenshot('title-ja.png'), heading), await colours(englishTitle, heading),
    'the title reads as in English');
  await tap(title, 'Canvas/Continue');
  await waitForLine(/ scene keloroom1$/, from);
  await settle();
  await openMenu();

  const downloads = mkdtempSync(join(tmpdir(), 'kelo-downloads-'));
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  from = lines.length;
  await tap(room, 'Canvas/Menu/Share', 'Canvas/Menu');
  await waitForLine(/ sheet open$/, from);
  await pause(300);
  await screenshot('share-sheet.png');
  await page.touchscreen.tap(...Object.values(pagePoint(sheetOpen, phone.width, phone.height)));
  await waitForLine(/ sheet open file$/, from);
  const file = join(downloads, 'shared img.png');
  for (let i = 0; i < 50 && !existsSync(file); ++i) await pause(100);
  assert.ok(existsSync(file), 'no "shared img.png" was downloaded');
  assert.deepEqual([...readFileSync(file).subarray(1, 4)], [...Buffer.from('PNG')]);
  rmSync(downloads, { recursive: true, force: true });
  await page.touchscreen.tap(...Object.values(pagePoint(sheetClose, phone.width, phone.height)));
  await waitForLine(/ sheet close$/, from);
});

test("the browser's back button opens the quit dialog on Android, and yes leaves the page", async () => {
  const from = lines.length;
  await settle();  // the menu's slide out, begun by the share
  await page.goBack();
  await waitForLine(/ pos Canvas\/QuitDialog 0 0 0$/, from);
  await pause(200);
  assert.equal(new URL(page.url()).origin, new URL(address).origin, 'back left the page');
  await screenshot('quit-dialog.png');
  await tap(room, 'Canvas/QuitDialog/Yes', 'Canvas/QuitDialog');
  await waitForLine(/ op Canvas\/Windows\/Daiarogu\.PushYes$/, from);
  await page.waitForFunction(() => location.href === 'about:blank', { timeout: 5000 });
});
