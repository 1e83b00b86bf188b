// The page's side of the game (web/browser.js) on its own, in a bare
// JavaScript context with stand-ins for what emscripten and the browser
// give it.
//
//   node --test tests/web/browser_test.mjs
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { test } from 'node:test';
import vm from 'node:vm';

const root = resolve(import.meta.dirname, '../..');

function library(window) {
  const functions = {};
  const context = vm.createContext({
    LibraryManager: { library: functions },
    mergeInto: (target, added) => Object.assign(target, added),
    UTF8ToString: (text) => text,
    window,
  });
  vm.runInContext(readFileSync(join(root, 'web/browser.js'), 'utf8'), context);
  return functions;
}

test('only plain https links open a tab', () => {
  const opened = [];
  const { kelo_js_open: open } = library({ open: (...args) => opened.push(args) });
  const cases = [
    ['https://example.com/roomescape', 1],
    ['https://example.com/a?b=c#d', 1],
    ['http://example.com/', 0],
    ['javascript:alert(1)', 0],
    ['data:text/html,<script>alert(1)</script>', 0],
    ['HTTPS://example.com/', 0],
    ['https:///example.com', 0],
    ['https://', 0],
    [' https://example.com/', 0],
    ['https://example.com/\njavascript:alert(1)', 0],
    ['https://exam ple.com/', 0],
  ];
  for (const [url, expected] of cases) assert.equal(open(url), expected, url);
  assert.deepEqual(opened, [
    ['https://example.com/roomescape', '_blank', 'noopener'],
    ['https://example.com/a?b=c#d', '_blank', 'noopener'],
  ]);
});
