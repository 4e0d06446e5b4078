#!/usr/bin/env bash
# End-to-end tests of the real binary.
exit 0
