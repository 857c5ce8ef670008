# Tests of widgets.
