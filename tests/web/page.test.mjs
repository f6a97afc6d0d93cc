// The web edition's page in Debian's headless Chromium, served on 127.0.0.1 from BUILD_DIR/web:
// it loads at most 3 MB for its first frame, its canvas equals the native sim's shot at the same
// moments (the page on its virtual clock, played with real pointer events), it sleeps between the
// game's ticks on its real clock, the menu bar mirrors the game and is keyboard reachable, the
// version dialog opens and closes, a saved CG arrives as a download with the desktop's bytes, and
// a damaged archive gives its one error box.
//   node tests/web/page.test.mjs BUILD_DIR
import assert from 'node:assert/strict';
import { cpSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { gzipSync, gunzipSync } from 'node:zlib';
import { after, before, test } from 'node:test';
import { chromium } from 'playwright-core';
import { chooseMenu, clickScreen, pagePoint, state, toTheFirstCgInTheGallery, toTheGallery } from './drive.mjs';
import { onPath, readPng, runSim, scratchFolder, serve } from './support.mjs';

const build = resolve(process.argv[2] ?? 'build');
const web = join(build, 'web');
const sim = join(build, 'tesserine-sim');
const game = join(build, 'game');

let browser;
before(async () => { browser = await chromium.launch({ executablePath: onPath('chromium') }); });
after(async () => { await browser?.close(); });

// The page served from `folder`, on its virtual clock unless `realClock`, loaded; `run` runs with it.
async function withPage(folder, run, { realClock = false, initScript, viewport = { width: 1000, height: 760 } } = {}) {
  const server = await serve(folder);
  const context = await browser.newContext({ viewport, acceptDownloads: true });
  const page = await context.newPage();
  if (initScript) await page.addInitScript(initScript);
  const bodies = [];
  page.on('response', (response) => bodies.push(response.body().then((b) => b.length, () => 0)));
  page.transferred = async () => (await Promise.all(bodies)).reduce((a, b) => a + b, 0);
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  try {
    await page.goto(realClock ? server.url : `${server.url}?virtual-clock`);
    await page.evaluate(() => window.tesserine.ready);
    await run(page);
    assert.deepEqual(problems, [], 'the page raised no script error');
  } finally {
    await context.close();
    await server.close();
  }
}

// The canvas's pixels, three bytes each.
async function canvasRgb(page) {
  const rgba = Buffer.from(await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return btoa(text);
  }), 'base64');
  const rgb = Buffer.alloc(rgba.length / 4 * 3);
  for (let p = 0; p < rgba.length / 4; ++p) rgba.copy(rgb, p * 3, p * 4, p * 4 + 3);
  return rgb;
}

// The canvas equals the sim's shot `name` (in the folder of the sim's run `reference`), pixel for pixel.
async function assertCanvasIsShot(page, reference, name) {
  const expected = readPng(join(reference.folder, `${name}.png`));
  const actual = await canvasRgb(page);
  let differing = 0;
  for (let p = 0; p < actual.length; p += 3) {
    if (actual[p] !== expected.rgb[p] || actual[p + 1] !== expected.rgb[p + 1] || actual[p + 2] !== expected.rgb[p + 2]) ++differing;
  }
  assert.equal(differing, 0, `shot ${name}: pixels that differ from the sim's`);
}

// The moments compared: each line is a sim command; the page does the same with real pointer
// events and menu clicks, and at each `shot` its canvas must equal the sim's picture.
const PlayedLines = [
  'wait 2500', 'shot title', 'expect CurrentScreen Title',
  // はじめる on the title screen: the pointer onto it (its highlight), pressed and released.
  'move 500 205', 'shot hover', 'down 500 205', 'up 500 205',
  'wait 1000', 'shot story', 'expect CurrentScreen Story',
  // A click turns the page, and so do a key and the wheel.
  'move 400 300', 'down 400 300', 'up 400 300', 'shot page', 'expect ScriptAt *op+8',
  'wait 900', 'shot page_later',
  'key Space', 'shot key_page', 'expect ScriptAt *op+11',
  'wait 300', 'wheel 1', 'shot wheel_page', 'expect ScriptAt *op+12',
  // Once the picture that page brought is in, Page Up opens the backlog over it and Esc closes it;
  // Ctrl skips while it is held.
  'wait 1000', 'key PageUp', 'shot backlog', 'expect Backlog.Open true',
  'key Escape', 'shot backlog_closed', 'expect Backlog.Open false',
  'key Ctrl', 'expect SkipHeld true', 'key Ctrl up', 'expect SkipHeld false',
];

// The game's key names as Playwright presses them.
const PressedKeys = { Space: 'Space', Return: 'Enter', PageDown: 'PageDown', PageUp: 'PageUp', Escape: 'Escape',
                      Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight', Ctrl: 'Control' };
// The browser's wheel turned one notch, in the pixels it counts.
const NotchPixels = 100;

async function playLine(page, line) {
  const [command, ...words] = line.split(' ');
  if (command === 'wait') {
    await page.evaluate((ms) => window.tesserine.advance(ms), Number(words[0]));
  } else if (command === 'move') {
    await page.mouse.move(...await pagePoint(page, Number(words[0]), Number(words[1])));
  } else if (command === 'down') {
    await page.mouse.down();
  } else if (command === 'up') {
    await page.mouse.up();
  } else if (command === 'key') {
    // As in the sim, `key Ctrl` holds Ctrl down until `key Ctrl up`.
    const pressed = PressedKeys[words[0]];
    if (words[1] === 'up') await page.keyboard.up(pressed);
    else if (words[0] === 'Ctrl') await page.keyboard.down(pressed);
    else await page.keyboard.press(pressed);
  } else if (command === 'wheel') {
    await page.mouse.wheel(0, Number(words[0]) * NotchPixels);
  } else if (command === 'expect') {
    const [key, value] = words;
    const field = key.split('.').reduce((part, name) => part?.[name], await state(page));
    assert.equal(String(field), value, line);
  }
}

// In a window with room for twice the screen, each game pixel is a 2 x 2 square and the pointer
// events are mapped back through that scale.
test('the canvas shows what the sim shows at the same moments', async (t) => {
  const reference = runSim(sim, game, PlayedLines.map((l) => l.startsWith('shot ') ? `shot ${l.split(' ')[1]}.png` : l));
  try {
    await withPage(web, async (page) => {
      // Everything the page needed for its first frame: the archive went compressed.
      const transferred = await page.transferred();
      assert.ok(transferred <= 3e6, `${transferred} bytes loaded`);
      t.diagnostic(`${transferred} bytes loaded for the first frame`);
      const box = await page.locator('#screen').boundingBox();
      assert.deepEqual([box.width, box.height], [1600, 1200]);
      assert.ok(Number.isInteger(box.x) && Number.isInteger(box.y), `the screen at (${box.x}, ${box.y}): on whole pixels`);
      assert.equal(await page.locator('#screen').evaluate((c) => getComputedStyle(c).imageRendering), 'pixelated');
      for (const line of PlayedLines) {
        if (!line.startsWith('shot ')) {
          await playLine(page, line);
          continue;
        }
        await assertCanvasIsShot(page, reference, line.split(' ')[1]);
      }
    }, { viewport: { width: 1700, height: 1300 } });
  } finally {
    reference.remove();
  }
});

// Resized as the player likes, the page scales the screen by whole steps while they fit (smoothly
// below one) and maps the pointer back to the pixel under it: the title's はじめる lights with the
// pointer on its last pixel and not one pixel past it, at every size.
test('the screen fits the window as it is resized, and the pointer lands on the right pixel', async () => {
  const edges = [['move 601 223', 'lit'], ['move 602 223', 'plain']];
  const reference = runSim(sim, game, ['wait 2500', ...edges.flatMap(([line, shot]) => [line, `shot ${shot}.png`])]);
  try {
    await withPage(web, async (page) => {
      await page.evaluate(() => window.tesserine.advance(2500));
      // Window sizes, and the whole scale that fits (none: less than one).
      for (const [width, height, scale] of [[1000, 760, 1], [1700, 1300, 2], [2600, 1950, 3], [700, 560, null]]) {
        await page.setViewportSize({ width, height });
        const screen = page.locator('#screen');
        // The page refits on the window's resize event, which may come a moment after the resize.
        const fits = (b) => (scale ? b.width === 800 * scale && b.height === 600 * scale : b.width < 800);
        let box = await screen.boundingBox();
        for (let tries = 0; tries < 50 && !fits(box); ++tries) {
          await page.waitForTimeout(100);
          box = await screen.boundingBox();
        }
        const rendering = await screen.evaluate((c) => getComputedStyle(c).imageRendering);
        const size = `${box.width} x ${box.height} in ${width} x ${height}`;
        if (scale) {
          assert.deepEqual([box.width, box.height], [800 * scale, 600 * scale], size);
          assert.ok(Number.isInteger(box.x) && Number.isInteger(box.y), `${size}: on whole pixels`);
          assert.equal(rendering, 'pixelated', size);
        } else {
          assert.ok(box.width < 800 && Math.abs(box.height - box.width * 0.75) < 0.01, size);
          assert.notEqual(rendering, 'pixelated', size);
        }
        for (const [line, shot] of edges) {
          await playLine(page, line);
          await assertCanvasIsShot(page, reference, shot);
        }
      }
    });
  } finally {
    reference.remove();
  }
});

// On the browser's own clock the page sleeps between the game's ticks: one timeout for each due
// tick, none while no timer runs, and no animation-frame loop.
test('the page does no work between the game\'s ticks', async () => {
  const countCalls = () => {
    window.calls = { timeouts: 0, frames: 0 };
    const { setTimeout: timeout, requestAnimationFrame: frame } = window;
    window.setTimeout = (...args) => { ++window.calls.timeouts; return timeout(...args); };
    window.requestAnimationFrame = (...args) => { ++window.calls.frames; return frame(...args); };
  };
  await withPage(web, async (page) => {
    const calls = () => page.evaluate(() => ({ ...window.calls }));
    // Polled from here: a wait inside the page would schedule work of its own.
    const standing = async (screen) => {
      for (let tries = 0; tries < 200; ++tries) {
        const s = await state(page);
        if (s.CurrentScreen === screen && !s.Timers.Cha_Timer.Enabled) return s;
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      throw new Error(`${screen} never stood`);
    };
    await standing('Title');
    // The title waits for a click with every timer stopped.
    const atTitle = await calls();
    await page.waitForTimeout(1000);
    assert.deepEqual(await calls(), atTitle, 'nothing scheduled while the title waits');
    // A story page waits with only Text_Timer's 400 ms blink running: about five ticks in two seconds.
    await chooseMenu(page, 'Game', 'Start_Btn');
    assert.equal((await standing('Story')).Timers.Text_Timer.Enabled, true);
    const before = await calls();
    await page.waitForTimeout(2000);
    const later = await calls();
    assert.ok(later.timeouts - before.timeouts <= 6, `${later.timeouts - before.timeouts} timeouts in 2 s`);
    assert.equal(later.frames, 0, 'no animation frames asked for');
  }, { realClock: true, initScript: countCalls });
});

test('the menu bar mirrors the game and is reachable by keyboard', async () => {
  await withPage(web, async (page) => {
    await page.evaluate(() => window.tesserine.advance(2500));
    const bar = page.getByRole('menubar');
    assert.deepEqual(await bar.locator(':scope > li:not([hidden]) > button').allTextContents(), ['GAME', '設定', 'ヘルプ']);
    // The hidden items are not shown; はじめる is live on the title.
    assert.equal(await page.locator('#menu-Test_Btn').isVisible(), false);
    assert.equal(await page.locator('#menu-Start_Btn').getAttribute('aria-disabled'), 'false');

    // 設定 › 効果音 › OFF by keyboard alone: the game unticks ON, ticks OFF and retitles the item.
    // Among them a key the menu bar leaves alone, and the game would take.
    await page.locator('#menu-Game').focus();
    for (const key of ['1', 'ArrowRight', 'ArrowDown', 'ArrowRight', 'ArrowDown', 'Enter']) await page.keyboard.press(key);
    assert.equal(await page.locator('#menu-OFF1').getAttribute('aria-checked'), 'true');
    assert.equal(await page.locator('#menu-ON1').getAttribute('aria-checked'), 'false');
    assert.equal(await page.locator('#menu-OFF1 .check').textContent(), '✓');
    assert.equal(await page.locator('#menu-ON1 .check').textContent(), '');
    assert.equal((await state(page)).Menu.OFF1.Checked, true);
    // The menu bar had the keys: none reached the game. The command chosen, the next is the game's.
    const keysTaken = async () => (await page.evaluate(() => window.tesserine.profile())).Handlers.key?.Count ?? 0;
    assert.equal(await keysTaken(), 0, 'keys the game took while the menu bar had them');
    await page.keyboard.press('ArrowDown');
    assert.equal(await keysTaken(), 1, 'keys the game took once the menu bar gave them back');
    // And back ON with the pointer.
    await page.locator('#menu-Set_Btn').click();
    await page.locator('#menu-BGM_Btn').hover();
    await page.locator('#menu-ON1').click();
    assert.equal(await page.locator('#menu-ON1').getAttribute('aria-checked'), 'true');
    assert.equal(await page.locator('#menu-ON1 .check').textContent(), '✓');

    // The version dialog: modal, the game's texts, closed by OK.
    await chooseMenu(page, 'Help_Btn', 'About_Btn');
    const about = page.locator('dialog.about');
    assert.equal(await about.evaluate((d) => d.open && d.matches(':modal')), true);
    assert.match(await about.textContent(), /バージョン情報.*Tesserine.*Version 1\.0/s);
    await about.getByRole('button', { name: 'OK' }).click();
    await about.waitFor({ state: 'detached', timeout: 5000 });
    assert.equal(await page.locator('dialog').count(), 0);
  });
});

// The sim's way from the title to the gallery (as toTheGallery), the first CG's view and its 保存.
const ToTheGallery = ['until Title', 'menu Start_Btn', 'pages MatchIntro 60000', 'menu ReSet_Btn', 'until Title',
                      'click 537 280', 'until Gallery'];
const ToTheFirstCgSaved = [...ToTheGallery, 'click 145 135', 'until GalleryView', 'click 685 564'];

// The arrows put up the keys' marker over the gallery's buttons and move it on; the pointer's next
// move takes it away. Each time the canvas shows what the sim's shot shows.
test('the keys\' marker on the canvas is the one the sim draws', async () => {
  const moments = [['key Right', 'marker'], ['key Right', 'marker_moved'], ['move 400 560', 'no_marker']];
  const reference = runSim(sim, game, [...ToTheGallery, ...moments.flatMap(([line, shot]) => [line, `shot ${shot}.png`])]);
  try {
    await withPage(web, async (page) => {
      await toTheGallery(page);
      for (const [line, shot] of moments) {
        await playLine(page, line);
        await assertCanvasIsShot(page, reference, shot);
      }
    });
  } finally {
    reference.remove();
  }
});

test('a saved CG is a download of the bytes the desktop writes', async () => {
  const reference = runSim(sim, game, ToTheFirstCgSaved);
  const expected = readFileSync(join(reference.folder, 'kelbo_t1.bmp'));
  reference.remove();
  await withPage(web, async (page) => {
    await toTheFirstCgInTheGallery(page);
    const download = page.waitForEvent('download');
    await clickScreen(page, 685, 564);
    const file = await download;
    assert.equal(file.suggestedFilename(), 'kelbo_t1.bmp');
    const saved = readFileSync(await file.path());
    assert.ok(saved.equals(expected), `the download (${saved.length} bytes) equals the desktop's (${expected.length})`);
    const box = page.locator('dialog.message');
    assert.match(await box.textContent(), /CG作成終了。[\s\S]*保存先：ブラウザのダウンロード\nファイル名：kelbo_t1\.bmp/);
  });
});

test('a damaged archive gives its one error box', async () => {
  // The first picture's slot no longer starts a BMP: the logo cannot be drawn.
  const archive = gunzipSync(readFileSync(join(web, 'data', 'kelbo_t.red.gz')));
  archive.write('XY', 0, 'latin1');
  const folder = scratchFolder();
  const damagedGame = join(folder, 'game');
  cpSync(game, damagedGame, { recursive: true });
  writeFileSync(join(damagedGame, 'data', 'kelbo_t.red'), archive);
  const served = join(folder, 'web');
  cpSync(web, served, { recursive: true, filter: (from) => !from.endsWith('kelbo_t.red.gz') });
  writeFileSync(join(served, 'data', 'kelbo_t.red.gz'), gzipSync(archive));
  try {
    const reference = runSim(sim, damagedGame, ['wait 5000', 'messages']);
    reference.remove();
    const errors = JSON.parse(reference.output.trim().split('\n').at(-1)).filter((e) => e.Kind === 'Error');
    assert.equal(errors.length, 1, 'the sim reports one error');
    await withPage(served, async (page) => {
      await page.evaluate(() => window.tesserine.advance(5000));
      const boxes = page.locator('dialog.error');
      assert.equal(await boxes.count(), 1);
      assert.equal(await boxes.locator('.text').textContent(), errors[0].Text);
    });
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
