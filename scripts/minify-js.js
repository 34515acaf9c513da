#!/usr/bin/env node
// SPDX-License-Identifier: MIT
// Prints SCRIPT minified by Debian's terser: without Closure, which Debian does not package,
// Emscripten's glue keeps its whitespace and long local names, half as much again gzipped.
// Names the page reaches (Velmora) and every property name stay.
// Usage: NODE_PATH=/usr/share/nodejs scripts/minify-js.js SCRIPT
'use strict';
const fs = require('fs');
const {minify} = require('terser');

minify(fs.readFileSync(process.argv[2], 'utf8'), {ecma: 2017}).then(
    (result) => process.stdout.write(result.code + '\n'),
    (error) => {
      console.error(`minify-js: ${error.message}`);
      process.exit(1);
    });
