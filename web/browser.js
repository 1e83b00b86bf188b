// What the game asks of the browser (src/platform/web/browser.h), linked
// into the game's script as an emscripten library.

mergeInto(LibraryManager.library, {
  // SDL's audio calls these from its own JavaScript; emscripten's SDL port
  // would bring them along.
  kelo_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  kelo_sdl_helpers: function () {},

  // SDL sizes the canvas's drawing buffer by this: the screen's pixels, but
  // no more than the game's 1080 x 1920 canvas needs where the page
  // letterboxes it (a phone at scale 3 would draw 1170 x 2532 for nothing).
  emscripten_get_device_pixel_ratio: function () {
    const ratio = devicePixelRatio || 1;
    const box = Module.canvas.getBoundingClientRect();
    if (!box.width || !box.height) return ratio;
    return Math.min(ratio, Math.max(1080 / box.width, 1920 / box.height));
  },

  // 1 Android, 2 iOS (iPadOS asks for desktop pages, but has touch), 0 the desktop.
  kelo_js_platform: function () {
    const agent = navigator.userAgent || '';
    if (/Android/i.test(agent)) return 1;
    if (/iPhone|iPad|iPod/.test(agent) || (/Macintosh/.test(agent) && navigator.maxTouchPoints > 1)) return 2;
    return 0;
  },

  // Only plain https links open, as on the desktop: a javascript: or data:
  // link would run in place of a page. 1 if the tab was asked for.
  kelo_js_open: function (url) {
    const link = UTF8ToString(url);
    if (!/^https:\/\/[^/]/.test(link) || /[\x00-\x20\x7f]/.test(link)) return 0;
    window.open(link, '_blank', 'noopener');
    return 1;
  },

  kelo_js_sync: function () {
    const state = Module.keloSync || (Module.keloSync = { running: false, again: false });
    if (state.running) {
      state.again = true;
      return;
    }
    state.running = true;
    FS.syncfs(false, (error) => {
      state.running = false;
      if (error) err('The game cannot be stored in the browser: ' + error + '.');
      if (state.again) {
        state.again = false;
        _kelo_js_sync();
      }
    });
  },

  // The page keeps one history entry of its own above the one it came in
  // with (a reload finds it there already); back takes it, and the page
  // reports the key and puts it back.
  kelo_js_catch_back: function () {
    const ours = (state) => state && state.kelo;
    if (!ours(history.state)) history.pushState({ kelo: true }, '');
    addEventListener('popstate', (event) => {
      if (ours(event.state)) return;
      history.pushState({ kelo: true }, '');
      _kelo_back_button();
    });
  },

  kelo_js_leave: function () {
    history.go(-2);  // past both of the page's entries
    // Still here after a moment: the tab had nothing before the game.
    setTimeout(() => Module.keloNote('The game has ended. You can close this tab.'), 500);
  },

  kelo_js_note: function (text) {
    Module.keloNote(UTF8ToString(text));
  },

  kelo_js_share: function (path, subject, text) {
    const name = UTF8ToString(path);
    const file = new File([FS.readFile(name)], name.split('/').pop(), { type: 'image/png' });
    const request = { files: [file], title: UTF8ToString(subject), text: UTF8ToString(text) };
    if (!navigator.canShare || !navigator.canShare(request)) return 0;
    navigator.share(request).catch((error) => {
      if (error.name !== 'AbortError') err('The share sheet failed: ' + error.message);
    });
    return 1;
  },

  kelo_js_download: function (path) {
    const name = UTF8ToString(path);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([FS.readFile(name)], { type: 'image/png' }));
    link.download = name.split('/').pop();
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  },

  // 1 while the file is on its way to the game's files (web/pre.js).
  kelo_js_coming: function (path) {
    return Module.keloComing(UTF8ToString(path)) ? 1 : 0;
  },

  kelo_js_shown: function () {
    Module.keloShown();
  },

  // 0 information, 1 a warning, 2 an error.
  kelo_js_log: function (level, text) {
    [console.info, console.warn, console.error][level](UTF8ToString(text));
  },

  kelo_js_copy: function (text) {
    if (navigator.clipboard) navigator.clipboard.writeText(UTF8ToString(text)).catch(() => {});
  },
});
