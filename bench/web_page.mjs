// The measures of bench/web: node bench/web_page.mjs PAGE_DIR RUNS
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, rmSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

import { pagePoint, sceneLayout } from '../tests/web/scene_layout.mjs';

const root = resolve(import.meta.dirname, '..');
const puppeteer = createRequire(join(root, 'tests/web/package.json'))('puppeteer-core');
const [pageFolder, runsText] = process.argv.slice(2);
const runs = Number(runsText);
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const android = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
  'Chrome/156.0.0.0 Mobile Safari/537.36';
// DevTools' slow mobile preset.
const slow = { offline: false, latency: 562.5, downloadThroughput: 1.44e6 / 8, uploadThroughput: 675e3 / 8 };
const title = sceneLayout(join(root, 'scenes'), 'kelotitle');
const room = sceneLayout(join(root, 'scenes'), 'keloroom1');
// The views lie 2500 apart on their panel, View001 first; each shows its own picture.
const viewCount = [...room.keys()].filter((path) => /^Canvas\/PanelRooms\/View\d+$/.test(path)).length;
const viewPicture = (index) => room.get(`Canvas/PanelRooms/View${String(index + 1).padStart(3, '0')}`).picture;
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

function startServer() {
  return new Promise((resolvePromise, reject) => {
    const server = spawn('/usr/bin/python3', [join(root, 'web/serve.py'), pageFolder, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.on('error', reject);
    server.stdout.setEncoding('utf8');
    server.stdout.on('data', (text) => {
      const found = text.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (found) resolvePromise({ server, address: found[0] });
    });
  });
}

function chromium() {
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
}

// One browser profile: a cold visit, then warm ones from the worker's files.
class Visit {
  static async browser(profile) {
    const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    return puppeteer.launch({ executablePath: chromium(), headless: true, args });
  }

  constructor(browser, address, throttled) {
    this.browser = browser;
    this.address = address;
    this.throttled = throttled;
  }

  async open({ offline = false } = {}) {
    this.lines = [];
    this.bytes = new Map();  // request -> bytes received so far
    this.tab = await this.browser.newPage();
    await this.tab.setUserAgent(android);
    await this.tab.setViewport(phone);
    this.tab.on('console', (message) => this.lines.push({ at: Date.now(), text: message.text() }));
    const session = await this.tab.createCDPSession();
    await session.send('Network.enable');
    session.on('Network.dataReceived', (e) => this.bytes.set(e.requestId, (this.bytes.get(e.requestId) || 0) + e.encodedDataLength));
    session.on('Network.loadingFinished', (e) => this.bytes.set(e.requestId, Math.max(this.bytes.get(e.requestId) || 0, e.encodedDataLength)));
    if (offline) await session.send('Network.emulateNetworkConditions', { ...slow, offline: true });
    else if (this.throttled) await session.send('Network.emulateNetworkConditions', slow);
    await session.send('Emulation.setCPUThrottlingRate', { rate: this.throttled ? 4 : 1 });
    this.session = session;
  }

  received() {
    let sum = 0;
    for (const n of this.bytes.values()) sum += n;
    return sum;
  }

  waitFor(pattern, seconds = 180, from = 0) {
    const deadline = Date.now() + seconds * 1000;
    return new Promise((resolvePromise, reject) => {
      const look = () => {
        const line = this.lines.slice(from).find((l) => pattern.test(l.text));
        if (line) return resolvePromise(line.at);
        if (Date.now() > deadline) return reject(new Error(`no console line ${pattern} in ${seconds} s`));
        setTimeout(look, 10);
      };
      look();
    });
  }

  async tap(layout, path, shown) {
    const place = layout.get(path);
    const origin = shown ? layout.get(shown) : { x: 0, y: 0 };
    const point = pagePoint({ x: place.x - origin.x, y: place.y - origin.y }, phone.width, phone.height);
    await this.tab.touchscreen.tap(point.x, point.y);
  }

  // To the title: seconds and bytes to the first scene and to the title.
  async start() {
    const started = Date.now();
    await this.tab.goto(`${this.address}?trace&ads=fill=0`, { waitUntil: 'domcontentloaded' });
    const first = await this.waitFor(/ scene boot$/);
    const firstBytes = this.received();
    const shown = await this.waitFor(/ scene kelotitle$/);
    return { first: (first - started) / 1000, firstBytes, title: (shown - started) / 1000, titleBytes: this.received() };
  }

  // The page notes, for the tap on the view that play() measures, when the
  // touch came (the event's time) and when the game's frame that draws the
  // view's picture ended: the game asks Module.keloComing for a picture on
  // each frame that draws it while it is on its way, and decodes and draws
  // it in the first frame where the answer is no. With `hold`, the page's
  // fetches of the views' pictures, but the first view's, wait for that
  // touch, as if none had come yet; the page itself holds them, so that they
  // then go out as the game's own would, at the moment of the tap.
  async watchTap(hold) {
    const firstView = viewPicture(0).replace(/^pictures\//, '').replace(/\.png$/, '.');
    await this.tab.evaluateOnNewDocument((first, hold) => {
      const fetchNow = window.fetch;
      let release;
      const released = hold ? new Promise((resolve) => { release = resolve; }) : null;
      if (hold) {
        window.fetch = (url, options) => (/(^|\/)pictures\/view/.test(String(url)) && !String(url).includes(first)
          ? released.then(() => fetchNow(url, options)) : fetchNow(url, options));
      }
      window.keloTap = { armed: false, at: null, drawn: {}, firstFrame: null };
      document.addEventListener('touchstart', (event) => {
        if (!keloTap.armed) return;
        keloTap.armed = false;
        keloTap.at = event.timeStamp;
        // The end of the first frame after the touch, which handles it.
        requestAnimationFrame(() => queueMicrotask(() => { keloTap.firstFrame = performance.now(); }));
        if (release) release();
      }, true);
      const watch = () => {
        if (!window.Module || !Module.keloComing) return setTimeout(watch, 5);
        const coming = Module.keloComing;
        Module.keloComing = (path) => {
          const answer = coming(path);
          if (!answer && keloTap.at !== null && !(path in keloTap.drawn)) {
            // The rest of this frame decodes and draws it; the microtask runs once the frame has ended.
            queueMicrotask(() => { keloTap.drawn[path] = performance.now(); });
          }
          return answer;
        };
      };
      watch();
    }, firstView, hold);
  }

  // Into the room, then a tap on the first view's right arrow: the time from
  // the touch to the end of the frame that draws the picture of the view it
  // leads to (not the faint box drawn while it is on its way); then the frame
  // times of the menu's slide (0.8 s).
  async play() {
    await this.waitFor(/ hide Canvas\/Cover$/);
    await this.tap(title, 'Canvas/NewGame');
    await this.waitFor(/ pos Canvas\/Story 0 0 0$/);
    await pause(1800);
    await this.tap(room, 'Canvas/Story/Close', 'Canvas/Story');
    await this.waitFor(/ flags \+147$/);
    await this.tap(room, 'Canvas/Howto/Close', 'Canvas/Howto');
    await this.waitFor(/ flags \+148$/);
    await pause(1800);
    const pictures = [...Array(viewCount).keys()].map((i) => '/assets/' + viewPicture(i).replace(/\.png$/, '.webp'));
    let from = this.lines.length;
    await this.tab.evaluate(() => { keloTap.armed = true; });
    await this.tap(room, 'Canvas/PanelRooms/View001/Right');
    await this.waitFor(/ pos Canvas\/PanelRooms -?\d+ /, 60, from);
    const line = this.lines.slice(from).find((l) => / pos Canvas\/PanelRooms /.test(l.text)).text;
    const x = Number(line.split(' pos Canvas/PanelRooms ')[1].split(' ')[0]);
    const picture = pictures[Math.round(-x / 2500)];
    // A picture decoded before the tap is drawn by the first frame after it.
    await this.tab.waitForFunction((path) => path in keloTap.drawn || FS.analyzePath(path).exists, { timeout: 60000 }, picture);
    await pause(500);
    const tapToPicture = await this.tab.evaluate((path) => (path in keloTap.drawn ? keloTap.drawn[path] : keloTap.firstFrame) - keloTap.at, picture);
    await pause(1000);

    from = this.lines.length;
    const menuTapped = await this.tab.evaluate(() => {
      window.keloFrames = [];
      const note = (t) => { window.keloFrames.push(t); requestAnimationFrame(note); };
      requestAnimationFrame(note);
      return performance.now();
    });
    await this.tap(room, 'Canvas/MenuButton');
    await this.waitFor(/ op Canvas\/Windows\/MovesWindowKelo\.MenuOpen$/, 60, from);
    await pause(1500);
    // The slide's 0.8 s begins with the frame that handles the tap: a second covers it.
    const frames = await this.tab.evaluate((since) => window.keloFrames.filter((t) => t >= since && t <= since + 1000), menuTapped);
    const gaps = frames.slice(1).map((t, i) => t - frames[i]);
    return { tapToPicture, frameMedian: median(gaps), frameWorst: Math.max(...gaps) };
  }

  async close() {
    await this.tab.close();
  }
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.floor((sorted.length - 1) / 2)] : NaN;
}

// Every file of the page as a host sends it: brotli where there is a copy, else as it is.
function gameBytes() {
  let brotli = 0;
  let gzip = 0;
  const visit = (folder) => {
    for (const name of readdirSync(folder)) {
      const path = join(folder, name);
      if (statSync(path).isDirectory()) visit(path);
      else if (!/\.(br|gz)$/.test(name)) {
        const size = (suffix) => { try { return statSync(path + suffix).size; } catch { return statSync(path).size; } };
        brotli += size('.br');
        gzip += size('.gz');
      }
    }
  };
  visit(pageFolder);
  return { brotli, gzip };
}

async function measure(address, throttled) {
  const cold = [];
  const warm = [];
  for (let i = 0; i < runs; ++i) {
    const profile = mkdtempSync(join(tmpdir(), 'kelo-bench-'));
    const browser = await Visit.browser(profile);
    try {
      const visit = new Visit(browser, address, throttled);
      await visit.open();
      await visit.watchTap(true);
      const started = await visit.start();
      cold.push({ ...started, ...(await visit.play()) });
      // The worker keeps the rest as it comes: wait until every picture is in.
      await visit.tab.waitForFunction(() => navigator.serviceWorker.controller, { timeout: 120000 });
      await pause(throttled ? 30000 : 3000);
      await visit.close();
      await visit.open();
      warm.push(await visit.start());
      await visit.close();
    } finally {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    }
  }
  return { cold, warm };
}

async function offlineVisit(address) {
  const profile = mkdtempSync(join(tmpdir(), 'kelo-bench-'));
  const browser = await Visit.browser(profile);
  try {
    const visit = new Visit(browser, address, false);
    await visit.open();
    await visit.start();
    await visit.tab.waitForFunction(() => navigator.serviceWorker.controller, { timeout: 60000 });
    await pause(5000);
    await visit.close();
    await visit.open({ offline: true });
    await visit.watchTap(false);
    const started = await visit.start();
    const played = await visit.play();
    return `the title at ${started.title.toFixed(1)} s, a view's picture ${played.tapToPicture.toFixed(0)} ms after its tap`;
  } catch (error) {
    return `failed: ${error.message}`;
  } finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

const { server, address } = await startServer();
try {
  const results = { slow: await measure(address, true), fast: await measure(address, false) };
  const offline = await offlineVisit(address);
  const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
  const s = (n) => n.toFixed(1) + ' s';
  const ms = (n) => n.toFixed(0) + ' ms';
  const pick = (list, key, format) => (list.length && list[0][key] !== undefined ? format(median(list.map((r) => r[key]))) : '-');
  const rows = [
    ['bytes before the first scene', 'firstBytes', mb],
    ['first scene', 'first', s],
    ['bytes before the title', 'titleBytes', mb],
    ['title', 'title', s],
    ['tap to a view not yet fetched, to its picture', 'tapToPicture', ms],
    ['menu slide: median frame', 'frameMedian', ms],
    ['menu slide: longest frame', 'frameWorst', ms],
  ];
  const header = ['measure', 'slow 4x cold', 'slow 4x warm', 'unthrottled cold', 'unthrottled warm'];
  const table = [header, ...rows.map(([label, key, format]) => [label,
    pick(results.slow.cold, key, format), pick(results.slow.warm, key, format),
    pick(results.fast.cold, key, format), pick(results.fast.warm, key, format)])];
  const widths = header.map((_, c) => Math.max(...table.map((row) => row[c].length)));
  console.log(`bench/web: medians of ${runs} run(s), ${pageFolder}`);
  for (const row of table) console.log('| ' + row.map((cell, c) => cell.padEnd(widths[c])).join(' | ') + ' |');
  const whole = gameBytes();
  console.log(`the whole game, every part: ${mb(whole.brotli)} brotli, ${mb(whole.gzip)} gzipped`);
  console.log(`second visit, network off: ${offline}`);
} finally {
  server.kill();
}
