#!/bin/sh
# An unquoted parameter: the shell check must name this file.
cat $1
