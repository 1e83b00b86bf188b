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

// Browsers start sound only in answer to a tap (on a touch screen, its end),
// a click or a key. Emscripten's SDL helper listens once, to the start of a
// touch, which does not count; so the page resumes SDL's audio itself, on
// each of them, and sound that the phone suspended comes back with a tap.
const resumeSound = () => {
  const context = Module.SDL2 && Module.SDL2.audioContext;
  if (context && context.state === 'suspended') context.resume();
};
for (const type of ['touchend', 'pointerup', 'mousedown', 'keydown']) document.addEventListener(type, resumeSound, true);
