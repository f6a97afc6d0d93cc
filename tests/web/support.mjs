// What the web edition's tests share: a static server for a folder, the native sim run on a
// script in a scratch copy of the game folder, and a PNG reader for the sim's shots.
import { spawn, spawnSync } from 'node:child_process';
import { accessSync, constants, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import { inflateSync } from 'node:zlib';

// `python3 -m http.server` on a free port of 127.0.0.1, serving `folder`; close() stops it.
export async function serve(folder) {
  const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', folder],
                       { stdio: ['ignore', 'pipe', 'pipe'] });
  const port = await new Promise((resolve, reject) => {
    let said = '';
    server.stdout.on('data', (chunk) => {
      said += chunk;
      const found = /port (\d+)/.exec(said);
      if (found) resolve(Number(found[1]));
    });
    server.on('exit', (code) => reject(new Error(`the server ended (${code}) before serving: ${said}`)));
  });
  server.stderr.resume();
  return {
    url: `http://127.0.0.1:${port}/`,
    close: () => new Promise((resolve) => {
      server.removeAllListeners('exit');
      server.on('exit', resolve);
      server.kill();
    }),
  };
}

// The program `name` as PATH finds it.
export function onPath(name) {
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    try {
      accessSync(join(folder, name), constants.X_OK);
      return join(folder, name);
    } catch {
      // not in this folder
    }
  }
  throw new Error(`${name} is not on PATH`);
}

export function scratchFolder() {
  return mkdtempSync(join(tmpdir(), 'tesserine-web-'));
}

// The native sim plays `lines` in a copy of `gameFolder` with the draws it makes fixed; returns
// its output and the copy (where its shots and saved pictures are), which the caller removes.
export function runSim(sim, gameFolder, lines) {
  const work = scratchFolder();
  cpSync(gameFolder, join(work, 'game'), { recursive: true });
  writeFileSync(join(work, 'script.sim'), `${lines.join('\n')}\n`);
  const run = spawnSync(sim, [join(work, 'script.sim')], {
    cwd: join(work, 'game'), encoding: 'utf8',
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', TESS_SIM_SEED: '1' },
  });
  if (run.status !== 0) throw new Error(`the sim failed (${run.status}): ${run.stdout}${run.stderr}`);
  return { output: run.stdout, folder: join(work, 'game'), remove: () => rmSync(work, { recursive: true, force: true }) };
}

// The pixels of an 8-bit RGB or RGBA PNG, not interlaced, as { width, height, rgb } (three bytes
// a pixel, rows top down).
export function readPng(file) {
  const bytes = readFileSync(file);
  let at = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colour, , , interlace] = body.subarray(8, 13);
      if (depth !== 8 || interlace !== 0 || (colour !== 2 && colour !== 6)) throw new Error(`${file}: an unread PNG form`);
      channels = colour === 2 ? 3 : 4;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = rows.subarray(y * stride, (y + 1) * stride);
    const up = y > 0 ? rows.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? out[i - channels] : 0, b = up[i], c = i >= channels ? up[i - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = a;
      else if (filter === 2) predicted = b;
      else if (filter === 3) predicted = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[i] = (line[i] + predicted) & 0xFF;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let p = 0; p < width * height; ++p) rows.copy(rgb, p * 3, p * channels, p * channels + 3);
  return { width, height, rgb };
}
