#!/usr/bin/env bash
# A stage that runs one of its folder's two test files.
node tests/web/run_test.mjs site
