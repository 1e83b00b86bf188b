// Runs inside the game's script before the program starts.

// The data folder (preferences, the consent answer) lives in IndexedDB: it is
// read in before the game starts, and each save copies it back
// (src/platform/web/browser.cpp). Without IndexedDB the game still plays, but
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
