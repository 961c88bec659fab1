# Shell window tests.
