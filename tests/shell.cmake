# Tests of shell.
