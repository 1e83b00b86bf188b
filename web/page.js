'use strict';

// Loads the game: its program and its packed files under one progress bar,
// then starts it with the page's query as its command line.
(() => {
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const fill = document.getElementById('fill');
  const percent = document.getElementById('percent');
  const files = ['kelo.wasm', 'kelo.data'];
  const received = new Map();
  const sizes = new Map();

  function note(text) {
    loading.hidden = true;
    canvas.hidden = true;
    const p = document.getElementById('note');
    p.textContent = text;
    p.hidden = false;
  }

  function showProgress() {
    let got = 0;
    let total = 0;
    for (const name of files) {
      got += received.get(name) || 0;
      total += sizes.get(name) || 0;
    }
    const share = total > 0 ? Math.min(got / total, 1) : 0;
    fill.style.width = (share * 100).toFixed(1) + '%';
    percent.textContent = Math.floor(share * 100) + '%';
  }

  // A server that compresses on the fly sends no usable length; the bar then
  // waits for such a file at the end.
  async function download(name) {
    const response = await fetch(name);
    if (!response.ok) throw new Error(`${name} cannot be loaded (${response.status} ${response.statusText}).`);
    if (!response.headers.get('Content-Encoding')) sizes.set(name, Number(response.headers.get('Content-Length')) || 0);
    const reader = response.body.getReader();
    const chunks = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      length += value.length;
      received.set(name, length);
      showProgress();
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return bytes.buffer;
  }

  function script(src) {
    return new Promise((resolve, reject) => {
      const element = document.createElement('script');
      element.src = src;
      element.onload = resolve;
      element.onerror = () => reject(new Error(`${src} cannot be loaded.`));
      document.body.appendChild(element);
    });
  }

  // ?lang=ja&platform=android&trace is --lang ja --platform android --trace.
  function commandLine() {
    const args = [];
    for (const [key, value] of new URLSearchParams(location.search)) {
      args.push('--' + key);
      if (value !== '') args.push(value);
    }
    return args;
  }

  Promise.all(files.map(download))
    .then(async ([program, packed]) => {
      window.Module = {
        canvas,
        arguments: commandLine(),
        wasmBinary: program,
        getPreloadedPackage: () => packed,
        print: (line) => console.log(line),
        printErr: (line) => console.error(line),
        onRuntimeInitialized: () => { loading.hidden = true; },
        keloNote: note,  // the game's failures and its end (web/browser.js)
        onAbort: () => note('The game stopped because of an error in the page.'),
      };
      await script('kelo.data.js');
      await script('kelo.js');
    })
    .catch((error) => note(error.message));
})();
