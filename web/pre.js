// Runs inside the game's script before the program starts.

// The data folder (preferences, the consent answer) lives in IndexedDB: it is
// read in before the game starts, and each save copies it back
// (web/browser.js). Without IndexedDB the game still plays, but
// forgets its saves with the page.
Module.preRun = [].concat(Module.preRun || [], () => {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('data folder');
  FS.syncfs(true, (error) => {
    if (error) err('The saved game cannot be read from the browser: ' + error + '.');
    removeRunDependency('data folder');
  });
});

// The game's files come in parts (web/pack_page.py): the program starts once
// the first is in its files, the others follow one after another, and each
// picture outside them is fetched when the game first asks for it
// (Module.keloComing) and, once the parts are in, all the others one by one,
// so that the service worker keeps the whole game for offline play.
(() => {
  const files = Module.keloFiles;
  const waiting = new Map();  // path -> its part or its own fetch, while on its way
  const arrived = new Set();
  const failed = new Set();

  function put(path, bytes) {
    FS.createPath('/', path.slice(0, path.lastIndexOf('/')), true, true);
    FS.writeFile(path, bytes);
    waiting.delete(path);
    arrived.add(path);
  }

  function unpack(part, buffer) {
    const bytes = new Uint8Array(buffer);
    // [path, offset, size]: this emscripten's optimiser reads no destructuring.
    for (const file of part.files) put(file[0], bytes.subarray(file[1], file[1] + file[2]));
  }

  async function fetchBytes(url, priority) {
    const response = await fetch(url, { priority });
    if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
    return response.arrayBuffer();
  }

  function fetchLate(path, priority) {
    const fetching = fetchBytes(files.late[path][0], priority).then((buffer) => put(path, new Uint8Array(buffer)), (error) => {
      waiting.delete(path);
      failed.add(path);
      err(`The picture ${path} cannot be fetched (${error.message}).`);
    });
    waiting.set(path, fetching);
    return fetching;
  }

  Module.keloComing = (path) => {
    if (waiting.has(path)) return true;
    if (arrived.has(path) || failed.has(path) || !files.late[path]) return false;
    fetchLate(path, 'high');
    return true;
  };

  // Registers the service worker and waits until it serves this tab (it
  // claims the tab that installed it), so that what follows is kept; or
  // until it waits behind the worker of an older build, or has failed.
  async function keepOffline() {
    if (!('serviceWorker' in navigator)) return;
    try {
      const registration = await navigator.serviceWorker.register('sw.js');
      const worker = registration.installing;
      if (!worker) return;
      await new Promise((resolve) => {
        const settled = () => {
          if (worker.state === 'activated' || worker.state === 'redundant' || (worker.state === 'installed' && registration.active)) resolve();
        };
        worker.addEventListener('statechange', settled);
        settled();
      });
    } catch (error) {
      err(`The game cannot be kept for offline play (${error.message}).`);
    }
  }

  async function fetchTheRest() {
    for (const part of files.parts.slice(1)) {
      try {
        unpack(part, await fetchBytes(part.url, 'low'));
      } catch (error) {
        err(`The game's sounds cannot be fetched (${error.message}); it plays on without them.`);
        for (const file of part.files) waiting.delete(file[0]);
      }
    }
    await keepOffline();
    for (const path of Object.keys(files.late)) {
      if (waiting.has(path)) await waiting.get(path);
      else if (!arrived.has(path) && !failed.has(path)) await fetchLate(path, 'low');
    }
  }

  Module.preRun.push(() => {
    for (const part of files.parts.slice(1)) for (const file of part.files) waiting.set(file[0], part);
    addRunDependency('first part');
    Module.keloFirstPart.then((buffer) => {
      unpack(files.parts[0], buffer);
      removeRunDependency('first part');
      fetchTheRest();
    });
  });
})();

// Browsers start sound only in answer to a tap (on a touch screen, its end),
// a click or a key. Emscripten's SDL helper listens once, to the start of a
// touch, which does not count; so the page resumes SDL's audio itself, on
// each of them, and sound that the phone suspended comes back with a tap.
const resumeSound = () => {
  const context = Module.SDL2 && Module.SDL2.audioContext;
  if (context && context.state === 'suspended') context.resume();
};
for (const type of ['touchend', 'pointerup', 'mousedown', 'keydown']) document.addEventListener(type, resumeSound, true);
