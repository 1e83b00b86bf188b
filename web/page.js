'use strict';

// Loads the game: the program, compiled while it streams, and the first part
// of its files (the catalogue in index.html names them), under one progress
// bar that counts the bytes the first scene needs and stays until the
// game's first frame is drawn. The rest comes while the game plays
// (web/pre.js). The game starts with the page's query as its command line.
(() => {
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const fill = document.getElementById('fill');
  const percent = document.getElementById('percent');
  const files = JSON.parse(document.getElementById('catalogue').textContent);
  const first = files.parts[0];
  const total = files.wasm.size + first.size;
  let received = 0;

  function note(text) {
    loading.hidden = true;
    canvas.hidden = true;
    const p = document.getElementById('note');
    p.textContent = text;
    p.hidden = false;
  }

  // The last hundredth waits for the first frame.
  function showProgress() {
    const share = Math.min(received / total, 1) * 0.99;
    fill.style.width = (share * 100).toFixed(1) + '%';
    percent.textContent = Math.floor(share * 100) + '%';
  }

  // The response's body as it arrives, counted (decompressed, as the catalogue counts).
  function counted(response, type) {
    const reader = response.body.getReader();
    const body = new ReadableStream({
      async pull(controller) {
        const { done, value } = await reader.read();
        if (done) return controller.close();
        received += value.length;
        showProgress();
        controller.enqueue(value);
      },
    });
    return new Response(body, { headers: { 'Content-Type': type } });
  }

  async function download(url, type) {
    const response = await fetch(url).catch((error) => { throw new Error(`${url} cannot be loaded (${error.message}).`); });
    if (!response.ok) throw new Error(`${url} cannot be loaded (${response.status} ${response.statusText}).`);
    return counted(response, type);
  }

  function script(src) {
    const element = document.createElement('script');
    element.src = src;
    element.async = true;
    element.onerror = () => note(`${src} cannot be loaded.`);
    document.body.appendChild(element);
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

  // The game does not start: the page says why.
  function fail(error) {
    note(error.message);
    return new Promise(() => {});
  }

  const program = download(files.wasm.url, 'application/wasm');
  window.Module = {
    canvas,
    arguments: commandLine(),
    instantiateWasm(imports, done) {
      program.then((response) => WebAssembly.instantiateStreaming(response, imports))
        .then((result) => done(result.instance, result.module))
        .catch(fail);
      return {};
    },
    keloFiles: files,
    keloFirstPart: download(first.url, 'application/octet-stream').then((response) => response.arrayBuffer()).catch(fail),
    keloShown: () => { loading.hidden = true; },
    print: (line) => console.log(line),
    printErr: (line) => console.error(line),
    keloNote: note,  // the game's failures and its end (web/browser.js)
    onAbort: () => note('The game stopped because of an error in the page.'),
  };
  script(files.program);
})();
