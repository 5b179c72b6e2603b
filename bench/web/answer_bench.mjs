// The web module's answer to a long random line beside the native companion's, both in their
// own process on this machine, on the same line: the module is to take at most twice as long.
// Usage: node answer_bench.mjs BUILD/bench/velmora_answer_bench [SITE-FOLDER]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const [nativeBench, siteFolder = 'build-web/site'] = process.argv.slice(2);
const Repetitions = 7;

const folder = mkdtempSync(join(tmpdir(), 'velmora-bench-'));
const lineFile = join(folder, 'line.txt');
const report = JSON.parse(execFileSync(nativeBench, [
    '--benchmark_format=json', `--benchmark_repetitions=${Repetitions}`,
    '--benchmark_report_aggregates_only=true',
], { env: { ...process.env, VELMORA_BENCH_LINE: lineFile }, maxBuffer: 1 << 26 }));
const nativeMedian = report.benchmarks.find((run) => run.aggregate_name === 'median').real_time;
const line = readFileSync(lineFile);
rmSync(folder, { recursive: true });

const site = pathToFileURL(`${resolve(siteFolder)}/`);
const { loadVelmora } = await import(new URL('Velmora.mjs', site));
const velmora = await loadVelmora({ wasmBinary: readFileSync(new URL('velmora-module.wasm', site)) });
velmora.configure([]);
velmora.answer(line);
const times = [];
for (let run = 0; run < Repetitions; ++run) {
    const start = performance.now();
    velmora.answer(line);
    times.push(performance.now() - start);
}
times.sort((a, b) => a - b);
const moduleMedian = times[Math.floor(times.length / 2)];

const ratio = moduleMedian / nativeMedian;
console.log(`line: ${line.length} bytes, every key of the default answer, median of ${Repetitions}`);
console.log(`native companion: ${nativeMedian.toFixed(1)} ms`);
console.log(`web module:       ${moduleMedian.toFixed(1)} ms (${ratio.toFixed(2)}x; goal at most 2x)`);
process.exitCode = ratio <= 2 ? 0 : 1;
