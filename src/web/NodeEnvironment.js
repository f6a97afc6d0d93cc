// The atlas sim under node sees the environment it was started in (TESS_SIM_SEED among it), as
// the native sim does; emscripten's own gives a program a fixed one.
Module.preRun = [() => Object.assign(ENV, process.env)];
